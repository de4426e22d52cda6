/*
 * Makes the kit's buttons by layering small steps: give the node a size, draw its face, make it
 * pressable, then add a label or an icon. Pressable is the shared core that sets up the control,
 * the press light, the sound and the dimming, and returns the parts that later steps complete.
 * Tabs and choices add a state switch that recolours them. Since children are drawn in the order
 * they are added, labels and icons go on after the light.
 */
#include "scenes/kit/buttons.h"

#include "audio/players/sound_fx_button.h"
#include "platform/engine/layout/layout.h"
#include "scenes/kit/press_light.h"
#include "scenes/kit/texts.h"

namespace Kit {

using Engine::Shape;

namespace {

constexpr int BUILT_IN_SOUNDS = 1;
constexpr Vec2 BUTTON_SIZE{224, TOUCH};
constexpr Vec2 TAB_SIZE{128, TOUCH};

void AddSound(Builder node) {
    auto& sound = node.Ensure<Vrin::Wrapper::Quelt3D::UI::SoundFxButton>();
    sound.pathType = BUILT_IN_SOUNDS;
    sound.file = "button.a";
}

// Takes the parts by value, adds the label and passes them on. The text always shrinks to fit
// between side insets of 14, whatever look is given.
ButtonParts Labelled(ButtonParts parts, const TextLook& look, std::string_view text) {
    parts.label = Label(parts.node.Child("Label").Fill(14, 0, 14, 0), look.Fitted(), text);
    return parts;
}

TabParts WithState(ButtonParts parts, Engine::Delegate<void(int)> apply) {
    // Applies the idle look at once, so a new tab is never seen unstyled. This has to come before
    // the delegate is moved away on the next line.
    apply(0);
    return {parts, Looks(parts.node, 2, std::move(apply))};
}

}  // namespace

// Call this once for a node: the button, sound and group are reused if present, but the light and
// its PressLight are added anew each time.
ButtonParts Pressable(Builder node, float radius, Color light) {
    auto& button = node.Ensure<Engine::Button>();
    // The control's own transition is turned off because PressLight handles the feedback through
    // the references set below.
    button.transition = Engine::Control::Transition::None;
    button.targetGraphic = Plate(node.Child("Light").Fill(), light, radius);
    // Keeps the light out of a layout on the node; otherwise a row would give it a slot as if it
    // were content.
    node.Find("Light").Add<Engine::LayoutElement>().ignored = true;
    AddSound(node);

    auto& feedback = node.Add<PressLight>();
    feedback.control = button;
    feedback.light = button.targetGraphic;
    feedback.group = node.Ensure<Engine::GroupAlpha>();
    return {node, button, {}, {}};
}

ButtonParts BrassButton(Builder node, std::string_view text) {
    DefaultSize(node, BUTTON_SIZE).Add<Shape>().SetRadius(Shape::ROUND).SetGradient(BRASS_LIGHT, BRASS_DARK);
    const ButtonParts parts = Labelled(Pressable(node, Shape::ROUND, Color::Hex(0x5a3c0c, 0.3f)), BUTTON.In(INK), text);
    // Pressable has already added the PressLight, so Ensure finds that one. It is told about the
    // label because this button's text is dark ink on brass.
    node.Ensure<PressLight>().darkLabel = parts.label;
    return parts;
}

ButtonParts OutlineButton(Builder node, std::string_view text) {
    Ring(DefaultSize(node, BUTTON_SIZE), MUTED);
    return Labelled(Pressable(node, Shape::ROUND), BUTTON, text);
}

ButtonParts PlainButton(Builder node, std::string_view text) {
    // Reads from the inside out: size, panel, pressing, label. The panel comes first so that the
    // light lies over it.
    return Labelled(Pressable(Panel(DefaultSize(node, BUTTON_SIZE))), BUTTON, text);
}

ButtonParts TextButton(Builder node, std::string_view text) {
    return Labelled(Pressable(DefaultSize(node, BUTTON_SIZE), Shape::ROUND), BUTTON.In(MUTED), text);
}

ButtonParts IconButton(Builder node, std::string_view icon, Color color) {
    ButtonParts parts = Pressable(DefaultSize(node, {TOUCH, TOUCH}), Shape::ROUND);
    parts.icon = Icon(node.Child("Icon").Size(24, 24), icon, color);
    return parts;
}

TabParts Tab(Builder node, std::string_view text, Color accent) {
    const ButtonParts parts = Labelled(Pressable(DefaultSize(node, TAB_SIZE), 10), BUTTON.Sized(14), text);
    const Ref underline = Plate(node.Child("Underline").FillX(14, 14).Bottom(6).Height(3), accent, Shape::ROUND);

    // Any state but 1 looks idle. The references are copied into the delegate, which outlives this
    // function.
    return WithState(parts, [label = parts.label, underline, accent](int state) {
        label->SetColor(state == 1 ? accent : MUTED);
        underline->SetEnabled(state == 1);
    });
}

TabParts Choice(Builder node, std::string_view text, Color accent) {
    // The face is a shape on the node itself, so the light and the label, being children, lie over
    // it.
    const Ref face = DefaultSize(node, TAB_SIZE).Add<Shape>().SetRadius(Shape::ROUND);
    const ButtonParts parts = Labelled(Pressable(node, Shape::ROUND), BUTTON.Sized(15), text);

    return WithState(parts, [label = parts.label, face, accent](int state) {
        label->SetColor(state == 1 ? accent : MUTED);
        face->SetFill(state == 1 ? RAISED : PANEL);
        // The outline keeps its width in both states and changes only its colour, so selecting a
        // pill does not alter its shape.
        face->SetOutline(state == 1 ? accent : LINE, HAIRLINE);
    });
}

}  // namespace Kit

/*
 * Builds a progress bar, a text field and a slider out of shapes, and wires each control to the
 * parts that it moves or tints. Two private components keep shapes in step with state that is set
 * elsewhere: one copies an image's fill amount and colour to a bar, the other shows a ring during
 * editing. Both check late in each frame, so callers change only the image or the field.
 */
#include "scenes/kit/fields.h"

#include <algorithm>

#include "scenes/kit/surfaces.h"
#include "scenes/kit/texts.h"

namespace Kit {

using Engine::Shape;

namespace {

/// An image to the views that fill it, but drawn by a shape, whose ends stay round at any length.
class BarFill : public Engine::Image {
public:
    Ref<Shape> bar;

protected:
    void BuildMesh(Engine::Mesh&) override {}

    void WhenEnabled() override {
        Image::WhenEnabled();
        // Brings the bar up to date at once, rather than at the next late update.
        Follow();
    }

    void LateEachFrame() override { Follow(); }

private:
    void Follow() {
        const Engine::Rect area = Area();
        // Never narrower than it is high, or the round ends would collapse: 2% of 256 is 5.12,
        // which becomes 10. An amount of zero disables the bar instead.
        const float width = std::max(area.width * FillAmount(), area.height);
        if (bar->GetRectTransform().Size().x != width) bar->GetRectTransform().SetWidth(width);
        if (bar->GetColor() != GetColor()) bar->SetColor(GetColor());
        bar->SetEnabled(FillAmount() > 0);
    }
};

class FocusRing : public Engine::Component {
public:
    Ref<Engine::InputField> field;
    Ref<Shape> ring;

protected:
    void LateEachFrame() override { ring->SetEnabled(field->IsEditing()); }
};

}  // namespace

Engine::Image& ProgressBar(Builder node, Color color) {
    Plate(DefaultSize(node, {256, 10}), LINE, Shape::ROUND);

    const Builder inside = node.Child("Fill").Fill();
    auto& fill = inside.Add<BarFill>();
    fill.SetMode(Engine::Image::Mode::Filled);
    fill.SetFillAmount(0);
    fill.SetColor(color);
    fill.bar = Plate(inside.Child("Bar").Left().FillY(), color, Shape::ROUND);
    return fill;
}

Engine::InputField& InputField(Builder node, std::string_view placeholder) {
    constexpr float RADIUS = 12;
    DefaultSize(node, {420, TOUCH}).Add<Shape>().SetRadius(RADIUS).SetFill(INK).SetOutline(LINE, HAIRLINE);

    auto& field = node.Add<Engine::InputField>();
    field.transition = Engine::Control::Transition::None;
    field.selectionColor = BRASS.WithAlpha(0.4f);
    field.label = Label(node.Child("Text").Fill(20, 0, 20, 0), BODY.Sized(21).Literal());
    field.placeholder =
        Label(node.Child("Placeholder").Fill(20, 0, 20, 0), CAPTION.Sized(19).In(MUTED.WithAlpha(0.7f)), placeholder);

    auto& focus = node.Add<FocusRing>();
    focus.field = field;
    focus.ring = Ring(node.Child("Focus").Fill(), BRASS, RADIUS);
    return field;
}

Engine::Slider& Slider(Builder node, Color color) {
    constexpr float KNOB = 28;
    auto& slider = DefaultSize(node, {320, TOUCH}).Add<Engine::Slider>();
    Shield(node);

    // Inset by half a knob at each end, so at 320 wide the track is 292 and the knob stays inside
    // the node at both extremes.
    const Builder track = node.Child("Track").FillX(KNOB / 2, KNOB / 2).Height(6);
    Plate(track, LINE, Shape::ROUND);

    const Builder fill = track.Child("Fill").Fill();
    Plate(fill, color, Shape::ROUND);
    slider.fill = fill;

    const Builder knob = track.Child("Knob").Size(KNOB, KNOB);
    slider.targetGraphic = Plate(knob, Color::White(), Shape::ROUND).SetGradient(BRASS_LIGHT, BRASS_DARK);
    slider.handle = knob;
    return slider;
}

}  // namespace Kit

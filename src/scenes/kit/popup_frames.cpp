/*
 * Builds the frames that popups share and fills the popup's fields with their parts. PopupPanel
 * and PopupPage first cover the screen with a shield and a blind, then make the contents, so they
 * must run before FitPanelTo, which reads `contentsBase`. Title, message and buttons go into the
 * builder that they return. Presses of the buttons marked by AsOk, AsCancel or AsClose all reach
 * the popup's OnClick.
 */
#include "scenes/kit/popup_frames.h"

#include <string>

#include "platform/engine/graphics/backdrop_blur.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/popup_layouts.h"
#include "scenes/kit/screen_frames.h"
#include "scenes/kit/stacks.h"
#include "scenes/kit/texts.h"
#include "views/overlays/system_canvases.h"
#include "views/popups/notice_popup.h"

namespace Kit {

using Program::View::SharedStatus;
using Program::View::Pop::Popup;

namespace {

constexpr float BUTTONS_MARGIN = 32;

/// The part of the screen that the popup keeps from being touched, with the blind on it.
void Cover(Builder root, Popup& popup, float top) {
    root.Fill();
    // With `top` at 60 the strip of the top bar stays free of both. The shield is a node apart
    // from the blind, so fading or hiding the blind leaves it there.
    Shield(root.Child("Shield").Fill(0, top, 0, 0));
    popup.blindBase = SharedStatus::Of(FadeIn(Blind(root.Child("Blind").Fill(0, top, 0, 0))));
}

// `base` serves both as the popup's contents and as its screen area, while what the caller adds
// goes into Contents, inside the safe area.
Builder ContentsOf(Builder base, Builder safeArea, Popup& popup) {
    popup.contentsBase = base;
    popup.screenAreaContents = base;
    popup.safeAreaContents = safeArea;
    return safeArea.Child("Contents").Fill();
}

// `element` is the popup's own field, such as btnOk, and a second call for the same role
// overwrites it. The handler passes on the button's node, so OnClick can tell which one was
// pressed.
ButtonParts EndsPopup(ButtonParts parts, Popup& popup, Ext::Quelt3D::UI::ButtonCache& element) {
    element = parts.node;
    parts.button->clicked.Add({&popup, [&popup, node = Ref(parts.node.GetNode())] { popup.OnClick(node); }});
    return parts;
}

Builder Foot(Builder panel, const char* name, float width) {
    return panel.Child(name).Bottom(BUTTONS_MARGIN).Width(width);
}

}  // namespace

void RegisterPopup(std::string_view name, Engine::Recipe recipe) {
    Engine::Resources::RegisterPrefab(std::string(Popup::basePath).append(name), std::move(recipe));
}

Builder PopupPanel(Builder root, Popup& popup, Vec2 size) {
    Cover(root, popup, 0);

    const Builder base = root.Child("ContentsBase").Size(size);
    // The entrance is on the safe area, so the panel and its shadow scale and fade together while
    // `base` keeps its size.
    const Builder area = EaseIn(base.Child("SafeArea").Fill(), {.seconds = 0.22f, .from = {0, -10}, .scale = 0.96f});
    // The opposite insets move the shadow 16 units down without changing its height.
    Glow(area.Child("Shadow").Fill(0, 16, 0, -16), Color::Black().WithAlpha(0.4f), 64, CORNER);
    return Panel(ContentsOf(base, area, popup));
}

Builder PopupPage(Builder root, Popup& popup, bool keepsTopBar) {
    Cover(root, popup, keepsTopBar ? TOP_BAR_HEIGHT : 0);

    const Builder base = root.Child("ContentsBase").Fill();
    return EaseIn(ContentsOf(base, SafeArea(base), popup));
}

Builder Blind(Builder node) {
    auto& backdrop = node.Add<Engine::BlurredBackdrop>();
    // There may be no such canvas, and then the backdrop is given no effect here.
    if (const auto foremost = Program::View::ForemostGroundSystemCanvas::Instance())
        backdrop.effect = foremost->blurSystem;

    node.Child("Shade").Fill().Add<Engine::Image>().SetColor(Color::Hex(0x05070f, 0.48f));
    return node;
}

void PopupTitle(Builder panel, Program::View::Pop::TitledPopup& popup) {
    // Starts inactive, so the title stands without an icon until this node is switched on.
    const Builder icon = panel.Child("Icon").Top(30).Size(0, 48).Inactive();
    popup.iconBase = icon;
    popup.icon = Icon(icon.Child("Image").Right().Size(34, 34), "info", BRASS);

    const Builder title = panel.Child("Title").Top(30).Size(0, 48);
    popup.titleBase = title;
    popup.titleLabel = Label(title.Child("Label"), TITLE.Fitted());

    auto& layout = panel.Add<TitleLayout>();
    layout.popup = popup;
    layout.flourish = Flourish(panel.Child("Flourish").Top(88));
}

Builder PopupMessage(Builder node, Program::View::Pop::NoticePopup& popup, int lines) {
    popup.messageBase = Paragraphs(node, 6);
    for (int line = 0; line < lines; ++line) {
        const Builder paragraph = node.Child("Line" + std::to_string(line));
        popup.messageLabel.push_back(Label(paragraph, BODY.Centred().Wrapped().Fitted().In(MUTED)));
    }
    return node;
}

void FitPanelTo(Popup& popup, Builder body, float rest) {
    // `contentsBase` is dereferenced, so the popup must have been given its frame first.
    auto& layout = Builder(*popup.contentsBase).Add<PanelLayout>();
    layout.popup = popup;
    layout.body = body;
    layout.rest = rest;
}

ButtonParts Ok(Builder panel, Popup& popup, float width) {
    return AsOk(BrassButton(Foot(panel, "BtnOk", width)), popup);
}

ButtonParts OkCancel(Builder panel, Popup& popup, float width) {
    const ButtonParts cancel = AsCancel(OutlineButton(Foot(panel, "BtnCancel", width)), popup);
    const ButtonParts ok = Ok(panel, popup, width);
    // Foot puts both buttons at the same place, so arranging them is left to the layout, which
    // takes cancel first.
    panel.Add<AnswersLayout>().buttons = {cancel.node, ok.node};
    return ok;
}

ButtonParts CloseCross(Builder panel, Popup& popup) {
    return AsClose(IconButton(panel.Child("BtnX").Right(12).Top(12), "close"), popup);
}

ButtonParts AsOk(ButtonParts parts, Popup& popup) {
    return EndsPopup(parts, popup, popup.btnOk);
}

ButtonParts AsCancel(ButtonParts parts, Popup& popup) {
    return EndsPopup(parts, popup, popup.btnCancel);
}

ButtonParts AsClose(ButtonParts parts, Popup& popup) {
    return EndsPopup(parts, popup, popup.btnX);
}

}  // namespace Kit

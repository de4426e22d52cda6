// The elements of a popup's template: its buttons, blind and contents.

#include "audio/players/sound_fx_button.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/layout/layout.h"
#include "toolkit/engine/rect_transform_extension.h"
#include "views/base/elements.h"
#include "views/popups/popup.h"

namespace Program::View::Pop {

using Ext::Quelt3D::UI::ButtonCache;
namespace Rects = Ext::Quelt3D::RectTransformExtension;

namespace {

bool IsVisible(const ButtonCache& button) {
    return button && button.IsVisibled();
}

void ShowButton(ButtonCache& button, bool visible) {
    if (button) button.SetVisible(visible);
}

// Sets the text and derives the visibility from it, so a caller that wants a button without text
// must call ShowButton afterwards or instead.
void Caption(ButtonCache& button, std::string_view text) {
    Elements::SetText(button.Text(), text);
    ShowButton(button, !text.empty());
}

// A button that the template lacks counts as not clickable.
bool IsClickable(const ButtonCache& button) {
    return button.Button() && button.Button()->Interactable();
}

void SetClickable(const ButtonCache& button, bool clickable) {
    if (button.Button()) button.Button()->SetInteractable(clickable);
}

void Mute(const ButtonCache& button, bool mute) {
    // Only a sound component of this type can be muted; for another one the cast gives null and
    // nothing happens. The flag is written both ways, so a rebuild also undoes the mute of an
    // earlier opening.
    if (const auto sound = button.Sfx().As<Vrin::Wrapper::Quelt3D::UI::SoundFxButton>()) sound->SetIsEnabled(!mute);
}

Ref<Engine::RectTransform> RectOf(const Ref<Engine::Node>& node) {
    return node ? &node->GetRectTransform() : nullptr;
}

}  // namespace

void Popup::OnBuild() {
    const Shared<Params> p = keepParam_;
    // An image button has no use for btnOkText, and going through SetBtnOkString with an empty
    // text would hide it.
    p->btnOkIsImage ? SetBtnOkVisible(true) : SetBtnOkString(p->btnOkText);
    p->btnCancelIsImage ? SetBtnCancelVisible(true) : SetBtnCancelString(p->btnCancelText);
    SetBtnXVisible(p->useBtnX);

    Mute(btnOk, p->muteBtnOk);
    Mute(btnCancel, p->muteBtnCancel);
    Mute(btnX, p->muteBtnX);
    // A template with forceBlind keeps its blind whatever the parameters say.
    SetBlind(p->blind || forceBlind);
}

void Popup::UpdateDragArea() {
    if (!scroller) return;

    // Laid out first, because the size of the contents is measured below.
    Engine::Layout::Rebuild(scroller->GetNode());
    if (!updateScrollerSize) return;

    // The flags serve as factors, so the end padding goes only to an axis that scrolls. With
    // vertical scrolling alone, contents of 600 by 900 and a padding of 40 give 600 by 940.
    const Engine::Vec2 scrolls(scroller->horizontal, scroller->vertical);
    Rects::SetSize(scroller->content, Rects::GetSize(ContentsBaseTransform()) + scrolls * scrollAreaEndPadding);
    // Keeps the reader's place after the resize, but pulls it back into range if the new size has
    // pushed it outside 0 to 1.
    scroller->SetNormalizedPosition(glm::clamp(scroller->NormalizedPosition(), 0.0f, 1.0f));
}

std::string Popup::BtnOkString() const {
    return Elements::TextOf(btnOk.Text());
}

void Popup::SetBtnOkString(std::string_view text) {
    Caption(btnOk, text);
}

bool Popup::BtnOkVisible() const {
    return IsVisible(btnOk);
}

// Leaves the text alone, unlike SetBtnOkString.
void Popup::SetBtnOkVisible(bool visible) {
    ShowButton(btnOk, visible);
}

bool Popup::BtnOkEnable() const {
    return IsClickable(btnOk);
}

// Changes only whether the button reacts; a disabled button stays visible.
void Popup::SetBtnOkEnable(bool enabled) {
    SetClickable(btnOk, enabled);
}

bool Popup::IsBtnOk(const Ref<Engine::Node>& clicked) const {
    // The first test matters: without an OK button, a null `clicked` could otherwise equal the
    // missing node and count as OK.
    return btnOk && btnOk.GameObject() == clicked;
}

std::string Popup::BtnCancelString() const {
    return Elements::TextOf(btnCancel.Text());
}

void Popup::SetBtnCancelString(std::string_view text) {
    Caption(btnCancel, text);
}

bool Popup::BtnCancelVisible() const {
    return IsVisible(btnCancel);
}

void Popup::SetBtnCancelVisible(bool visible) {
    ShowButton(btnCancel, visible);
}

bool Popup::BtnCancelEnable() const {
    return IsClickable(btnCancel);
}

void Popup::SetBtnCancelEnable(bool enabled) {
    SetClickable(btnCancel, enabled);
}

bool Popup::BtnXVisible() const {
    return IsVisible(btnX);
}

void Popup::SetBtnXVisible(bool visible) {
    ShowButton(btnX, visible);
}

bool Popup::Blind() const {
    return blindBase && blindBase->IsActivated();
}

// Lasts until the next build, which sets the blind from the parameters again.
void Popup::SetBlind(bool shown) {
    if (blindBase) blindBase->SetActive(shown);
}

Ref<Engine::RectTransform> Popup::ContentsBaseTransform() const {
    return RectOf(contentsBase);
}

Ref<Engine::RectTransform> Popup::ScreenAreaContentsTransform() const {
    return RectOf(screenAreaContents);
}

Ref<Engine::RectTransform> Popup::SafeAreaContentsTransform() const {
    return RectOf(safeAreaContents);
}

// WhenCreated calls this once to remember the template's own height.
float Popup::ContentsHeight() const {
    return Rects::GetHeight(ContentsBaseTransform());
}

// Does not refit the scroll view. After a change outside a build, call Refresh or UpdateDragArea
// so that its content follows.
void Popup::SetContentsHeight(float height) {
    Rects::SetHeight(ContentsBaseTransform(), height);
}

}  // namespace Program::View::Pop

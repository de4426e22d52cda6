/*
 * Draws a notice's lines of text and its picture from its parameters, and lets owners read or
 * change them in between. Redraws pass through OnRefresh, which writes everything again, so what a
 * setter changed lasts only until the next one. The parameters must be a NoticePopup::Params or
 * derive from it, because OnRefresh uses them unchecked.
 */
#include "views/popups/notice_popup.h"

#include <utility>

#include "platform/engine/graphics/raw_image.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

Ref<Engine::Text> NoticePopup::GetMessageLabel(int idx) const {
    return Elements::At(messageLabel, idx);
}

std::string NoticePopup::GetMessageString(int idx) const {
    return Elements::TextOf(GetMessageLabel(idx));
}

void NoticePopup::SetMessageString(int idx, std::string_view text) {
    Elements::ShowText(GetMessageLabel(idx), text);
}

void NoticePopup::ClearMessages() {
    Elements::DeactivateAll(messageLabel);
}

bool NoticePopup::MessageVisibles() const {
    return Elements::IsActive(messageBase);
}

void NoticePopup::SetMessageVisibles(bool visible) {
    Elements::SetActive(messageBase, visible);
}

Shared<Engine::Texture> NoticePopup::ImageTexture() const {
    return image ? image->GetTexture() : nullptr;
}

void NoticePopup::SetImageTexture(Shared<Engine::Texture> texture) {
    if (image) image->SetTexture(std::move(texture));
}

bool NoticePopup::ImageVisible() const {
    return Elements::IsActive(imageBase);
}

void NoticePopup::SetImageVisible(bool visible) {
    Elements::SetActive(imageBase, visible);
}

void NoticePopup::OnRefresh() {
    TitledPopup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();

    // A redraw with fewer lines would otherwise leave old ones showing: after three lines, a list
    // of one fills label 0 only.
    ClearMessages();
    if (p->messageList.empty()) SetMessageString(p->message);
    for (size_t line = 0; line < p->messageList.size(); ++line)
        SetMessageString(static_cast<int>(line), p->messageList[line]);
    SetMessageVisibles(!p->messageList.empty() || !p->message.empty());

    SetImageTexture(p->messageTexture);
    SetImageVisible(p->messageTexture != nullptr);
    // Comes after the texture is set, since the native size is that of the new picture.
    if (image && p->messageTexture && p->messageTextureNativeSize) image->UseNativeSize();
}

}  // namespace Program::View::Pop

/*
 * Fills the title row of a popup and keeps icon and title centred as a pair. OnBuild sets sprite,
 * visibility and text before it calls ResetIconTitlePosition, which measures what is shown at that
 * moment. Code that changes any of them later has to call it again.
 */
#include "views/popups/titled_popup.h"

#include <utility>

#include "platform/engine/graphics/image.h"
#include "platform/engine/layout/size_fitter.h"
#include "toolkit/engine/rect_transform_extension.h"
#include "toolkit/engine/transform_helpers.h"
#include "views/base/elements.h"

namespace Program::View::Pop {

Shared<Engine::Sprite> TitledPopup::IconSprite() const {
    return icon ? icon->GetSprite() : nullptr;
}

void TitledPopup::SetIconSprite(Shared<Engine::Sprite> sprite) {
    if (!icon) return;

    // This switches the image's own node, while IconVisible and SetIconVisible work on iconBase.
    // The test precedes the move, which would leave the pointer null.
    icon->GetNode().SetActive(sprite != nullptr);
    icon->SetSprite(std::move(sprite));
}

bool TitledPopup::IconVisible() const {
    return Elements::IsActive(iconBase);
}

void TitledPopup::SetIconVisible(bool visible) {
    Elements::SetActive(iconBase, visible);
}

std::string TitledPopup::TitleString() const {
    return Elements::TextOf(titleLabel);
}

void TitledPopup::SetTitleString(std::string_view text) {
    Elements::ShowText(titleLabel, text);
}

bool TitledPopup::TitleVisible() const {
    return Elements::IsActive(titleBase);
}

void TitledPopup::SetTitleVisible(bool visible) {
    Elements::SetActive(titleBase, visible);
}

void TitledPopup::ResetIconTitlePosition() {
    // With only one of the two shown, nothing moves.
    if (!icon || !IconVisible() || !titleLabel || !TitleVisible()) return;

    // The label must take the size of its new text now, because the calculation below reads its
    // rect.
    if (const auto fitter = titleLabel->GetNode().Get<Engine::SizeFitter>()) {
        fitter->FitHorizontal();
        fitter->FitVertical();
    }

    const auto places = Ext::Quelt3D::RectTransformExtension::CalculateCenterLeftRight(
        icon->GetRectTransform(), titleLabel->GetRectTransform(), static_cast<float>(titlePaddingWidth));
    // The bases are moved, not the image and label inside them, and only along X.
    Ext::Quelt3D::QueltExtension::SetLocalPositionX(iconBase->GetTransform(), places.posA);
    Ext::Quelt3D::QueltExtension::SetLocalPositionX(titleBase->GetTransform(), places.posB);
}

void TitledPopup::OnBuild() {
    Popup::OnBuild();

    const Shared<Params> p = GetParam<Params>();
    // Null is not passed on, as SetIconSprite would then hide the image and clear the template's
    // sprite.
    if (p->icon) SetIconSprite(p->icon);
    SetIconVisible(p->iconVisible);
    SetTitleString(p->title);
    ResetIconTitlePosition();
}

}  // namespace Program::View::Pop

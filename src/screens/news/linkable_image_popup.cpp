/*
 * Shows the picture from the parameters on each refresh and raises Link when its button is
 * pressed; whether that button is visible is up to the caller of SetLinkButtonActive.
 */
#include "screens/news/linkable_image_popup.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"

namespace Program::View::Pop::Content {

void LinkableImagePopup::SetLinkButtonActive(bool on) {
    linkButton->GetNode().SetActive(on);
}

void LinkableImagePopup::UpdatePage() {
    // Without parameters the current picture stays.
    if (const auto params = GetParam<Params>()) fullImage->SetSprite(params->sprite);
}

void LinkableImagePopup::OnBuild() {
    Popup::OnBuild();
    linkButton->clicked.Set({this, &LinkableImagePopup::OnClickLink});
}

void LinkableImagePopup::OnRefresh() {
    Popup::OnRefresh();
    UpdatePage();
}

}  // namespace Program::View::Pop::Content

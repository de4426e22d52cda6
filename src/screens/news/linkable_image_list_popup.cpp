/*
 * Shows one picture of a list at a time. The buttons only raise events with the current index; the
 * page turns when the owner calls Next.
 */
#include "screens/news/linkable_image_list_popup.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"

namespace Program::View::Pop::Content {

void LinkableImageListPopup::Next() {
    // With three pages index 2 is the last, as 2 + 1 >= 3; with none, index 0 already counts as
    // last.
    if (IsLast()) return;

    ++index_;
    UpdatePage();
}

void LinkableImageListPopup::UpdatePage() {
    // An empty list gives a blank ImageData, which clears the sprite and hides the link button.
    const ImageData page = index_ < pages_ ? GetParam<Params>()->imageDatas[index_] : ImageData();
    fullImage->SetSprite(page.image);
    SetLinkButtonActive(page.hasLink);
}

void LinkableImageListPopup::SetLinkButtonActive(bool active) {
    linkButton->GetNode().SetActive(active);
}

void LinkableImageListPopup::WhenCreated() {
    Popup::WhenCreated();

    linkButton->clicked.Add({this, [this] { OnClickLink(index_); }});
    buttonX->clicked.Add({this, [this] { OnClickNext(index_); }});
}

void LinkableImageListPopup::OnBuild() {
    Popup::OnBuild();

    pages_ = static_cast<int>(GetParam<Params>()->imageDatas.size());
    index_ = 0;
    UpdatePage();
}

}  // namespace Program::View::Pop::Content

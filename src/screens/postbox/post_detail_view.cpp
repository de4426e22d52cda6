/*
 * Shows one message with its remaining time and attachment, over a single button whose words and
 * event both follow the stored post type. Refresh writes the parts in turn, and setting the
 * content or the attachment's name refits that area at once. Enabling the view also asks for one
 * more fit of both areas, which the late frame step carries out.
 */
#include "screens/postbox/post_detail_view.h"

#include <utility>

#include "platform/engine/controls/button.h"
#include "platform/engine/controls/scroll_view.h"
#include "platform/engine/text/text.h"
#include "toolkit/graphics/soft_mask.h"
#include "toolkit/layout/aligned_box.h"
#include "views/widgets/widget_parts.h"

namespace Program::View::Content::Postbox {

void PostDetailView::Refresh(const Shared<PostboxListViewData>& viewData) {
    if (!viewData) return;

    // Has to come before the attachment, because IsGift below reads the type that this stores.
    SetPostType(viewData->postType);
    subjectText->SetText(viewData->subjectText);
    ShowRemainTime(remainTimeText, *viewData, getRemainTimeText);
    SetContentText(viewData->contentText);

    // A missing attachment becomes a default one of type None, which is not valid, so one test
    // covers both cases. A notice hides even a valid attachment.
    const Attachment item = viewData->attachment.value_or(Attachment{});
    RefreshAttachment(item, item.IsValid() && IsGift());
}

void PostDetailView::RefreshAttachment(const Attachment& item, bool has) {
    SetHasAttachment(has);
    // The icon, effects and name keep what the last attachment gave them.
    if (!has) return;

    // None is -1 and must not reach the icons as an index; an item of that type changes the name
    // alone.
    if (item.IsValid()) SetAttachmentTypeIndex(static_cast<int>(item.type));
    SetAttachmentNameText(item.nameText);
}

void PostDetailView::SetPostType(PostType postType) {
    postType_ = postType;
    postTypeIcon->SetIndex(static_cast<int>(postType));
    ShowButtonText();
}

void PostDetailView::SetContentText(std::string_view text) {
    contentText->SetText(text);
    UpdateAlignmentContent();
}

float PostDetailView::NormalizePosition() const {
    return contentScroll->NormalizedPosition(Engine::Axis::Vertical);
}

void PostDetailView::SetNormalizePosition(float position) {
    // Ends the scroll's own motion first, so that it does not carry the text away from the
    // position set here.
    contentScroll->Stop();
    contentScroll->SetNormalizedPosition(Engine::Axis::Vertical, position);
}

void PostDetailView::SetHasAttachment(bool has) {
    attachment->GetNode().SetActive(has);
    attachmentFxStatus->SetVisible(has);
    softMaskArea->SetIndex(has ? 1 : 0);
}

void PostDetailView::SetAttachmentTitleText(std::string_view text) {
    attachmentTitle->SetText(text);
}

void PostDetailView::SetAttachmentNameText(std::string_view text) {
    attachmentName->SetText(text);
    UpdateAlignmentAttachment();
}

void PostDetailView::SetAttachmentTypeIndex(int index) {
    attachmentIcon->SetIndex(index);
    Indexable::SetIndexIterate(attachmentFxIndex, index);
}

void PostDetailView::SetBtnOkText(std::string text) {
    textOk_ = std::move(text);
    ShowButtonText();
}

void PostDetailView::SetBtnClaimText(std::string text) {
    textClaim_ = std::move(text);
    ShowButtonText();
}

void PostDetailView::UpdateAlignmentContent() {
    Common::FitToContent(contentAreaFitters);
}

void PostDetailView::UpdateAlignmentAttachment() {
    // The fitters go first, since the box aligns by the sizes that they settle.
    Common::FitToContent(attachmentAlignFitters);
    attachmentAlignBox->UpdateAlignment();
}

void PostDetailView::WhenCreated() {
    BaseView::WhenCreated();
    // The type is read at the click and not when the handler is added, so one handler serves
    // whichever message is shown.
    btnOk->clicked.Add({this, [this] { DoEvent(IsGift() ? Event::Claim : Event::Ok); }});
}

void PostDetailView::WhenEnabled() {
    BaseView::WhenEnabled();
    alignAttachment_ = alignContent_ = true;
}

void PostDetailView::LateEachFrame() {
    // The exchange clears the flag as it reads it, so one enabling leads to one fit.
    if (std::exchange(alignAttachment_, false)) UpdateAlignmentAttachment();
    if (std::exchange(alignContent_, false)) UpdateAlignmentContent();

    // The mask does not follow its area by itself, and the page moves as it eases in.
    softMask->UpdateMaterials();
}

void PostDetailView::ShowButtonText() {
    btnOkText->SetText(IsGift() ? textClaim_ : textOk_);
}

}  // namespace Program::View::Content::Postbox

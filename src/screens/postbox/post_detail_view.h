#pragma once

#include "screens/postbox/postbox_view_data.h"
#include "toolkit/components/indexable_component.h"
#include "views/base/base_view.h"

namespace Engine {
class ScrollView;
class SizeFitter;
}  // namespace Engine

namespace Ext::Quelt3D::UI {
class AlignedBox;
class SoftMask;
}  // namespace Ext::Quelt3D::UI

namespace Program::View::Content::Postbox {

/// One message in full, over a button that claims a gift and leaves a notice.
class PostDetailView : public BaseView {
public:
    enum class Event { Ok, Claim };

    using PostType = PostboxListViewData::PostType;
    using Attachment = PostboxListViewData::Attachment;
    using Indexable = Ext::Quelt3D::IndexableComponent;

    // Set by the scene.
    Ref<Indexable> postTypeIcon;
    Ref<Engine::Text> subjectText, remainTimeText;
    Ref<Engine::ScrollView> contentScroll;
    std::vector<Ref<Engine::SizeFitter>> contentAreaFitters;
    Ref<Engine::Text> contentText;
    Ref<Ext::Quelt3D::UI::SoftMask> softMask;
    Ref<Indexable> softMaskArea;  ///< The room of the text: 0 without an attachment, 1 with one.
    Ref<Engine::RectTransform> attachment;
    Ref<Engine::Text> attachmentTitle, attachmentName;
    Ref<Ext::Quelt3D::UI::AlignedBox> attachmentAlignBox;
    std::vector<Ref<Engine::SizeFitter>> attachmentAlignFitters;
    Ref<Indexable> attachmentIcon;
    Ref<SharedStatus> attachmentFxStatus;
    std::vector<Ref<Indexable>> attachmentFxIndex;
    Ref<Engine::Button> btnOk;
    Ref<Engine::Text> btnOkText;

    // Set by the owner.
    RemainTimeFunction getRemainTimeText;

    /// Nothing for null. Only a gift shows its attachment.
    void Refresh(const Shared<PostboxListViewData>& viewData);
    void RefreshAttachment(const Attachment& item, bool has);

    void SetPostType(PostType postType);
    bool IsGift() const { return postType_ == PostType::Gift; }

    void SetContentText(std::string_view text);

    /// Of the text: 1 is its top.
    float NormalizePosition() const;
    void SetNormalizePosition(float position);

    void SetHasAttachment(bool has);
    void SetAttachmentTitleText(std::string_view text);
    void SetAttachmentNameText(std::string_view text);
    void SetAttachmentTypeIndex(int index);

    // The button's words for a notice, and for a gift.
    void SetBtnOkText(std::string text);
    void SetBtnClaimText(std::string text);

    void UpdateAlignmentContent();
    void UpdateAlignmentAttachment();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void LateEachFrame() override;

private:
    void ShowButtonText();

    PostType postType_ = PostType::Notice;
    std::string textOk_ = "OK_";
    std::string textClaim_ = "CLAIM_";
    bool alignAttachment_ = false;
    bool alignContent_ = false;
};

}  // namespace Program::View::Content::Postbox

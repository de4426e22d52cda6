/*
 * Puts the message page into a popup. Building gives the page its words, each refresh gives it the
 * messages, and the back button raises the popup's own event.
 */
#include "screens/postbox/postbox_popup.h"

#include "platform/engine/controls/button.h"

namespace Program::View::Pop::Content {

void PostboxPopup::WhenCreated() {
    Popup::WhenCreated();
    backBtn->clicked.Add({this, &PostboxPopup::OnClickBack});
}

void PostboxPopup::OnBuild() {
    Popup::OnBuild();

    const auto p = GetParam<Params>();
    postboxView->SetTitleText(p->popNameText);
    postboxView->SetClaimAllText(p->claimAllText);
    postboxView->SetBtnOkText(p->okButtonText);
    postboxView->SetBtnClaimText(p->claimButtonText);
    postboxView->SetAttachmentTitleText(p->attachmentTitleText);
    postboxView->SetNoPostHead(p->noPostsHead);
    postboxView->SetNoPostValue(p->noPostsValue);
    // The prefix becomes part of the format, so the formatter reads it as well.
    postboxView->SetExpiredDayFormat(p->untilText + p->expiredDayFormat);
    postboxView->SetExpiredHourMinFormat(p->untilText + p->expiredHourMinFormat);
}

void PostboxPopup::OnRefresh() {
    Popup::OnRefresh();
    // The messages go in first, since the redraw uses what the page holds.
    postboxView->ResetViewDatas(GetParam<Params>()->viewDatas);
    postboxView->RefreshCurrentView();
}

}  // namespace Program::View::Pop::Content

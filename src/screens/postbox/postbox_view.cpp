/*
 * Runs the message page: it switches between the list, the empty notice and the detail, and raises
 * its children's events as its own. Its clock is a network time plus the engine time that has
 * passed since, so SetBeginDateTime and SetBeginTime must describe the same moment. EachFrame
 * watches that clock, and RedrawByClock plans the next redraw and then does the present one.
 */
#include "screens/postbox/postbox_view.h"

#include <utility>

#include "platform/engine/controls/button.h"
#include "platform/engine/scene/time.h"
#include "platform/engine/text/text.h"
#include "platform/runtime/format.h"

namespace Program::View::Content::Postbox {

using Engine::DateTime;
using Engine::Time;
using Engine::TimeSpan;

void PostTitleView::SetClaimAllActive(bool active) {
    claimAllBtn->GetNode().SetActive(active);
}

void PostTitleView::SetClaimAllInteractive(bool interactive) {
    claimAllBtn->SetInteractable(interactive);
}

void PostTitleView::WhenCreated() {
    BaseView::WhenCreated();
    claimAllBtn->clicked.Add({this, [this] { DoEvent(Event::ClaimAll); }});
}

void PostboxView::SetTitleText(std::string_view text) {
    postTitleView->titleText->SetText(text);
}

void PostboxView::SetClaimAllText(std::string_view text) {
    postTitleView->claimAllText->SetText(text);
}

void PostboxView::SetNoPostHead(std::string_view text) {
    postEmptyView->summary->SetText(text);
}

void PostboxView::SetNoPostValue(std::string_view text) {
    postEmptyView->desc->SetText(text);
}

void PostboxView::SetBeginDateTime(DateTime networkTime) {
    beginDateTime_ = networkTime;

    // A recycled view has to find the new clock's whole minutes again.
    isFirstTime_ = true;
    // Zero lies behind a running engine clock, so the next check in EachFrame finds a redraw due.
    nextUpdateTime_ = 0;
}

DateTime PostboxView::GetNetworkTime() const {
    // Begun with 12:00:00 at engine time 100, the clock gives 12:00:30 at engine time 130.
    return beginDateTime_.AddSeconds(Time::Now() - beginTime_);
}

std::string PostboxView::GetRemainTimeText(DateTime expiredAt) const {
    // An expiry that has passed counts as zero left, not as a negative span.
    const TimeSpan left = std::max(expiredAt - GetNetworkTime(), TimeSpan::Zero());
    // From one day on, only the days are told: 1 day and 23 hours gives 1, while 23 hours and 59
    // minutes gives 23 and 59 in the other format.
    if (left >= TimeSpan::FromDays(1)) return Engine::Format(expiredDayFormat_, left.Days());

    return Engine::Format(expiredHourMinFormat_, left.Hours(), left.Minutes());
}

void PostboxView::RefreshCurrentView() {
    state_ == State::Detail ? ShowDetail() : ShowList();
}

void PostboxView::WhenCreated() {
    BaseView::WhenCreated();

    // Makes a handler that drops the child's event number and passes its argument on under the
    // page's event, which is how the index of Post reaches the owner.
    const auto raise = [this](Event event) {
        return EventHandler{this, [this, event](int, const Value& argument) { DoEvent(event, argument); }};
    };
    postTitleView->BindEvent(PostTitleView::Event::ClaimAll, raise(Event::ClaimAll));
    postListView->BindEvent(PostListView::Event::Post, raise(Event::Post));
    postDetailView->BindEvent(PostDetailView::Event::Ok, raise(Event::Ok));
    postDetailView->BindEvent(PostDetailView::Event::Claim, raise(Event::Claim));

    const RemainTimeFunction describe{this, [this](DateTime expiredAt) { return GetRemainTimeText(expiredAt); }};
    postListView->getRemainTimeText = describe;
    postDetailView->getRemainTimeText = describe;
}

void PostboxView::EachFrame() {
    // A redraw comes one frame after the check below finds it due. It moves nextUpdateTime_ ahead
    // before that check runs again, so one due time gives one redraw.
    if (std::exchange(shouldRefresh_, false)) RedrawByClock();
    shouldRefresh_ = nextUpdateTime_ < Time::Now();
}

void PostboxView::ShowList() {
    // Without data the views stay as they were.
    if (!viewDatas_) return;

    const bool isEmpty = viewDatas_->Count() == 0;
    postDetailView->SetVisible(false);
    postEmptyView->SetVisible(isEmpty);
    postListView->SetVisible(!isEmpty);
    // Done for an empty list too, so that the hidden view does not hold on to the former records.
    postListView->ToController<PostListView::Controller>()->ResetByViewDataReference(viewDatas_);

    // Relies on the data's last QueryGiftCount, which has to have run for these messages.
    postTitleView->SetClaimAllInteractive(viewDatas_->HasGift());
    postTitleView->SetClaimAllActive(true);
}

void PostboxView::ShowDetail() {
    postTitleView->SetClaimAllActive(false);
    postEmptyView->SetVisible(false);
    postListView->SetVisible(false);
    postDetailView->SetVisible(true);
    // Refresh ignores a null message, so the detail then keeps the former one.
    if (viewDatas_) postDetailView->Refresh(viewDatas_->SelectedViewData());
}

void PostboxView::RedrawByClock() {
    nextUpdateTime_ = Time::Now() + UpdateTerm;
    // The first redraw can fall anywhere within a minute, so its wait is cut to end on a whole
    // one: at 12:00:25 it is 60 - 25 = 35 seconds, and later waits are the full 60.
    if (std::exchange(isFirstTime_, false)) nextUpdateTime_ -= static_cast<float>(GetNetworkTime().Second());

    RefreshCurrentView();
    if (HasExpiredPost()) DoEvent(Event::Expired);
}

bool PostboxView::HasExpiredPost() const {
    const auto soonest = viewDatas_ ? viewDatas_->MinRemainTimeViewData() : nullptr;
    // False without data, a soonest message or an expiry, and also at the exact moment of expiry.
    return soonest && soonest->expiredAt && *soonest->expiredAt < GetNetworkTime();
}

}  // namespace Program::View::Content::Postbox

#pragma once

#include "screens/postbox/post_detail_view.h"
#include "screens/postbox/post_list_view.h"

namespace Program::View::Content::Postbox {

class PostTitleView : public BaseView {
public:
    enum class Event { ClaimAll };

    // Set by the scene.
    Ref<Engine::Text> titleText;
    Ref<Engine::Button> claimAllBtn;
    Ref<Engine::Text> claimAllText;

    void SetClaimAllActive(bool active);
    void SetClaimAllInteractive(bool interactive);

protected:
    void WhenCreated() override;
};

class PostEmptyView : public BaseView {
public:
    // Set by the scene.
    Ref<Engine::Text> summary, desc;
};

/// The player's messages, as a list or one in detail. It counts their remaining times down on its own copy of the
/// network clock, and redraws on each of that clock's whole minutes.
class PostboxView : public BaseView {
public:
    enum class State { List, Detail };

    /// Post carries the message's index. Expired comes with every timed redraw while the soonest expiry has passed.
    enum class Event { Post, Claim, ClaimAll, Expired, Ok };

    static constexpr float UpdateTerm = 60;

    // Set by the scene.
    Ref<PostTitleView> postTitleView;
    Ref<PostEmptyView> postEmptyView;
    Ref<PostListView> postListView;
    Ref<PostDetailView> postDetailView;

    void SetTitleText(std::string_view text);
    void SetClaimAllText(std::string_view text);
    void SetBtnOkText(std::string text) { postDetailView->SetBtnOkText(std::move(text)); }
    void SetBtnClaimText(std::string text) { postDetailView->SetBtnClaimText(std::move(text)); }
    void SetAttachmentTitleText(std::string_view text) { postDetailView->SetAttachmentTitleText(text); }
    void SetNoPostHead(std::string_view text);
    void SetNoPostValue(std::string_view text);

    /// Takes the days.
    void SetExpiredDayFormat(std::string format) { expiredDayFormat_ = std::move(format); }
    /// Takes the hours and the minutes.
    void SetExpiredHourMinFormat(std::string format) { expiredHourMinFormat_ = std::move(format); }

    // Both show at the next redraw.
    State GetState() const { return state_; }
    void SetState(State state) { state_ = state; }
    void ResetViewDatas(Shared<PostboxListViewDatas> viewDatas) { viewDatas_ = std::move(viewDatas); }

    // The network's time and the engine's, of one moment.
    void SetBeginDateTime(Engine::DateTime networkTime);
    void SetBeginTime(float engineTime) { beginTime_ = engineTime; }

    Engine::DateTime GetNetworkTime() const;
    std::string GetRemainTimeText(Engine::DateTime expiredAt) const;

    void RefreshCurrentView();
    void ResetDetailViewPosition() { postDetailView->SetNormalizePosition(1); }

protected:
    void WhenCreated() override;
    void EachFrame() override;

private:
    void ShowList();
    void ShowDetail();
    void RedrawByClock();
    bool HasExpiredPost() const;

    State state_ = State::List;
    std::string expiredDayFormat_, expiredHourMinFormat_;
    Shared<PostboxListViewDatas> viewDatas_;
    Engine::DateTime beginDateTime_;
    float beginTime_ = 0;
    float nextUpdateTime_ = 0;
    bool isFirstTime_ = true;
    bool shouldRefresh_ = false;
};

}  // namespace Program::View::Content::Postbox

#pragma once

#include "screens/labels/reward_object.h"
#include "screens/ranking/ranking_view_data.h"

namespace Program::View::Content::Ranking {

/// One member of a league group.
struct LeagueRankingViewData : RankingViewData {
    enum class Result { None, Up, Down };

    Shared<Engine::Sprite> composerIcon;
    Result rankResult = Result::None;

    // What the season's end brings.
    Result tierResult = Result::None;
    std::string tierName;
    Path medalIconPath;
    Common::RewardObject::Icon rewardType = Common::RewardObject::Icon::None;
};

class LeagueRankingViewDatas : public Common::ViewDatas<LeagueRankingViewData> {
public:
    using ViewDatas::ViewDatas;

    int focused = -1;  ///< The row to bring into view, usually the player's.
};

struct LeagueRankingPageViewData {
    Shared<LeagueRankingViewDatas> rankingViewDatas;
};

class LeagueRankingPageViewDatas : public Common::ViewDatas<LeagueRankingPageViewData> {
public:
    using ViewDatas::ViewDatas;

    int SelectedIndex() const { return selected_; }
    void SetSelectedIndex(int index) { selected_ = index; }

private:
    int selected_ = -1;
};

}  // namespace Program::View::Content::Ranking

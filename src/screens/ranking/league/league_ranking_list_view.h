#pragma once

#include "screens/ranking/league/league_ranking_label.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/relative_position.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Ranking::League {

class LeagueRankingCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<LeagueRankingLabel> label;

protected:
    std::unique_ptr<Controller> OnCreateController() override;
};

/// A row of a season's results.
class LeagueResultRankingCellView : public LeagueRankingCellView {
public:
    // Set by the scene. Each may be missing.
    Ref<Engine::Text> tierName, tierUpText;
    Ref<Common::IndexableComponent> rewardIcon;

    std::string TierName() const { return Elements::TextOf(tierName); }
    std::string TierUpText() const { return Elements::TextOf(tierUpText); }
    int RewardIndex() const;
};

/// The members of a league group, in the order of their ranks.
class LeagueRankingListView : public Common::BaseListView {
public:
    class Controller;

    enum class Event { StartAnimation, DoneAnimation };

    /// The first rows open on their focused one; later ones keep the scroll position. Nothing before it is created.
    void ResetViewDatas(Shared<LeagueRankingViewDatas> viewDatas);

    /// Jumps to one row and glides to the other. StartAnimation is raised only if they differ, DoneAnimation always.
    void PlayAnimate(int from, int to, float time);

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

class LeagueRankingListView::Controller : public TemplateController<LeagueRankingViewDatas, LeagueRankingViewData> {
public:
    using TemplateController::TemplateController;

protected:
    float OnResetPosition() override { return Common::RelativePosition(*Scroller()); }
    void OnResetViewData() override;

private:
    bool focusMyRank_ = true;
};

}  // namespace Program::View::Content::Ranking::League

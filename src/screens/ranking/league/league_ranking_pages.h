#pragma once

#include <vector>

#include "screens/ranking/league/league_ranking_list_view.h"
#include "views/lists/paging/base_page_list_view.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Ranking::League::LeaguePageUnit {

/// A page that holds one ranking.
class LeagueRankingPageCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<LeagueRankingListView> listView;

    LeagueRankingListView& RankingListView() const { return *listView; }

protected:
    std::unique_ptr<Controller> OnCreateController() override;

private:
    void ShowRows(const Shared<LeagueRankingViewDatas>& rows, int pageIndex);

    Shared<LeagueRankingViewDatas> lastRankingViewDatas_;
};

/// Several rankings side by side.
class LeagueRankingPageListView : public Common::BasePageListView {
public:
    class Controller;

    enum class Event { SelectUser };

    // Set by the scene.
    std::vector<Ref<LeagueRankingPageCellView>>
        preloadedCellViews;  ///< Used before any page is made from the template.

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

class LeagueRankingPageListView::Controller
    : public TemplateController<LeagueRankingPageViewDatas, LeagueRankingPageViewData> {
public:
    using TemplateController::TemplateController;

    /// The last page is never the target. An inactive list goes there, at once, when it is next enabled.
    void SetFocus(int index, bool animate);
    void ApplyFocus(float animTime);
    void UpdateLastFocus();
    void StopFocus() { focusAnim_.Stop(); }

protected:
    /// A preloaded page while one is free; then one of the template.
    Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;

private:
    int focus_ = 0;
    Engine::Task focusAnim_;
    bool updateFocusReserved_ = false;
};

}  // namespace Program::View::Content::Ranking::League::LeaguePageUnit

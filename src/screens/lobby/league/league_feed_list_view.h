#pragma once

#include "screens/lobby/league/league_feed_label.h"
#include "views/lists/base_cell_view.h"
#include "views/lists/relative_position.h"
#include "views/lists/template_controller.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

class LeagueFeedCellView : public Common::BaseCellView {
public:
    // Set by the scene.
    Ref<LeagueFeedLabel> label;

    // Set by the list.
    Delegate<void(int index)> onClick;

protected:
    void OnAwake() override;
    std::unique_ptr<Controller> OnCreateController() override;
};

/// The league's news, each entry with its age.
class LeagueFeedListView : public Common::BaseListView {
public:
    class Controller;

    /// SelectFeed carries the entry's index.
    enum class Event { SelectFeed, RefreshTimer };

    // Set by the owner, for every cell's FormattingTimerLabel.
    std::string timeHoursFormat, timeHourFormat, timeMinutesFormat, timeMinuteFormat, timeFewAgoText;

    void OnClickFeed(int index) { DoEvent(Event::SelectFeed, index); }

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

/// Keeps the scroll position across a reload.
class LeagueFeedListView::Controller : public TemplateController<LeagueFeedViewDatas, LeagueFeedViewData> {
public:
    using TemplateController::TemplateController;

protected:
    Ref<Common::BaseCellView> TakeCell(Engine::ListScroller& scroller, int dataIndex) override;
    float OnResetPosition() override { return Common::RelativePosition(*Scroller()); }
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit

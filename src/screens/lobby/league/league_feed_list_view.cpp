/*
 * Fills the rows of the league feed and reports clicks on them. A row's controller writes the
 * entry into the label, while the list's controller equips the row it hands out with a click
 * delegate and the list's time formats. A click runs from the label through the cell's onClick to
 * the list's SelectFeed event.
 */
#include "screens/lobby/league/league_feed_list_view.h"

#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

void LeagueFeedCellView::OnAwake() {
    // dataIndex is read at the click, not at binding, so a cell that has moved to another entry
    // reports the new index.
    label->BindClickListener({this, [this] { onClick(dataIndex); }});
}

std::unique_ptr<Common::BaseCellView::Controller> LeagueFeedCellView::OnCreateController() {
    return Common::ShowRecordsWith<LeagueFeedViewDatas>(*this,
                                                        [this](const auto& entry, int) { label->SetLabel(entry); });
}

std::unique_ptr<Common::BaseListView::Controller> LeagueFeedListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

Ref<Common::BaseCellView> LeagueFeedListView::Controller::TakeCell(Engine::ListScroller& scroller, int dataIndex) {
    const auto list = ToListView<LeagueFeedListView>();
    const auto cell = TemplateController::TakeCell(scroller, dataIndex).As<LeagueFeedCellView>();
    cell->onClick = {list.Get(), &LeagueFeedListView::OnClickFeed};

    Common::FormattingTimerLabel& age = cell->label->Timer();
    age.SetTimeHoursFormat(list->timeHoursFormat);
    age.SetTimeHourFormat(list->timeHourFormat);
    age.SetTimeMinutesFormat(list->timeMinutesFormat);
    age.SetTimeMinuteFormat(list->timeMinuteFormat);
    age.SetTimeFewAgoText(list->timeFewAgoText);

    const auto entry = GetViewData(dataIndex);
    // An index without an entry passes null, so the timer is not left on data from an earlier
    // entry.
    age.SetData(entry ? entry->timer : nullptr, Common::TimerLabel::Type::Increase, 0);
    return cell;
}

}  // namespace Program::View::Content::Lobby::LeaguePageUnit

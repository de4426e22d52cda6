/*
 * Connects a card to the scroll view that holds it. Presses go up as list events with an index,
 * and records come down through the controller, which has the label draw them.
 */
#include "screens/league/league_main_scroll_view.h"

#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

void LeagueMainCellView::OnAwake() {
    using Event = LeagueMainScrollView::Event;

    const auto raising = [this](Event event) -> Delegate<void(int)> {
        const auto raise = [this, event](int index) {
            // The list is looked up at each press, and a cell without one drops the press.
            if (const auto list = ToListView<LeagueMainScrollView>()) list->DoEvent(event, index);
        };
        return {this, raise};
    };
    label->onClickMusicListener = raising(Event::SelectMusic);
    label->onClickSpeakerListener = raising(Event::SelectSpeaker);
    label->onClickComposerInfo = raising(Event::SelectComposer);
}

std::unique_ptr<Common::BaseCellView::Controller> LeagueMainCellView::OnCreateController() {
    const auto show = [this](const Shared<LeagueComposerViewData>& composer, int index) {
        // Category, scrolling and selection are read from the list each time a record is shown, so
        // a change to patternType reaches a card only when it is shown again.
        const LeagueMainScrollView& list = *ToListView<LeagueMainScrollView>();
        label->SetLabel(composer, index, list.patternType, list.IsScrolling(), list.SelectedIndex(), /*useAnim=*/true);
    };
    return Common::ShowRecordsWith<LeagueComposerViewDatas>(*this, show);
}

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit

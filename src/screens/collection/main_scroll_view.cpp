/*
 * Draws one composer's card and passes its presses to the card list. ShowComposer takes the
 * details from the composer, and the count, gauge and music list from the pieces of the list's
 * current category. Presses on a piece carry that piece's index, and one on the details carries
 * the card's.
 */
#include "screens/collection/main_scroll_view.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/graphics/simple_gauge.h"
#include "views/lists/record_cell_controller.h"

namespace Program::View::Content::CollectionPlay::ComposerPageUnit {

void MainCellView::SetCurrentMaxGauge(int current, int max) {
    // 3 of 12 gives 0.25. The test keeps a composer without pieces from dividing by zero.
    gauge->SetValue(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0);
    currentMax->SetCurrent(std::to_string(current));
    currentMax->SetSlashOrNone("");
    currentMax->SetMax(std::to_string(max));
}

void MainCellView::SetIsAvailable(bool available) {
    iconColor->SetIndex(available ? 1 : 0);
    collectedCountColor->SetIndex(available ? 1 : 0);
}

void MainCellView::OnAwake() {
    using Event = MainScrollView::Event;

    const auto raise = [this](Event event, const Value& index) {
        // The list is looked up at each press, and a card that has none drops it.
        if (const auto list = ToListView<MainScrollView>()) list->DoEvent(event, index);
    };
    const auto relay = [&](MusicListView::Event from, Event to) {
        // The stored handler outlives this call, so it copies `raise` and `to` instead of
        // referring to them.
        musicListView->BindEvent(from, {this, [raise, to](int, const Value& index) { raise(to, index); }});
    };

    relay(MusicListView::Event::SelectMusic, Event::SelectMusic);
    relay(MusicListView::Event::SelectSpeaker, Event::SelectSpeaker);
    composerDetailInfo->OnClickComposerInfo({this, [this, raise] { raise(Event::SelectRanking, dataIndex); }});
}

std::unique_ptr<Common::BaseCellView::Controller> MainCellView::OnCreateController() {
    return Common::ShowRecordsWith<ComposerViewDatas>(*this, std::bind_front(&MainCellView::ShowComposer, this));
}

void MainCellView::ShowComposer(const Shared<ComposerViewData>& composer, int index) {
    if (!composer) {
        // A default record overwrites the former composer's details with empty texts and zeros.
        // The gauge and the pieces stay as they were.
        ComposerViewData().ShowOn(*composerDetailInfo);
        composerDetailInfo->SetComposerStatText("");
        return;
    }

    const MainScrollView& list = *ToListView<MainScrollView>();
    const Shared<MusicViewDatas>& musics = composer->musicViewDatas.at(list.patternType);
    const int collected = musics->CollectedMusicCount();

    composer->ShowOn(*composerDetailInfo);
    SetIsAvailable(collected != 0);
    SetCurrentMaxGauge(collected, musics->Count());
    // Only the selected card of a list that stands still may glide to its focus. The others reload
    // and jump there.
    musicListView->ShowMusics(musics, softMaskRect, !list.IsScrolling() && list.SelectedIndex() == index);
}

}  // namespace Program::View::Content::CollectionPlay::ComposerPageUnit

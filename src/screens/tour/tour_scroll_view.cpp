/*
 * Supplies the paged list with stage cards. For each card wanted, the controller asks the scroller
 * for one, offering the prefab and the preloaded cards, and the list then dresses it with the
 * shared texts and the click handler.
 */
#include "screens/tour/tour_scroll_view.h"

#include "views/lists/scroller/rolvane_scroller_ext.h"

namespace Program::View::Content::TourPlay::TourPlayUnit {

Ref<Common::BaseCellView> TourScrollView::Controller::TakeCell(Engine::ListScroller&, int) {
    TourScrollView& list = *ToListView<TourScrollView>();
    const auto source = Scroller().As<RolvaneUI::RolvaneScroller::Ext::RolvaneScrollerExt>();

    const Ref<TourCellView> card = source->GetCellViewByPreloaded(list.cellViewPrefab, list.preloadedCellViews);
    list.Dress(*card);
    // Comes after the card is taken, so that the locks lie in front of it too.
    list.touchLocks.BringToFront();
    return card;
}

std::unique_ptr<Common::BaseListView::Controller> TourScrollView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

void TourScrollView::Dress(TourCellView& card) {
    card.onClick = {this, &TourScrollView::OnClickNextButton};
    card.conditions->SetTitle(conditionTitle);
    card.rewards->SetTitle(rewardTitle);
    card.SetButtonText(buttonText);
    card.SetUnlockPackButtonText(unlockButtonText);
    card.SetComposerStatText(composerStatText);
    card.SetUnlockPackCondition(unlockPackConditionText);
}

}  // namespace Program::View::Content::TourPlay::TourPlayUnit

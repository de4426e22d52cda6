/*
 * Ties the strip and the cards to one shared set of composers, which also holds the selected
 * index. A selection is written there first, then the strip moves and refreshes, and
 * SetActiveComposer turns the cards as well. Presses in the lists and on the tabs are only passed
 * on as the page's own events, so the owner has to answer them by calling back.
 */
#include "screens/collection/composer_page.h"

#include "screens/cards/relay.h"

namespace Program::View::Content::CollectionPlay {

using ComposerPageUnit::ComposerListView;
using ComposerPageUnit::MainScrollView;

namespace {

constexpr float STRIP_MOVE_SECONDS = 0.25f;

}  // namespace

void ComposerPage::RebuildComposers(Composers::Records values) {
    composerViewDatas_->Reset(std::move(values));
    ResetViews();
}

void ComposerPage::ResetViews() {
    mainScrollView->Bind(composerViewDatas_);
    composerListView->ToController<ComposerListView::Controller>()->ResetByViewDataReference(composerViewDatas_);
    SetActiveComposer(SelectedComposer(), false);
}

void ComposerPage::SetActiveComposer(int index, bool animate) {
    SelectComposer(index, animate);
    mainScrollView->ToScroll(index, animate);
}

void ComposerPage::SelectComposer(int index, bool animate) {
    // Has to come first, since the strip reads this index both to scroll and, on Refresh, to place
    // its highlight.
    composerViewDatas_->SetSelectedIndex(index);
    composerListView->ResetSelectedPosition(animate ? STRIP_MOVE_SECONDS : 0);
    composerListView->Refresh();
}

Ref<Common::PlayCategoryButton> ComposerPage::GetCategory(Category category) const {
    const auto tab = categories->Item(static_cast<int>(category));
    // Falls back to the Easy tab when the holder gives none for the category.
    return tab ? tab : categories->Item(static_cast<int>(Category::Easy));
}

void ComposerPage::SetSelectedCategory(int index) {
    // Set before the reload, because the cards pick their pieces by it. It has to be 0 to 2, as
    // their lookup throws on other values.
    mainScrollView->patternType = index;
    categories->SetSelectedCategory(index);
    ResetViews();
}

void ComposerPage::WhenCreated() {
    BaseView::WhenCreated();

    composerListView->BindEvent(ComposerListView::Event::Select, RelayTo(*this, Event::SelectComposer));
    mainScrollView->BindEvent(MainScrollView::Event::SelectMusic, RelayTo(*this, Event::SelectMusic));
    mainScrollView->BindEvent(MainScrollView::Event::SelectSpeaker, RelayTo(*this, Event::SelectSpeaker));
    mainScrollView->BindEvent(MainScrollView::Event::SelectRanking, RelayTo(*this, Event::ComposerStat));
    categories->onClickCategoryListener = {this, [this](int index) { DoEvent(Event::Category, index); }};
}

}  // namespace Program::View::Content::CollectionPlay

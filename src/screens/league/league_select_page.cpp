/*
 * Keeps the cards, composer tabs and difficulty tabs in step. Tab presses and arrows both end in
 * SetActiveComposer, which stores the selection, moves the tab marker and scrolls the cards. A
 * press on a difficulty tab is only raised as an event; the category changes when
 * SetSelectedCategory is called.
 */
#include "screens/league/league_select_page.h"

#include "screens/cards/relay.h"

namespace Program::View::Content::LeaguePlay {

using LeagueSelectPageUnit::LeagueMainScrollView;
using LeagueSelectPageUnit::LeagueMenuElement;

void LeagueSelectPage::ResetComposerViewDatas(Shared<Composers> viewDatas) {
    if (!mainScrollView) return;

    if (viewDatas) composerViewDatas = std::move(viewDatas);
    // Bound before the scroll below, so that the scroll acts on the new cards. The selection is
    // read from the list just stored, or is -1 without one.
    mainScrollView->Bind(composerViewDatas);
    SetActiveComposer(SelectedComposer(), false);
}

void LeagueSelectPage::ResetMenuViewDatas(Shared<Menus> viewDatas) {
    if (viewDatas) menuViewDatas = std::move(viewDatas);
    if (!menuViewDatas) return;

    menuNavigator->ForLoopAction<LeagueMenuElement>([this](int index, LeagueMenuElement& tab) {
        const auto menu = menuViewDatas->Item(index);
        if (menu) tab.SetLeagueMenu(menu->icon, menu->name, menu->rank, menu->bestScore);
    });
}

void LeagueSelectPage::SetSelectedCategory(int index) {
    // Set before the cards are bound again, because each cell reads patternType as it is shown.
    mainScrollView->patternType = index;
    categories->SetSelectedCategory(index);
    ResetComposerViewDatas();
}

void LeagueSelectPage::SetActiveComposer(int index, bool animate) {
    SelectComposer(index);
    mainScrollView->ToScroll(LocalToPageIndex(index), animate);
}

void LeagueSelectPage::SelectComposer(int index) {
    SetComposerSelectedIndex(index);
    menuNavigator->Select(index);
}

void LeagueSelectPage::SetComposerSelectedIndex(int index) {
    // The selection lives in the record list itself, so a new list brings its own.
    if (composerViewDatas) composerViewDatas->SetSelectedIndex(index);
}

void LeagueSelectPage::PlayMusic(int category, int index) {
    if (composerViewDatas) composerViewDatas->MarkPlaying(category, index);
}

void LeagueSelectPage::SetUseTimer(bool value) {
    if (!composerViewDatas) return;

    // Only sets a flag on the records; nothing is redrawn here.
    for (const auto& composer : *composerViewDatas) composer->resetTimer = value;
}

void LeagueSelectPage::WhenCreated() {
    BaseView::WhenCreated();

    mainScrollView->BindEvent(LeagueMainScrollView::Event::SelectMusic, RelayTo(*this, Event::SelectMusic));
    mainScrollView->BindEvent(LeagueMainScrollView::Event::SelectSpeaker, RelayTo(*this, Event::SelectSpeaker));
    mainScrollView->BindEvent(LeagueMainScrollView::Event::SelectComposer, RelayTo(*this, Event::SelectComposer));
    arrowL->BindClickListener({this, [this] { TurnBy(-1); }});
    arrowR->BindClickListener({this, [this] { TurnBy(1); }});
    categories->onClickCategoryListener = {this, [this](int index) { DoEvent(Event::Category, index); }};
    menuNavigator->onClickMenuListener = {this, [this](int index, int) { SetActiveComposer(index, false); }};
}

void LeagueSelectPage::TurnBy(int step) {
    if (!composerViewDatas) return;

    // The arrows stop at the ends: with three composers and index 2 selected, a step of 1 gives
    // min(3, 2) = 2, and from index 0 a step of -1 gives max(0, -1) = 0. Taking the maximum last
    // keeps the result from going below 0, even for an empty list.
    SetActiveComposer(std::max(0, std::min(SelectedComposer() + step, composerViewDatas->Count() - 1)), false);
}

}  // namespace Program::View::Content::LeaguePlay

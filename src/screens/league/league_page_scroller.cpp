/*
 * Shows composers on a fixed set of pages and carries presses upwards in steps: the label calls
 * its page's delegate, the page raises its own event, and the scroller relays that as one of its
 * events. Each filled page remembers its record's index, which the scroller later uses to find the
 * page again.
 */
#include "screens/league/league_page_scroller.h"

#include "screens/cards/relay.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

namespace {

// The event is captured by value, as the delegate outlives this call; the view is captured by
// reference and must still exist when the delegate runs.
Delegate<void(int)> Raising(BaseView& view, auto event) {
    return {&view, [&view, event](int index) { view.DoEvent(event, index); }};
}

}  // namespace

void ComposerLeaguePage::WhenCreated() {
    BasePageElement::WhenCreated();
    mainLabel->onClickMusicListener = Raising(*this, Event::SelectMusic);
    mainLabel->onClickSpeakerListener = Raising(*this, Event::SelectSpeaker);
    mainLabel->onClickComposerInfo = Raising(*this, Event::SelectComposer);
}

void LeaguePageScroller::ResetComposerViewDatas(const Shared<LeagueComposerViewDatas>& viewDatas, bool useAnim) {
    ForLoopAction<ComposerLeaguePage>([&](int index, ComposerLeaguePage& page) {
        // Needs a list that is not null; a page without a record also keeps its old local index.
        if (const auto composer = viewDatas->Item(index)) {
            page.MainLabel()->SetLabel(composer, index, SelectedCategory(), IsScrolling(), SelectedIndex(), useAnim);
            page.SetLocalIndex(index);
        }
        return false;
    });
}

int LeaguePageScroller::LocalToPageAtIndex(int localIndex) const {
    // If the pages hold records 0, 1 and 2, asking for 2 gives page 2, and asking for 5 gives 0. A
    // result of 0 can therefore mean either a match or none. Pages not yet filled count as record
    // 0.
    for (int index = 0; index < PageCount(); ++index) {
        const auto page = GetPage<ComposerLeaguePage>(index);
        if (page && page->LocalIndex() == localIndex) return index;
    }
    return 0;
}

void LeaguePageScroller::WhenCreated() {
    BasePageScroller::WhenCreated();
    categories->onClickCategoryListener = Raising(*this, Event::Category);

    ForLoopAction<ComposerLeaguePage>([&](int, ComposerLeaguePage& page) {
        page.BindEvent(ComposerLeaguePage::Event::SelectMusic, RelayTo(*this, Event::SelectMusic));
        page.BindEvent(ComposerLeaguePage::Event::SelectSpeaker, RelayTo(*this, Event::SelectSpeaker));
        page.BindEvent(ComposerLeaguePage::Event::SelectComposer, RelayTo(*this, Event::SelectComposer));
        return false;
    });
}

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit

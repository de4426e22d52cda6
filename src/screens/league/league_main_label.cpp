/*
 * Fills one composer's card from its record and passes presses on to the owner's delegates.
 * WhenCreated binds the handlers once; SetLabel may then run many times with other records.
 * RefreshTimer is a step of SetLabel that can also be called alone, leaving the portrait and
 * pieces as they are.
 */
#include "screens/league/league_main_label.h"

namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit {

void LeagueMainLabel::SetLabel(const Shared<LeagueComposerViewData>& viewData, int dataIndex, int patternType,
                               bool isScrolling, int selectedIndex, bool useAnim) {
    // Stored even when there is no record, so a press on the composer reports the latest index.
    index_ = dataIndex;
    if (!viewData) return;

    viewData->ShowOn(*composerInfo);
    RefreshTimer(*viewData);
    // With useAnim on and the list at rest, card 1 animates when selectedIndex is 1, and card 2
    // does not.
    musicListView->ShowMusics(viewData->musicViewDatas.at(patternType), resizerElem,
                              useAnim && !isScrolling && dataIndex == selectedIndex);
}

void LeagueMainLabel::RefreshTimer(const LeagueComposerViewData& viewData) {
    leagueInfoLabel->SetTimer(viewData.timerFormat, viewData.timerData);
    leagueInfoLabel->SetTierGradeText(viewData.tierGradeText);
}

void LeagueMainLabel::WhenCreated() {
    using Event = LeagueMusicListView::Event;

    ManagedUIComponent::WhenCreated();
    musicListView->BindEvent(Event::SelectMusic,
                             {this, [this](int, const Value& music) { onClickMusicListener(music.As<int>()); }});
    musicListView->BindEvent(Event::SelectSpeaker,
                             {this, [this](int, const Value& music) { onClickSpeakerListener(music.As<int>()); }});
    // Reads index_ at the press, so one binding serves whichever composer the card shows by then.
    composerInfo->OnClickComposerInfo({this, [this] { onClickComposerInfo(index_); }});
    leagueInfoLabel->UpdateAlignment();
}

}  // namespace Program::View::Content::LeaguePlay::LeagueSelectPageUnit

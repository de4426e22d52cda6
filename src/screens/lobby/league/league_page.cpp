/*
 * Switches between the invitation and the player's own league, and gathers the events of both
 * pages into its own. SetState shows the page of the new state, hides the other and realigns the
 * one showing. WhenCreated binds the composer labels present at that moment, so they must be in
 * place by then.
 */
#include "screens/lobby/league/league_page.h"

#include "platform/engine/controls/button.h"

namespace Program::View::Content::Lobby {

void LeaguePage::SetState(State state) {
    state_ = state;
    noLeaguePage->SetVisible(state == State::NoLeague);
    myLeaguePage->SetVisible(state == State::MyLeague);
    UpdateAlignment();
}

void LeaguePage::UpdateAlignment() {
    if (state_ == State::NoLeague) noLeaguePage->UpdateAlignment();
    if (state_ == State::MyLeague) myLeaguePage->UpdateAlignment();
}

void LeaguePage::SetLeagueInfoLabels(std::string_view tierGradeText, const std::string& timerFormat,
                                     const Common::TimerLabel::Data& timerData) {
    // Both pages are written, whichever is showing, so a later SetState needs no refill.
    for (const auto& label : {noLeaguePage->leagueInfoLabel, myLeaguePage->leagueInfoLabel}) {
        label->SetTierGradeText(tierGradeText);
        label->SetTimer(timerFormat, timerData);
    }
}

void LeaguePage::WhenCreated() {
    BaseView::WhenCreated();

    noLeaguePage->SetOnClickLeagueStart({this, [this] { DoEvent(Event::LeagueStart); }});
    for (int index = 0; index < noLeaguePage->ComposerLabelCount(); ++index) {
        // An empty slot is skipped but keeps its number: without a label at 1, the third still
        // reports 2.
        const auto label = noLeaguePage->GetComposerLabel(index);
        if (label) label->Button()->clicked.Add({this, [this, index] { DoEvent(Event::SelectLeagueComposer, index); }});
    }
    myLeaguePage->BindEvent(LeaguePageUnit::MyLeaguePage::Event::SelectFeed,
                            {this, [this](int, const Value& index) { DoEvent(Event::SelectFeed, index); }});
}

}  // namespace Program::View::Content::Lobby

#pragma once

#include "screens/lobby/league/my_league_page.h"
#include "screens/lobby/league/today_labels.h"

namespace Program::View::Content::Lobby::LeaguePageUnit {

/// The invitation to the league: today's composers, and a button to start.
class NoLeaguePage : public BaseView {
public:
    // Set by the scene.
    Ref<Common::CommonButton> leagueStartButton;
    std::vector<Ref<TodayComposerLabel>> composerLabels;
    Ref<Common::LeagueInfoLabel> leagueInfoLabel;

    void SetOnClickLeagueStart(Action callback) { leagueStartButton->BindClickListener(std::move(callback)); }
    int ComposerLabelCount() const { return static_cast<int>(composerLabels.size()); }

    /// None outside the labels.
    Ref<TodayComposerLabel> GetComposerLabel(int index) const { return Elements::At(composerLabels, index); }

    void UpdateAlignment() { leagueInfoLabel->UpdateAlignment(); }
};

}  // namespace Program::View::Content::Lobby::LeaguePageUnit

namespace Program::View::Content::Lobby {

/// The league's corner of the lobby.
class LeaguePage : public BaseView {
public:
    /// Also the index of the looks that follow it.
    enum class State { NoLeague, MyLeague };

    /// The last two carry the index of the entry or the composer.
    enum class Event { LeagueStart, RefreshFeed, SelectFeed, SelectLeagueComposer };

    // Set by the scene.
    Ref<LeaguePageUnit::NoLeaguePage> noLeaguePage;
    Ref<LeaguePageUnit::MyLeaguePage> myLeaguePage;

    State GetState() const { return state_; }
    void SetState(State state);
    void UpdateAlignment();

    /// On both pages. Their medals follow the account by themselves.
    void SetLeagueInfoLabels(std::string_view tierGradeText, const std::string& timerFormat,
                             const Common::TimerLabel::Data& timerData);

protected:
    void WhenCreated() override;

private:
    State state_ = State::NoLeague;
};

}  // namespace Program::View::Content::Lobby

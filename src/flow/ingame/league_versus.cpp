/*
 * Moves the league panel from rival to rival as the score climbs. The list is taken to run from
 * the best place down, with index 0 as rank 1. SetupLeague picks the first rival, and later
 * updates only move towards the front.
 */
#include "flow/ingame/league_versus.h"

#include <algorithm>
#include <limits>

#include "content/settings/locale.h"
#include "play/hud/game_league.h"

namespace Program::Presents::Helper {

using Model::Domain::Code::LocaleCode;
using Model::Service::Content::Locale;

LeagueVersus::LeagueVersus(Panel panel, Engine::Shared<Stage::LeaguePlayers> players)
    : leagueView_(std::move(panel)), players_(std::move(players)) {}

void LeagueVersus::SetupLeague(uint32_t score) {
    leagueView_->SetTitleLabel(Locale::Get(LocaleCode::LEAGUE_INGAME_COMPOSER_RANK_TITLE, "SCORE"));
    leagueView_->SetUpLabel(Locale::Get(LocaleCode::LEAGUE_INGAME_COMPOSER_RANK_UP, "RANK"));
    leagueView_->SetDownLabel(Locale::Get(LocaleCode::LEAGUE_INGAME_COMPOSER_RANK_DOWN, "RANK"));
    if (!HasPlayers()) return;

    const auto mine = std::ranges::find_if(*players_, [](const auto& player) { return player->IsMe(); });
    if (mine != players_->end()) leagueYourIndex_ = static_cast<int>(mine - players_->begin());

    // A player at index 3 starts against index 2. The first in the list, or one who is not in it,
    // starts at index 0.
    SetLeagueVersus(std::max(leagueYourIndex_ - 1, 0));
    UpdateLeagueStatus(score);
}

void LeagueVersus::UpdateLeagueStatus(uint32_t score) {
    if (!HasPlayers()) return;

    // A tie counts as passed. Against 900, 700 and 500 from index 2, a score of 750 goes straight
    // to index 0.
    int index = leagueVersusIndex_;
    while (index > 0 && GetLeaguePlayerScore(*players_->Item(index)) <= score) --index;

    if (index != leagueVersusIndex_) SetLeagueVersus(index);
    SetLeagueScore(score);
}

uint32_t LeagueVersus::GetLeaguePlayerScore(const Stage::LeaguePlayer& player) {
    return static_cast<uint32_t>(std::clamp<int64_t>(player.Score(), 0, std::numeric_limits<uint32_t>::max()));
}

void LeagueVersus::SetLeagueVersus(int index) {
    leagueVersusIndex_ = index;
    leagueTargetScore_ = GetLeaguePlayerScore(*players_->Item(index));
    leagueView_->SetUpRank(static_cast<uint32_t>(index + 1));
    leagueView_->SetUpNumber(leagueTargetScore_);
}

void LeagueVersus::SetLeagueScore(uint32_t score) {
    leagueView_->SetDownNumber(score);
    // This can hold only at index 0, since any other rival at or below the score has already been
    // passed.
    if (leagueTargetScore_ < score) leagueView_->SetUpNumber(score);
}

}  // namespace Program::Presents::Helper

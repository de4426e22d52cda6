/*
 * Builds the stage for a mode and a code. GetStage picks the builder; each builder starts from the
 * same single step with the equipped piano, and the league and the tour add their own parts.
 * Everything is gathered in Parts first, because a Stage cannot be changed once made. The
 * difficulty comes from Game, so it has to be selected before the call.
 */
#include <algorithm>

#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/league/league.h"
#include "content/piano/piano_item.h"
#include "content/session/tour_game.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Domain::Type::TourMissionType;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// A null pattern still makes one step: StepCount is then 1 while IsValid is false.
Stage::Parts OneStepOf(Shared<MusicPattern> pattern) {
    Stage::Parts parts;
    parts.playInfos = {{std::move(pattern)}};
    parts.pianos = {PianoItem::YourPiano()};
    return parts;
}

/// Empty while the player has no group that plays this composer.
Shared<Stage::LeaguePlayers> RankLeaguePlayers(const Shared<Composer>& composer) {
    const Shared<League> league = League::CurrentLeague();
    const Shared<League::UserList> users = league && composer ? league->GetUsers(composer->Code()) : nullptr;
    // Stays null when the player has no status in the group; no entry is then marked as the
    // player's.
    const Shared<League::User> me = users && users->GetMyStatus() ? users->GetMyStatus()->Status() : nullptr;

    Stage::LeaguePlayers::List players;
    // Without users the loop does not run, and the result is an empty list rather than null.
    for (int index = 0; users && index < users->Count(); ++index) {
        const Shared<League::User> user = users->GetAtIndex(index);
        // The rank is the position in the group's list, so index 0 becomes rank 1 and scores are
        // not compared here. The player is recognised by object identity, not by an id.
        players.push_back(MakeShared<Stage::LeaguePlayer>(index + 1, user->GetScore(composer->Code()), user == me));
    }
    return MakeShared<Stage::LeaguePlayers>(std::move(players));
}

Shared<Stage> MakeCollectionStage(int64_t musicCode) {
    return MakeShared<Stage>(OneStepOf(Music::GetPatternAtMusicCode(musicCode, Game::GetPatternType())));
}

Shared<Stage> MakeLeagueStage(int64_t musicCode) {
    const Shared<MusicPattern> pattern = Music::GetPatternAtMusicCode(musicCode, Game::GetPatternType());
    // Has to come first, as the composer is reached through the pattern.
    if (!pattern) return nullptr;

    Stage::Parts parts = OneStepOf(pattern);
    parts.leaguePlayers = RankLeaguePlayers(pattern->GetMusic()->GetComposer());
    return MakeShared<Stage>(std::move(parts));
}

Shared<Stage> MakeTourStage(int64_t tourCode) {
    const Shared<TourPackage> pack = Tour::GetPackageAtTourCode(Game::GetPatternType(), tourCode);
    if (!pack) return nullptr;

    const Shared<Tour> tour = pack->GetTour(Game::GetPatternType(), tourCode);
    Stage::Parts parts = OneStepOf(tour->GetPattern());
    parts.name = TourGame::GetStageName(tour->GetPatternType(), tour->Stage());
    // Fixed when the stage is built: clearing the tour afterwards does not change it on this
    // stage.
    parts.isChallenge = tour->GetState() == Tour::State::Challenge;
    // A missing or negative limit becomes 0, which stands for no limit; a limit of 5 stays 5.
    parts.missLimit = std::max(0, tour->MissLimit().value_or(0));
    // Without a type the mission stays null and HasMission is false. A type without a value still
    // makes a mission, with value 0.
    if (const auto type = tour->MissionType()) {
        parts.mission = MakeShared<Stage::Mission>(Stage::ToTourMissionType(*type), tour->MissionValue().value_or(0));
    }
    return MakeShared<Stage>(std::move(parts));
}

}  // namespace

class Stage::_Singleton final : public ISingleton {};

Shared<Core::ISingleton> Stage::NewSingleton() {
    return MakeShared<_Singleton>();
}

Shared<Stage> Stage::GetStage(GameModeType mode, int64_t code) {
    RequireOpen();
    // There is no default case, so a mode outside these three falls through to the warning and
    // gives null.
    switch (mode) {
        case GameModeType::CollectionPlay: return MakeCollectionStage(code);
        case GameModeType::TourPlay: return MakeTourStage(code);
        case GameModeType::LeaguePlay: return MakeLeagueStage(code);
    }
    Engine::Log::Warning(Engine::Format("STAGE_NOT_FOUND:MODE:{0}, CODE:{1}", mode, code));
    return nullptr;
}

Stage::MissionType Stage::ToTourMissionType(TourMissionType type) {
    switch (type) {
        case TourMissionType::ComboGreaterThan: return MissionType::MaxCombo;
        case TourMissionType::AccuracyGreaterThan: return MissionType::Accuracy;
        case TourMissionType::ScoreGreaterThan: return MissionType::Score;
        case TourMissionType::PlayWithFade: return MissionType::Fade;
        case TourMissionType::PlayWithSpeed: return MissionType::Speed;
    }
    // Reached for a value that matches none of the cases; the stage then still has a mission, but
    // of type Unknown.
    return MissionType::Unknown;
}

}  // namespace Program::Model::Service::Content

/*
 * Makes the result of a finished play and reports it to the server. MakeResult compares the play
 * with the account's records and leaves the earlier and the new result in Game. SendComplete
 * reports through the session that belongs to the mode; an answer that is not accepted goes to the
 * error handler with an action that sends the report again. Only an accepted report starts the
 * loading of the result screen's assets.
 */
#include "content/game/game_result.h"
#include "content/music/music_status.h"
#include "content/session/collection_game.h"
#include "content/session/league_game.h"
#include "content/session/tour_game.h"
#include "core/errors/except_handler.h"
#include "flow/ingame/composer_stat.h"
#include "flow/ingame/ingame.h"
#include "flow/ingame/loaded_play.h"
#include "flow/ingame/play_mission.h"
#include "flow/result/result.h"
#include "views/overlays/loading_indicator.h"

namespace Program::Presents {

using namespace Helper;
using namespace Model::Service::Content;

using Engine::Action;
using Engine::Shared;
using Model::Service::Implement::ExceptHandler;

namespace {

// A bare cast would turn -1 into 4294967295.
uint32_t Unsigned(int value) {
    return static_cast<uint32_t>(std::max(value, 0));
}

// The record is null for a pattern without one, so it is read only through the Safe getters. The
// score comes separately because in a league it is not the record's own.
Shared<Game::PrevResult> ToPrevResult(const Shared<MusicRecord>& record, int totalScore) {
    return Engine::MakeShared<Game::PrevResult>(Game::PrevResult{
        .totalScore = Unsigned(totalScore),
        .maxCombo = Unsigned(MusicStatusWrapper::GetComboSafe(record)),
        .accuracy = MusicStatusWrapper::GetAccuracySafe(record),
        .star = Unsigned(MusicStatusWrapper::GetStarSafe(record)),
    });
}

/// A league is won by the best score with any of a composer's pieces.
int BestLeagueScore(const std::vector<Shared<Composer>>& composers, const Shared<MusicStatus>& status) {
    // Without any score this stays 0, which MakeResult takes as the sign of a new league game.
    int best = 0;
    for (const auto& composer : composers) {
        best = std::max(best, MusicStatus::QueryHighestScoreAtComposer(composer, status, true));
    }
    return best;
}

template <class PlayResult>
bool IsAccepted(PlayResult result) {
    return result == PlayResult::Ok;
}

// Overload resolution prefers this plain function to the template, so a tour also accepts
// TwinClear.
bool IsAccepted(TourGame::PlayResult result) {
    return result == TourGame::PlayResult::Ok || result == TourGame::PlayResult::TwinClear;
}

template <class Session>
void Complete(bool force, const Action& onAccepted, const Action& retry) {
    Session::Complete(force, [onAccepted, retry](Session::PlayResult result) {
        if (IsAccepted(result)) return onAccepted();
        ExceptHandler::NetworkExcept(Engine::EnumName(result), retry);
    });
}

}  // namespace

void Ingame::MakeResult() {
    const bool isLeague = Game::Mode() == GameModeType::LeaguePlay, isTour = Game::Mode() == GameModeType::TourPlay;
    const Shared<MusicStatus> status = Account::GetMyMusicStatus();
    const MusicPattern& pattern = *patterns_.at(0);

    const auto record = isLeague ? status->GetLeagueRecordBundle().GetRecordByType(pattern.Code(), pattern.Type())
                                 : status->GetStdRecordBundle().GetRecordByType(pattern.Code(), pattern.Type());
    const int bestScore = isLeague ? BestLeagueScore(composers_, status) : MusicStatusWrapper::GetScoreSafe(record);
    // A league game is new only while the composers have no score at all. With a best of 1200 it
    // is not new, even if this pattern has no record yet.
    const bool newGame = isLeague ? bestScore == 0 : !record;
    Game::SetStagePrevResult(ToPrevResult(record, bestScore));

    std::vector<int> stats;
    for (const auto& composer : composers_) stats.push_back(MyComposerStat(composer));

    // Outside a tour a finished play counts as cleared; in a tour the mission decides.
    Game::SetStageResult(PlayHelper::MakeResult(
        stage_, *play_->Context(), *play_->Recorder(), stats, newGame, !isTour || mission_->IsSucceedMissionFinal(),
        isTour ? TourGame::ClearPatternList() : std::vector<PatternType>{},
        mission_->GetCurrentMissionValue(PlayMission::MissionValueTarget::Real)));
}

void Ingame::SendComplete(Action done) {
    // The indicator outlives this present: it stays until the result screen has loaded.
    const auto isAnswered = Engine::MakeShared<bool>(false);
    View::LoadingIndicator::On([isAnswered] { return *isAnswered && Result::LoadDone(); });

    // The flag is shared with the indicator, which does not ask Result::LoadDone before the answer
    // is in. The callback holds its own share of the stage instead of reading the member later.
    SendCompleteSingleGame(false, [isAnswered, done, stage = stage_] {
        *isAnswered = true;
        PlayHelper::PreloadResultAssets(stage, done);
    });
}

void Ingame::SendCompleteSingleGame(bool force, Action onAccepted) {
    // Each attempt builds its own retry with the same arguments, so a report can be repeated as
    // often as needed.
    const Action retry{this, [this, force, onAccepted] { SendCompleteSingleGame(force, onAccepted); }};
    switch (Game::Mode()) {
        case GameModeType::TourPlay: return Complete<TourGame>(force, onAccepted, retry);
        case GameModeType::LeaguePlay: return Complete<LeagueGame>(force, onAccepted, retry);
        default: return Complete<CollectionGame>(force, onAccepted, retry);
    }
}

}  // namespace Program::Presents

/*
 * Connects the current play with the stage and with the player's records. UpdateStage turns the
 * stored mode and code into a stage, and once the play is over its result goes into the record
 * bundle that belongs to the mode. Both read the mode at the moment of the call, so it must not
 * change between the play and the entry of its result.
 */
#include "account/profile/account.h"
#include "content/game/game_result.h"
#include "content/game/game_state.h"
#include "content/music/music_status.h"
#include "content/stage/stage.h"
#include "core/observer/observer.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

Shared<Stage> BuildSelectedStage() {
    switch (const GameModeType mode = Game::Mode()) {
        case GameModeType::CollectionPlay:
        case GameModeType::LeaguePlay: return Stage::GetStage(mode, Game::MusicCode());
        case GameModeType::TourPlay: return Stage::GetStage(mode, Game::TourCode());
    }
    // Reached when the stored number names none of the modes, since Mode casts it unchecked.
    return nullptr;
}

bool BeatsRecord(const MusicStatus::RecordBundle& bundle, const Music::Pattern& pattern, int score) {
    const auto record = bundle.GetRecordByType(pattern.Code(), pattern.Type());
    // An equal score does not count: against a record of 900000, only 900001 or more beats it.
    return record && record->Score() < score;
}

/// Enters the result in the records of the current mode, and tells whether it beats an earlier score.
bool EnterResult(MusicStatus& status, const Shared<Music::Pattern>& pattern, const Game::Result& result) {
    const int score = static_cast<int>(result.TotalScore());

    switch (Game::Mode()) {
        case GameModeType::CollectionPlay:
        case GameModeType::TourPlay: {
            // The comparison has to come before ApplyRecord, or it could meet the score that was
            // just entered.
            const bool beats = BeatsRecord(status.GetStdRecordBundle(), *pattern, score);
            // Counts misses over all steps, although the record belongs to a single pattern.
            const bool allCombo = result.GetJudgeCountByType(JudgementType::Miss) == 0;
            status.GetStdRecordBundle().ApplyRecord(pattern, score, static_cast<int>(result.maxCombo),
                                                    static_cast<float>(result.accuracy), static_cast<int>(result.star),
                                                    allCombo, /*isEvent=*/true);
            return beats;
        }
        case GameModeType::LeaguePlay: {
            const bool beats = BeatsRecord(status.GetLeagueRecordBundle(), *pattern, score);
            // A league record takes the score alone, without combo, accuracy or stars.
            status.GetLeagueRecordBundle().ApplyLeagueRecord(pattern, score, /*force=*/false, /*isEvent=*/true);
            return beats;
        }
    }
    return false;
}

}  // namespace

void Game::UpdateStage() {
    // Replaces the old stage even when the new one is null, so the mode and its code must be set
    // first.
    Singleton().stage = BuildSelectedStage();
}

void Game::UpdateBestRecordWithStageResult(const Shared<Stage>& stage) {
    if (!Account::IsLoggedIn()) return;

    // Needs a stage with a first pattern and a stage result that already has the server's answer;
    // before that its total is 0 and could beat nothing. Only the first pattern gets the record,
    // however many steps the stage has.
    if (EnterResult(*Account::GetMyMusicStatus(), stage->GetPattern(0), *StageResult())) {
        Core::Observer::Notify("game.newrec");
    }
}

}  // namespace Program::Model::Service::Content

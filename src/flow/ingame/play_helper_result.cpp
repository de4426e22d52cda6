/*
 * Builds the result of a play from what the recorder holds, and can also make one up without a
 * play. MakeResult walks the steps of the context and collects scores and judgements for each.
 * SimulateGameResult opens the charts itself, judges their notes at random and passes the recorder
 * to the same MakeResult. PreloadResultAssets stands apart and opens the experience controller for
 * the composer of the stage's first music.
 */
#include "audio/charts/context.h"
#include "audio/charts/helper.h"
#include "content/game/game_result.h"
#include "content/music/music.h"
#include "content/stage/stage.h"
#include "controllers/result/exp_controller.h"
#include "flow/ingame/chart_file.h"
#include "flow/ingame/on_exit.h"
#include "flow/ingame/play_helper.h"
#include "platform/runtime/log.h"
#include "platform/runtime/random.h"
#include "play/recorder/game_recorder.h"

namespace Program::Presents::Helper {

using namespace View::Content::Ingame::Play;

using Engine::Lerp;
using Engine::MakeShared;
using Engine::Shared;
using Model::Service::Content::Game;

namespace {

Shared<Game::ScoreResult> ScoreOf(const GameRecorder::StepScore& step, int composerStat) {
    const auto score = MakeShared<Game::ScoreResult>();
    score->basicScore = step.BasicScoreU();
    // A negative stat counts as zero, as a plain cast would turn it into a huge unsigned number.
    score->composerStat = static_cast<uint32_t>(std::max(composerStat, 0));

    // Multiplied as 64-bit integers, since the product can pass 32 bits: a score of 100000 with a
    // stat of 50000 gives 5000000000.
    const auto weighted = static_cast<double>(int64_t{score->basicScore} * score->composerStat);
    score->composerScore = Engine::ToInt<uint32_t>(Game::ComposerStatBonusRate() * weighted + 0.5);
    return score;
}

Shared<Game::JudgeResult> JudgementsOf(const GameRecorder::StepScore& step, int32_t noteCount) {
    const auto judges = MakeShared<Game::JudgeResult>();
    for (int tier = 0; tier < JUDGEMENT_COUNT; ++tier) judges->judgeCounts[tier] = step.GetJudgeCount(Judgement{tier});
    for (int32_t noteId = 0; noteId < noteCount; ++noteId) {
        judges->judgements.push_back(PlayHelper::ToJudgementType(step.GetJudgement(noteId)));
    }
    return judges;
}

Judgement DrawJudgement(Engine::Random& random, float judgeRate, float missRate) {
    if (random.NextFloat() < missRate) return Judgement::Miss;

    // Blends a poor and a good draw by the judge rate, then maps 0 to 1 onto the values 1 to 4.
    // With a worst of -2, a best of 3.2 and a rate of 0.5, the blend is 0.6, which maps to 2.8 and
    // rounds to 3.
    const float worst = random.NextFloat(-5, 0), best = random.NextFloat(1, 5);
    return Judgement{Engine::RoundToInt(Lerp(1.0f, 4.0f, Lerp(worst, best, judgeRate)))};
}

void JudgeAtRandom(const GameContext& context, GameRecorder& recorder, float judgeRate, float missRate) {
    Engine::Random random;
    for (int32_t step = 0; step < context.StepCount(); ++step) {
        const auto info = context.GetStepInfo(step);
        for (int32_t noteId = 0; noteId < info->AvailableNoteCount(); ++noteId) {
            // Notes are numbered apart from events, so the id is translated before the event's
            // type and properties are looked up.
            const int32_t eventId = info->AvailableNoteIndexToEventId(noteId);
            recorder.ApplyJudgement(step, noteId, DrawJudgement(random, judgeRate, missRate),
                                    GameContext::GetEventType(info->Context(), eventId),
                                    GameContext::IsSlidable(info->Context()->GetEvent(eventId)->property));
        }
    }
}

}  // namespace

// Scores and judgements are appended in step order, so the same index in both lists belongs to the
// same step. A step without a recorded score throws rather than giving a partial result. The stage
// may be null, as it is for a simulation.
Shared<Game::Result> PlayHelper::MakeResult(Shared<Stage> stage, const GameContext& context,
                                            const GameRecorder& recorder, std::span<const int> composerStats,
                                            bool newGame, bool isCleared, std::vector<PatternType> clearPatterns,
                                            double missionValue) {
    const auto result = MakeShared<Game::Result>();
    result->stage = std::move(stage);
    result->newGame = newGame;

    for (int32_t step = 0; step < context.StepCount(); ++step) {
        const GameRecorder::StepScore* played = recorder.GetStepScore(step);
        if (!played) throw Engine::StateError("PLAYHELPER:STEP_NOT_RECORDED");

        // Steps beyond the end of the given stats get a stat of zero.
        result->scores.push_back(ScoreOf(*played, step < std::ssize(composerStats) ? composerStats[step] : 0));
        result->judges.push_back(JudgementsOf(*played, context.GetStepInfo(step)->AvailableNoteCount()));
    }

    result->accuracy = recorder.Accuracy();
    // The result carries at least one star, even when the recorder counts none.
    result->star = std::max(recorder.StarCount(), 1u);
    result->maxCombo = recorder.MaxCombo();
    result->succeedBasicCount = recorder.SucceedBasicNote();
    result->succeedChainCount = recorder.SucceedChainNote();
    result->succeedLongCount = recorder.SucceedLongNote();
    result->isCleared = isCleared;
    result->clearPatternList = std::move(clearPatterns);
    result->missionResultValue = missionValue;
    return result;
}

Shared<Game::Result> PlayHelper::SimulateGameResult(const std::vector<std::string>& seqUris, float judgeRate,
                                                    float missRate, std::span<const int> composerStats, bool newGame) {
    // Opening the library fails exactly when it is open already.
    const bool ownsLibrary = Brevant::Helper::Open() >= 0;
    Brevant::Helper::ClearError();

    std::vector<GameContext::Chart> charts;
    // Declared outside the try block, so the recorder and context are gone before their charts are
    // disposed, whether the run succeeds or throws. Charts read before a failing one are closed
    // too, and a library that was already open stays open.
    const OnExit close([&] {
        for (const auto& chart : charts) chart->Dispose();
        if (ownsLibrary) Brevant::Helper::Close();
    });

    std::string_view complaint = "PLAYHELPER:SIMULATE_EXCEPT#1:{0}";
    try {
        for (const std::string& uri : seqUris) charts.push_back(ReadChart(uri));

        complaint = "PLAYHELPER:SIMULATE_EXCEPT#2:{0}";
        const auto context = MakeShared<GameContext>();
        GameRecorder recorder;
        context->Open(charts);
        OpenGameRecorder(recorder, context);
        // Fills the static tables that the recorder's score callback reads, so this must come
        // before the first judgement.
        ResetBalanceData(*context, oneNoteScores_, lifeBalances_);

        JudgeAtRandom(*context, recorder, judgeRate, missRate);
        return MakeResult(nullptr, *context, recorder, composerStats, newGame, true, {}, 0);
    } catch (const std::exception& error) {
        Engine::Log::Error(Engine::Format(complaint, error));
        return nullptr;
    }
}

void PlayHelper::PreloadResultAssets(const Shared<Stage>& stage, Engine::Action done) {
    const auto music = stage ? stage->GetMusic(0) : nullptr;
    const auto composer = music ? music->GetComposer() : nullptr;
    // A stage without a first music is logged as a missing composer too. The callback still runs,
    // so a caller waiting for it can go on.
    if (!composer) {
        Engine::Log::Warning(stage ? "PLAY_HELPER:COMPOSER_IS_NULL" : "PLAY_HELPER:STAGE_IS_NULL");
        return done();
    }

    ExpController::Open(Game::StageExpResult(), composer, Model::Service::Content::Account::GetMyComposerStatus(),
                        done);
}

}  // namespace Program::Presents::Helper

/*
 * Prepares a play by copying balance settings from Game into the player, the recorder and static
 * fields of the play classes. OpenGamePlayer is the main path: it fills the score and life tables,
 * opens the player and then adjusts it for long notes, pacing, judgement windows and note speed.
 * The tables are static, and the score callback that OpenGameRecorder installs reads them too. The
 * remaining methods are small rules and conversions for scores, timers, misses and options.
 */
#include <cmath>

#include "flow/ingame/ingame.h"
#include "flow/ingame/play_helper.h"
#include "foundation/time/dynamic_timer.h"
#include "play/chart/game_sequencer.h"
#include "play/pools/line_end_pool.h"
#include "play/pools/line_pool.h"
#include "play/pools/note_pool.h"
#include "play/recorder/game_recorder.h"

namespace Program::Presents::Helper {

using namespace View::Content::Ingame::Play;

using Engine::Shared;
using Model::Domain::Type::PatternType;
using Model::Service::Content::Game;

namespace {

constexpr double PERCENT = 0.01;

void TuneAudioSync() {
    const auto [low, high, highest] = Game::AudioSyncDeltaTime();
    GameSequencer::AudioSyncDeltaTimeLow = static_cast<float>(low);
    GameSequencer::AudioSyncDeltaTimeHigh = static_cast<float>(high);
    GameSequencer::AudioSyncDeltaTimeHighest = static_cast<float>(highest);
    GameSequencer::AudioSyncPriorityResetCount = Game::AudioSyncPriorityResetCount();
    GameSequencer::AudioSyncMissingLimit = Game::AudioSyncMissingLimit();
    GameSequencer::AudioSyncRelax = static_cast<float>(Game::AudioSyncRelax());
    GameSequencer::AudioSyncRelaxCount = Game::AudioSyncRelaxCount();
}

void TuneLongNotes() {
    GamePlayer::LongInputSafeDistance = static_cast<float>(Game::LongTouchSafeDistance());
    GamePlayer::LongSucceedDuration = static_cast<float>(Game::LongSucceedDuration());
    GamePlayer::LongTier1Duration = static_cast<float>(Game::LongTier1Duration());
}

void TunePacing(GamePlayer& player) {
    player.SetMusicStutterVolume(static_cast<float>(Game::MusicStutterVolume()));
    player.SetMusicStutterDownTime(static_cast<float>(Game::MusicStutterDownTime()));
    player.SetMusicStutterUpDelay(static_cast<float>(Game::MusicStutterUpDelay()));
    player.SetMusicStutterUpTime(static_cast<float>(Game::MusicStutterUpTime()));
    player.SetRequestNumOfCollectGarbages(Game::OptimizeNumOfCallGC());
    player.SetWaitMs(Game::OptimizeWaitMs());
}

/// A bonus shows as a second segment of the gauge.
std::vector<Unit::EnergyRange> LifeRanges(int bonusPercent) {
    if (bonusPercent <= 0) return {};

    // A bonus of 25 gives the pairs 0.8, 1 and 1, 0.25. The last value is clamped, so a bonus
    // above 100 stops at 1.
    const double bonus = bonusPercent * PERCENT;
    return {{static_cast<float>(1 / (1 + bonus)), 1}, {1, Engine::Clamp01(static_cast<float>(bonus))}};
}

void SetWindows(const Game::JudgeData& basic, const Game::JudgeData& chain, const Game::JudgeData& held,
                const Game::JudgeData& heldChain) {
    PlayHelper::ResetJudgeFormula(*GamePlayer::BasicJudgeFormula, basic);
    PlayHelper::ResetJudgeFormula(*GamePlayer::ChainJudgeFormula, chain);
    PlayHelper::ResetJudgeFormula(*GamePlayer::LongJudgeFormula, held);
    PlayHelper::ResetJudgeFormula(*GamePlayer::LongChainJudgeFormula, heldChain);
}

void TuneWindows(PatternType type) {
    switch (type) {
        case PatternType::Normal:
            return SetWindows(Game::JudgementBasicType1(), Game::JudgementChainType1(), Game::JudgementLongType1(),
                              Game::JudgementLongChainType1());
        case PatternType::Hard:
        case PatternType::Master:
            return SetWindows(Game::JudgementBasicType2(), Game::JudgementChainType2(), Game::JudgementLongType2(),
                              Game::JudgementLongChainType2());
        case PatternType::Easy:
            return SetWindows(Game::JudgementBasicType3(), Game::JudgementChainType3(), Game::JudgementLongType3(),
                              Game::JudgementLongChainType3());
        // Other types keep the windows that were set last.
        default: return;
    }
}

/// Faster notes travel further beyond the line in the time that a late touch has.
void TuneReach(GamePlayer& player) {
    const auto& dropTimes = Game::NoteDropTimes();
    // Speed counts from 1, and at() throws if there is no drop time for it. With a first drop time
    // of 4 and a current one of 1, the scale is the root of 4, so 2; at speed 1 it is 1.
    const float scale = std::sqrt(static_cast<float>(dropTimes.front() / dropTimes.at(player.Speed() - 1)));

    GamePlayer::NoteAvailableRate = static_cast<float>(Game::NoteAvailableRate());
    // Only the disappear rate and the touchable end grow with the scale; the available rate and
    // the touchable start are the same at each speed.
    GamePlayer::NoteDisappearRate = scale * static_cast<float>(Game::NoteDisappearRate());
    GamePlayer::NoteTouchableRate = static_cast<float>(Game::TouchableNoteStartRate());
    GamePlayer::NoteTouchableEndRate = scale * static_cast<float>(Game::TouchableNoteEndRate());

    player.SetAutoAimSize(Game::TouchableNoteSize(), Game::TouchableLongNoteSize());
    player.NoteRenderPool()->SetPosMaxScale(scale);
    player.LineRenderPool()->SetPosMaxScale(scale);
    player.LineEndRenderPool()->SetPosMaxScale(scale);
}

}  // namespace

// Scores have one row per step, lives one row per entry in the life settings. Real and simulated
// plays share both tables, and ResetBalanceData replaces their whole content.
PlayHelper::Table<double> PlayHelper::oneNoteScores_, PlayHelper::lifeBalances_;

// The callback looks a score up when it is called, so the tables may be filled after this call,
// but they must match the context before the first note is judged.
void PlayHelper::OpenGameRecorder(GameRecorder& recorder, Shared<GameContext> context) {
    recorder.Open(std::move(context), Game::Accuracies(), Game::GetStarLevel(Game::GetPatternType()),
                  [](int32_t step, Judgement judge) { return GetScore(step, judge); });
}

void PlayHelper::OpenGamePlayer(GamePlayer& player, Shared<GameContext> context, Shared<GameRecorder> recorder,
                                std::vector<GamePlayer::StepBundleData> bundles, int speed, NoteVisibleOption visible,
                                PatternType patternType, Engine::Color floorColor) {
    // Has to come before Open, because the context is moved away there.
    ResetBalanceData(*context, oneNoteScores_, lifeBalances_);
    TuneAudioSync();
    player.Open(std::move(context), std::move(recorder), std::move(bundles), speed, Game::NoteDropTimes(), visible,
                floorColor);

    TuneLongNotes();
    if (Ingame::IsAutoPlay()) player.SetIsAutoPlay(true);
    TunePacing(player);
    player.InitLifeRange(LifeRanges(Game::IncreaseEnergy()));
    TuneWindows(patternType);
    TuneReach(player);
}

void PlayHelper::ResetBalanceData(const GameContext& context, Table<double>& scores, Table<double>& lives) {
    const int32_t stepCount = context.StepCount();

    scores.assign(stepCount, {});
    for (int32_t step = 0; step < stepCount; ++step) {
        // The floor of one avoids a division by zero in a step without notes. Each step gets an
        // equal share whatever its note count: a whole of 900000 over 3 steps of 100 notes makes
        // 3000 per note.
        const int32_t noteCount = std::max(context.GetStepInfo(step)->AvailableNoteCount(), 1);
        for (const double whole : Game::ScoreBalances()) scores[step].push_back(whole / noteCount / stepCount);
    }

    lives.clear();
    for (const auto& percents : Game::LifeBalances()) {
        auto& row = lives.emplace_back();
        // The settings are in percent, so 5 is stored as 0.05.
        for (const double percent : percents) row.push_back(percent * PERCENT);
    }
}

void PlayHelper::ResetJudgeFormula(JudgementFormulaData& formula, const Game::JudgeData& data) {
    for (int index = 0; index < data.Count(); ++index) {
        const auto [front, rear, posRate] = data.Get(index);
        formula.GetUnit(index) = {static_cast<float>(front), static_cast<float>(rear), static_cast<float>(posRate)};
    }
    // Comes after the loop so that the maximum takes in the units just written.
    formula.UpdateMaxValue();
}

double PlayHelper::GetScore(int32_t step, Judgement judge) {
    return GetScore(step, judge, oneNoteScores_);
}

double PlayHelper::GetLifeBalance(Judgement judge, const GamePlayer& player) {
    return GetLifeBalance(judge, player.CurrentPlayType(), lifeBalances_);
}

uint32_t PlayHelper::GetTotalScore(uint32_t score, double statBonusRate, uint32_t pianoBonus) {
    // The rate applies to the score alone, not to the piano bonus: a score of 1000, a rate of 0.1
    // and a piano bonus of 50 give 1150. The 0.5 is there to round the stat part.
    return score + pianoBonus + Engine::ToInt<uint32_t>(score * statBonusRate + 0.5);
}

void PlayHelper::UpdateAutoStoppableTimer(Ext::DynamicTimer& timer) {
    if (!timer.Playing()) return;

    timer.Update();
    if (timer.GetProgress() >= 1) timer.Stop();
}

// True tells the caller that the miss counts; an invincible play gets neither that nor the
// stutter.
bool PlayHelper::Miss(GamePlayer& player, Judgement judge) {
    if (judge != Judgement::Miss || Ingame::IsInvincible()) return false;

    player.PlayMusicStutter();
    return true;
}

void PlayHelper::Danger(GamePlayer& player, double life) {
    const bool isLow = life < Game::DangerRate();
    // Sets the effect only when it changes, so repeated calls do not restart it. A life equal to
    // the rate is not low.
    if (player.DangerEffect() != isLow) player.SetDangerEffect(isLow);
}

NoteVisibleOption PlayHelper::ToNoteVisibleOption(int value) {
    const auto option = static_cast<NoteVisibleOption>(value);
    // Relies on None and Blind being the lowest and highest options; a value outside them falls
    // back to None.
    return option >= NoteVisibleOption::None && option <= NoteVisibleOption::Blind ? option : NoteVisibleOption::None;
}

PlayHelper::JudgementType PlayHelper::ToJudgementType(Judgement judge) {
    switch (judge) {
        case Judgement::Tier1: return JudgementType::Tier1;
        case Judgement::Tier2: return JudgementType::Tier2;
        case Judgement::Tier3: return JudgementType::Tier3;
        case Judgement::Tier4: return JudgementType::Tier4;
        // Takes in Miss itself and any value that is not one of the four tiers.
        default: return JudgementType::Miss;
    }
}

}  // namespace Program::Presents::Helper

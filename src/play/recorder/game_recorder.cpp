/*
 * Turns the judgements of a play into score, combo, accuracy and stars. `Open` makes a score sheet
 * for each step of the chart and takes the weights; `Reset` clears the running figures, which
 * `Open` and `Close` leave as they are. `ApplyJudgement` then stores the judgement on the step's
 * sheet and updates the figures that span the whole play. Score and judgement counts stay with the
 * steps and are summed when asked for.
 */
#include "play/recorder/game_recorder.h"

#include <algorithm>

#include "platform/runtime/error.h"
#include "platform/runtime/math.h"
#include "play/chart/game_context.h"

namespace Program::View::Content::Ingame::Play {

namespace {

// Must hold before `Slot` is used as an index, since the weight and count arrays have no place for
// other values.
bool IsJudged(Judgement judge) {
    return judge >= Judgement::Miss && judge <= Judgement::Tier4;
}

size_t Slot(Judgement judge) {
    return static_cast<size_t>(judge);
}

double DefaultScore(int32_t /*step*/, Judgement judge) {
    constexpr GameRecorder::Weights SCORES{0, 100, 300, 600, 1000};
    return IsJudged(judge) ? SCORES[Slot(judge)] : 0;
}

}  // namespace

void GameRecorder::StepScore::Clear() {
    basicScore_ = 0;
    std::ranges::fill(judges_, Judgement::None);
    judgeCounts_.fill(0);
}

void GameRecorder::StepScore::AddBasicScore(double amount) {
    // The floor applies at each addition, so a deduction beyond 0 is not carried on: 100, then
    // -300, then 50 leaves 50.
    basicScore_ = std::max(0.0, basicScore_ + amount);
}

uint32_t GameRecorder::StepScore::BasicScoreU() const {
    return Engine::ToInt<uint32_t>(basicScore_ + 0.5);
}

void GameRecorder::StepScore::SetJudgement(int32_t index, Judgement judge) {
    if (index < 0 || index >= std::ssize(judges_)) return;

    // The old judgement leaves its count before the new one enters, so a note judged again is
    // still counted once.
    const Judgement previous = std::exchange(judges_[index], judge);
    if (IsJudged(previous)) --judgeCounts_[Slot(previous)];
    if (IsJudged(judge)) ++judgeCounts_[Slot(judge)];
}

Judgement GameRecorder::StepScore::GetJudgement(int32_t index) const {
    return index >= 0 && index < std::ssize(judges_) ? judges_[index] : Judgement::None;
}

uint32_t GameRecorder::StepScore::GetJudgeCount(Judgement judge) const {
    return IsJudged(judge) ? judgeCounts_[Slot(judge)] : 0;
}

GameRecorder::GameRecorder()
    : scoreCalculator_(&DefaultScore), starLevels_(StarLevelsDefault.begin(), StarLevelsDefault.end()) {}

void GameRecorder::Open(Engine::Shared<GameContext> gameCtx, std::span<const double> accuracies,
                        std::span<const double> starLevels, ScoreCalculator scoreCalculator) {
    if (accuracies.empty()) accuracies = AccurariesDefault;
    if (starLevels.empty()) starLevels = StarLevelsDefault;
    // Checked before `Close`, so a refused call leaves the open game as it was. Weights beyond the
    // needed number are accepted and ignored.
    if (accuracies.size() < accuracies_.size()) throw Engine::RangeError("GAMERECORDER:TOO_FEW_ACCURACIES");

    Close();
    gameCtx_ = std::move(gameCtx);
    for (int32_t step = 0; step < gameCtx_->StepCount(); ++step) {
        const int32_t noteCount = gameCtx_->GetStepInfo(step)->AvailableNoteCount();
        stepScores_.emplace_back(noteCount);
        totalNoteCount_ += noteCount;
    }

    std::copy_n(accuracies.begin(), accuracies_.size(), accuracies_.begin());
    starLevels_ = std::vector(starLevels.begin(), starLevels.end());
    // A default stands in for an empty calculator, so `ApplyJudgement` can call it without a
    // check.
    scoreCalculator_ = scoreCalculator ? std::move(scoreCalculator) : ScoreCalculator(&DefaultScore);
}

void GameRecorder::Close() {
    gameCtx_ = nullptr;
    stepScores_.clear();
    totalNoteCount_ = 0;
}

void GameRecorder::Reset() {
    succeedBasicNote_ = succeedChainNote_ = succeedLongNote_ = 0;
    combo_ = maxCombo_ = 0;
    weightSum_ = accuracy_ = star_ = 0;
    for (StepScore& score : stepScores_) score.Clear();
}

// Meant to be called once for each note: a second call replaces the stored judgement, but adds to
// the score and accuracy again.
bool GameRecorder::ApplyJudgement(int32_t step, int32_t noteId, Judgement judge, EventType eventType, bool slidable) {
    SetJudgement(step, noteId, judge);
    if (judge == Judgement::None) return false;

    AddScore(step, scoreCalculator_(step, judge));
    ApplyAccuracy(judge, 1);

    if (judge == Judgement::Miss) {
        ClearCombo();
        return false;
    }
    AddSuccessNoteCount(eventType, slidable, 1);

    // The two lower tiers keep the combo alive without adding to it.
    return judge >= Judgement::Tier3 && AddCombo(1);
}

void GameRecorder::AddScore(int32_t step, double value) {
    if (HasStep(step)) stepScores_[step].AddBasicScore(value);
}

bool GameRecorder::AddCombo(uint32_t amount) {
    combo_ += amount;
    // Only a new record returns true. After a best run of 12, a new run returns false up to 12 and
    // true at 13.
    if (combo_ <= maxCombo_) return false;

    maxCombo_ = combo_;
    return true;
}

void GameRecorder::AddSuccessNoteCount(EventType eventType, bool slidable, uint32_t amount) {
    if (!GameContext::IsNote(eventType)) return;

    (eventType == EventType::LongNote ? succeedLongNote_ : succeedBasicNote_) += amount;
    if (slidable) succeedChainNote_ += amount;
}

void GameRecorder::SetJudgement(int32_t step, int32_t noteId, Judgement judge) {
    if (HasStep(step)) stepScores_[step].SetJudgement(noteId, judge);
}

void GameRecorder::ApplyAccuracy(Judgement judge, int32_t amount) {
    if (!IsJudged(judge)) return;

    weightSum_ += accuracies_[Slot(judge)] * amount;
    // The lower bound of 1 keeps a chart without notes from dividing by zero. One note of weight
    // 0.5 among 4 gives 0.125.
    accuracy_ = weightSum_ / std::max(1, totalNoteCount_);
    UpdateStar();
}

// Counts the levels reached, then adds the share of the way to the next. With the default levels
// an accuracy of 0.25 passes 0.1 and 0.2 and lies halfway to 0.3, which gives 2.5. Reaching a
// level exactly earns its star, and past the last level the value stays at the number of levels.
void GameRecorder::UpdateStar() {
    star_ = 0;
    double previous = 0;
    for (const double level : starLevels_) {
        if (accuracy_ < level) {
            star_ += (accuracy_ - previous) / (level - previous);
            return;
        }
        star_ += 1;
        previous = level;
    }
}

// Can differ from `ScoreReal`: two steps of 0.5 give 2 here and 1 there.
uint32_t GameRecorder::Score() const {
    uint32_t sum = 0;
    for (const StepScore& score : stepScores_) sum += score.BasicScoreU();
    return sum;
}

double GameRecorder::ScoreReal() const {
    double sum = 0;
    for (const StepScore& score : stepScores_) sum += score.BasicScoreReal();
    return sum;
}

uint32_t GameRecorder::StarCount() const {
    return Engine::ToInt<uint32_t>(star_);
}

// The pointer leads into the list of steps, so it must not be kept across `Open` or `Close`.
const GameRecorder::StepScore* GameRecorder::GetStepScore(int32_t step) const {
    return HasStep(step) ? &stepScores_[step] : nullptr;
}

Judgement GameRecorder::GetJudgement(int32_t step, int32_t noteId) const {
    return HasStep(step) ? stepScores_[step].GetJudgement(noteId) : Judgement::None;
}

uint32_t GameRecorder::GetJudgementCount(int32_t step, Judgement judge) const {
    return HasStep(step) ? stepScores_[step].GetJudgeCount(judge) : 0;
}

uint32_t GameRecorder::GetTotalJudgementCount(Judgement judge) const {
    uint32_t sum = 0;
    for (const StepScore& score : stepScores_) sum += score.GetJudgeCount(judge);
    return sum;
}

}  // namespace Program::View::Content::Ingame::Play

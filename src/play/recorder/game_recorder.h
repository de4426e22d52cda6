#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"
#include "play/play_types.h"

namespace Program::View::Content::Ingame::Play {

class GameContext;

/// The statistics of one play, fed with one final judgement for each note.
class GameRecorder {
public:
    /// The score that a note of a step adds with that judgement.
    using ScoreCalculator = Engine::Delegate<double(int32_t step, Judgement judge)>;

    /// By judgement.
    using Weights = std::array<double, JUDGEMENT_COUNT>;

    static constexpr Weights AccurariesDefault{0, 0.25, 0.5, 1, 1};
    static constexpr std::array StarLevelsDefault{0.1, 0.2, 0.3, 0.4, 0.5};

    class StepScore {
    public:
        explicit StepScore(int32_t noteCount) : judges_(noteCount, Judgement::None) {}

        void Clear();

        /// The score never falls below 0.
        void AddBasicScore(double amount);

        /// Rounded half up.
        uint32_t BasicScoreU() const;
        double BasicScoreReal() const { return basicScore_; }

        /// By note id. One out of range is ignored, and reads as `None`.
        void SetJudgement(int32_t index, Judgement judge);
        Judgement GetJudgement(int32_t index) const;
        uint32_t GetJudgeCount(Judgement judge) const;

    private:
        double basicScore_ = 0;
        std::vector<Judgement> judges_;
        std::array<uint32_t, JUDGEMENT_COUNT> judgeCounts_{};
    };

    GameRecorder();

    /// An empty argument takes its default. `accuracies` holds a weight for each judgement, and `starLevels` the
    /// accuracy that each star needs, ascending.
    void Open(Engine::Shared<GameContext> gameCtx, std::span<const double> accuracies = {},
              std::span<const double> starLevels = {}, ScoreCalculator scoreCalculator = {});
    void Close();
    void Reset();

    /// Records a note's final judgement. True when the maximum combo grew.
    bool ApplyJudgement(int32_t step, int32_t noteId, Judgement judge, EventType eventType, bool slidable);

    // The steps of ApplyJudgement.
    void AddScore(int32_t step, double value);
    bool AddCombo(uint32_t amount);
    void ClearCombo() { combo_ = 0; }
    void AddSuccessNoteCount(EventType eventType, bool slidable, uint32_t amount);
    void SetJudgement(int32_t step, int32_t noteId, Judgement judge);
    void ApplyAccuracy(Judgement judge, int32_t amount);

    /// The sum of the steps' scores, each rounded by itself.
    uint32_t Score() const;
    double ScoreReal() const;
    const ScoreCalculator& ScoreCalculatorCallback() const { return scoreCalculator_; }

    uint32_t Combo() const { return combo_; }
    uint32_t MaxCombo() const { return maxCombo_; }

    /// Notes that were not missed. A chain note also counts as the basic or long note that it is.
    uint32_t SucceedBasicNote() const { return succeedBasicNote_; }
    uint32_t SucceedChainNote() const { return succeedChainNote_; }
    uint32_t SucceedLongNote() const { return succeedLongNote_; }

    const Weights& Accuracies() const { return accuracies_; }

    /// 0 to 1, over all playable notes: those still to come count as 0.
    double Accuracy() const { return accuracy_; }

    const std::vector<double>& StarLevels() const { return starLevels_; }
    int32_t MaxStar() const { return static_cast<int32_t>(starLevels_.size()); }
    uint32_t StarCount() const;

    /// With the fraction of the way to the next star.
    double StarCountReal() const { return star_; }

    bool IsOpened() const { return gameCtx_ != nullptr; }
    const Engine::Shared<GameContext>& GetGameContext() const { return gameCtx_; }
    int32_t StepCount() const { return static_cast<int32_t>(stepScores_.size()); }
    int32_t StepLast() const { return StepCount() - 1; }
    int32_t GetTotalNoteCount() const { return totalNoteCount_; }

    // Out of range these give null, `None` and 0.
    const StepScore* GetStepScore(int32_t step) const;
    Judgement GetJudgement(int32_t step, int32_t noteId) const;
    uint32_t GetJudgementCount(int32_t step, Judgement judge) const;
    uint32_t GetTotalJudgementCount(Judgement judge) const;

private:
    bool HasStep(int32_t step) const { return step >= 0 && step < StepCount(); }
    void UpdateStar();

    Engine::Shared<GameContext> gameCtx_;
    std::vector<StepScore> stepScores_;
    int32_t totalNoteCount_ = 0;
    ScoreCalculator scoreCalculator_;

    uint32_t combo_ = 0, maxCombo_ = 0;
    uint32_t succeedBasicNote_ = 0, succeedChainNote_ = 0, succeedLongNote_ = 0;

    Weights accuracies_ = AccurariesDefault;

    /// Divided by the number of notes only once, so that nine of ten is 0.9 and earns its star.
    double weightSum_ = 0;
    double accuracy_ = 0;

    std::vector<double> starLevels_;
    double star_ = 0;
};

}  // namespace Program::View::Content::Ingame::Play

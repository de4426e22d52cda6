#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/domain/play_types.h"
#include "platform/runtime/math.h"

namespace Program::Model::Service::Content {

using Domain::Type::PatternType;

/// The tables that tune a play: the half of `Game` that never changes while it is open, and is read through it.
/// Times are seconds. A rate is a position along a lane, from 0 where a note appears to 1 at the judgement line.
class GameTuning {
public:
    /// The windows of one kind of note, from Tier1 to Tier4.
    class JudgeData {
    public:
        /// A window whose `front` and `rear` are both 0 is never given.
        struct Unit {
            double front = 0;    ///< How early a touch may come.
            double rear = 0;     ///< How late.
            double posRate = 0;  ///< How far from the lane's centre, in lane widths; -1 for anywhere.
        };

        void Add(double front, double rear, double posRate) { units_.push_back({front, rear, posRate}); }
        int Count() const { return static_cast<int>(units_.size()); }
        /// Throws out of range.
        const Unit& Get(int index) const;

        auto begin() const { return units_.begin(); }
        auto end() const { return units_.end(); }

    private:
        std::vector<Unit> units_;
    };

    /// The steps among which the player chooses a timing offset.
    struct SyncData {
        int minStep = 0, maxStep = 0;
        double unit = 0;  ///< Seconds a step.

        int NumOfSteps() const { return maxStep + std::abs(minStep); }
    };

    /// From Miss to Tier4.
    template <class T>
    using ByJudgement = std::array<T, 5>;

    /// The accuracy that each star needs, from the first to the fifth.
    using StarLevel = std::array<double, 5>;

    struct Tables;  // game_state.h

    // Scoring.

    /// What a whole play scores if every note gets that judgement.
    static const ByJudgement<uint32_t>& ScoreBalances();
    /// In percent of a full gauge, for the sequencer types A, B and C.
    static const std::array<ByJudgement<double>, 3>& LifeBalances();
    static const ByJudgement<double>& Accuracies();

    static const StarLevel& GetStarLevel(PatternType type);
    /// 0..5, for an accuracy of 0..1.
    static int64_t GetStar(PatternType type, double judgeRate);
    static bool HasStar1(PatternType type, double judgeRate) { return judgeRate >= GetStarLevel(type)[0]; }
    static bool HasStar2(PatternType type, double judgeRate) { return judgeRate >= GetStarLevel(type)[1]; }
    static bool HasStar3(PatternType type, double judgeRate) { return judgeRate >= GetStarLevel(type)[2]; }
    static bool HasStar4(PatternType type, double judgeRate) { return judgeRate >= GetStarLevel(type)[3]; }
    static bool HasStar5(PatternType type, double judgeRate) { return judgeRate >= GetStarLevel(type)[4]; }

    /// The share of the basic score that each level with the composer adds.
    static double ComposerStatBonusRate();
    /// What the composer's details show for each level.
    static double ComposerStatViewBonusScoreRate();
    static double ComposerStatViewBonusGoldRate();

    // Judgement windows: type 1 for Normal, 2 for Hard and Master, 3 for Easy.

    static const JudgeData& JudgementBasicType1();
    static const JudgeData& JudgementBasicType2();
    static const JudgeData& JudgementBasicType3();
    static const JudgeData& JudgementChainType1();
    static const JudgeData& JudgementChainType2();
    static const JudgeData& JudgementChainType3();
    static const JudgeData& JudgementLongType1();
    static const JudgeData& JudgementLongType2();
    static const JudgeData& JudgementLongType3();
    static const JudgeData& JudgementLongChainType1();
    static const JudgeData& JudgementLongChainType2();
    static const JudgeData& JudgementLongChainType3();

    // Notes.

    /// How long a note falls, at the speeds 1 to 5.
    static const std::array<double, 5>& NoteDropTimes();
    static double NoteAvailableRate() { return 0.75; }
    static double NoteDisappearRate() { return 1.5; }
    static double TouchableNoteStartRate() { return 0.75; }
    static double TouchableNoteEndRate() { return 1.5; }

    /// The areas within which a touch aims at a note.
    static Engine::Vec2 TouchableNoteSize() { return {300, 225}; }
    static Engine::Vec2 TouchableLongNoteSize() { return {270, 150}; }

    static double LongTouchSafeDistance() { return 0.3; }
    static double LongSucceedDuration() { return 0.667; }
    static double LongTier1Duration() { return 0.5; }

    // What follows a miss.

    /// The life below which the danger effect shows.
    static double DangerRate();
    /// The least time between two miss sounds.
    static double MissSfxWait();
    /// The music falls to this volume, stays there for the delay, and rises again.
    static double MusicStutterVolume();
    static double MusicStutterDownTime();
    static double MusicStutterUpDelay();
    static double MusicStutterUpTime();

    // Keeping the chart with the audio.

    /// The low, the high and the highest threshold.
    static const std::array<double, 3>& AudioSyncDeltaTime();
    static int AudioSyncPriorityResetCount();
    static int AudioSyncMissingLimit();
    static double AudioSyncRelax();
    static int AudioSyncRelaxCount();
    static double MedleyCrossfadeTiming();

    // The player's timing offsets.

    static const SyncData& TouchSyncData();
    static const SyncData& MusicSyncData();
    static int TouchSyncCondSuccessfullyCount();
    static double TouchSyncCondLimitDistance();

    /// The steps that are added to the player's choice: those for unstable devices.
    static int TouchSyncDefaultOption();
    static int MusicSyncDefaultOption();
    static double TouchSyncDefaultOptionStable();
    static double TouchSyncDefaultOptionUnstable();
    static double MusicSyncDefaultOptionStable();
    static double MusicSyncDefaultOptionUnstable();

    /// The offset that a chosen step comes to.
    static double CalcTouchSyncValue(int option);
    static double CalcMusicSyncValue(int option);

    // Opening a play.

    static int OptimizeNumOfCallGC();
    static uint64_t OptimizeWaitMs();
};

}  // namespace Program::Model::Service::Content

/*
 * Supplies the numbers that a play is judged, scored and timed by. Some are constants compiled in
 * here; the others come from the configuration, which Tables::Read copies once into Game's
 * singleton, so later changes to it have no effect on them. Getters for configured values
 * therefore need the singleton to exist, while those for constants do not. The sync methods also
 * do arithmetic, turning a player's step into seconds.
 */
#include "content/game/game_tuning.h"

#include <algorithm>

#include "content/game/game_state.h"
#include "content/settings/config.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Content {

using JudgeData = GameTuning::JudgeData;

namespace {

constexpr double ANYWHERE = -1;
constexpr double SECONDS_PER_MS = 0.001;

// Like the other per-judgement tables, this is indexed by the number of the JudgementType, so the
// order of the entries must follow that enumeration.
constexpr GameTuning::ByJudgement<uint32_t> SCORE_BALANCES{0, 0, 42'000, 333'000, 1'000'000};
constexpr GameTuning::ByJudgement<double> ACCURACIES{0, 0.25, 0.5, 0.75, 1};

constexpr std::array<GameTuning::ByJudgement<double>, 3> LIFE_BALANCES{{
    {-5, 0, 0.1, 0.2, 0.3},
    {-15, 0, 0.1, 0.2, 0.3},
    {-5, 0, 0.1, 0.2, 0.3},
}};

// GetStar counts how many of these a rate reaches, so each entry is the rate needed for one more
// star.
constexpr GameTuning::StarLevel EASY_AND_NORMAL_STARS{0.5, 0.6, 0.7, 0.8, 0.9};
constexpr GameTuning::StarLevel HARD_AND_MASTER_STARS{0.2, 0.51, 0.73, 0.93, 0.96};

// Game::Speed takes its upper limit from the length of this table, and its speeds start at 1 and
// not at 0.
constexpr std::array<double, 5> NOTE_DROP_TIMES{4.3, 3.0, 2.3, 1.5, 1.0};

// Units keep the order of the list, and that order is the index which JudgeData::Get takes.
JudgeData Windows(std::initializer_list<JudgeData::Unit> units) {
    JudgeData windows;
    for (const auto& unit : units) windows.Add(unit.front, unit.rear, unit.posRate);
    return windows;
}

const JudgeData& WideWindows() {
    // Built on the first call and then kept for the rest of the program, so callers may hold on to
    // the reference.
    static const JudgeData windows =
        Windows({{0.45, 0.2, ANYWHERE}, {0.18, 0.18, ANYWHERE}, {0.15, 0.15, ANYWHERE}, {0.065, 0.065, 1.6}});
    return windows;
}

const JudgeData& NarrowWindows() {
    // Differs from the wide set in the second and third windows, 0.13 and 0.09 against 0.18 and
    // 0.15, and in the last posRate, 1.5 against 1.6.
    static const JudgeData windows =
        Windows({{0.45, 0.2, ANYWHERE}, {0.13, 0.13, ANYWHERE}, {0.09, 0.09, ANYWHERE}, {0.065, 0.065, 1.5}});
    return windows;
}

/// A chain note gets the best judgement or none.
const JudgeData& ChainWindows() {
    // The first three windows have no width, which leaves only the last one to be hit.
    static const JudgeData windows =
        Windows({{0, 0, ANYWHERE}, {0, 0, ANYWHERE}, {0, 0, ANYWHERE}, {0.1, 0.25, ANYWHERE}});
    return windows;
}

GameTuning::Tables::Offset ReadOffset(int64_t stableId, int64_t unstableId) {
    // The limits and the unit have the same ids in every call, so touch and music share one range
    // and differ only in their defaults. The lower limit is configured as a positive number: 20
    // becomes -20. A unit of 10 ms becomes 0.01 seconds.
    return {.range = {.minStep = -Config::GetInteger(1556002, 20),
                      .maxStep = Config::GetInteger(1556001, 20),
                      .unit = Config::GetInteger(1026001, 10) * SECONDS_PER_MS},
            .defaultStable = Config::GetInteger(stableId, 0),
            .defaultUnstable = Config::GetInteger(unstableId, 5)};
}

// Must not be used from Tables::Read, which runs while this singleton is still being constructed.
const GameTuning::Tables& Configured() {
    return Game::Singleton().tables;
}

}  // namespace

GameTuning::Tables GameTuning::Tables::Read() {
    // How well audio keeps time depends on the devices that a store serves.
    constexpr bool CHANNEL_FIRST = false;

    // Designated initializers must keep the order in which Tables declares its members. A negative
    // wait is raised to 0 before the cast, since -1 would become an enormous unsigned number of
    // milliseconds.
    return {
        .dangerRate = Config::GetDouble(1006000, 0.334),
        .missSfxWait = Config::GetDouble(1007000, 5),
        .musicStutterVol = Config::GetDouble(1008000, 0.1),
        .musicStutterDown = Config::GetDouble(1008001, 0.1),
        .musicStutterUpDelay = Config::GetDouble(1008002, 0.5),
        .musicStutterUp = Config::GetDouble(1008003, 0.4),

        .audioSyncDeltaTime = {Config::GetDouble(1011000, 0.05, CHANNEL_FIRST),
                               Config::GetDouble(1011001, 0.03, CHANNEL_FIRST),
                               Config::GetDouble(1011002, 0.02, CHANNEL_FIRST)},
        .audioSyncPriorityResetCount = Config::GetInteger(1011003, 10, CHANNEL_FIRST),
        .audioSyncMissingLimit = Config::GetInteger(1011004, 20, CHANNEL_FIRST),
        .audioSyncRelax = Config::GetDouble(1011005, 0.005, CHANNEL_FIRST),
        .audioSyncRelaxCount = Config::GetInteger(1011006, 20, CHANNEL_FIRST),
        .medleyCrossfadeTiming = Config::GetDouble(1050000, 0.2),

        .composerStatBonusRate = Config::GetDouble(1000011, 0.01),
        .composerStatViewBonusScoreRate = Config::GetDouble(1000013, 0.1),
        .composerStatViewBonusGoldRate = Config::GetDouble(1000014, 1),

        .touchSync = ReadOffset(1026100, 1026101),
        .musicSync = ReadOffset(1027100, 1027101),
        .touchSyncCondSuccessfullyCount = Config::GetInteger(1026200, 3),
        .touchSyncCondLimitDistance = Config::GetDouble(1026201, 0.5),

        .optimizeNumOfCallGC = Config::GetInteger(2000101, 5),
        .optimizeWaitMs = static_cast<uint64_t>(std::max(0, Config::GetInteger(2000102, 1000))),
    };
}

const JudgeData::Unit& JudgeData::Get(int index) const {
    // Four windows make 0 to 3 valid; anything else throws instead of reading past the units.
    if (index < 0 || index >= Count()) throw Engine::RangeError(Engine::Format("no judgement window {0}", index));
    return units_[index];
}

const GameTuning::ByJudgement<uint32_t>& GameTuning::ScoreBalances() {
    return SCORE_BALANCES;
}

const std::array<GameTuning::ByJudgement<double>, 3>& GameTuning::LifeBalances() {
    return LIFE_BALANCES;
}

const GameTuning::ByJudgement<double>& GameTuning::Accuracies() {
    return ACCURACIES;
}

const GameTuning::StarLevel& GameTuning::GetStarLevel(PatternType type) {
    // A type other than Hard or Master, even an unknown one, gets the thresholds of the easier
    // patterns.
    return type == PatternType::Hard || type == PatternType::Master ? HARD_AND_MASTER_STARS : EASY_AND_NORMAL_STARS;
}

// Reaching a threshold exactly is enough. A rate of 0.95 passes four thresholds on Master and all
// five on Normal, and a rate below the first one gives 0 stars.
int64_t GameTuning::GetStar(PatternType type, double judgeRate) {
    return std::ranges::count_if(GetStarLevel(type), [judgeRate](double needed) { return judgeRate >= needed; });
}

double GameTuning::ComposerStatBonusRate() {
    return Configured().composerStatBonusRate;
}

double GameTuning::ComposerStatViewBonusScoreRate() {
    return Configured().composerStatViewBonusScoreRate;
}

double GameTuning::ComposerStatViewBonusGoldRate() {
    return Configured().composerStatViewBonusGoldRate;
}

// Types 1 and 3 return the same object, and the long notes of these types use it too, so a change
// to the wide windows reaches all four.
const JudgeData& GameTuning::JudgementBasicType1() {
    return WideWindows();
}

const JudgeData& GameTuning::JudgementBasicType2() {
    return NarrowWindows();
}

const JudgeData& GameTuning::JudgementBasicType3() {
    return WideWindows();
}

// All six chain getters, those for long chains included, return one shared set.
const JudgeData& GameTuning::JudgementChainType1() {
    return ChainWindows();
}

const JudgeData& GameTuning::JudgementChainType2() {
    return ChainWindows();
}

const JudgeData& GameTuning::JudgementChainType3() {
    return ChainWindows();
}

const JudgeData& GameTuning::JudgementLongType1() {
    return WideWindows();
}

const JudgeData& GameTuning::JudgementLongType2() {
    return NarrowWindows();
}

const JudgeData& GameTuning::JudgementLongType3() {
    return WideWindows();
}

const JudgeData& GameTuning::JudgementLongChainType1() {
    return ChainWindows();
}

const JudgeData& GameTuning::JudgementLongChainType2() {
    return ChainWindows();
}

const JudgeData& GameTuning::JudgementLongChainType3() {
    return ChainWindows();
}

const std::array<double, 5>& GameTuning::NoteDropTimes() {
    return NOTE_DROP_TIMES;
}

double GameTuning::DangerRate() {
    return Configured().dangerRate;
}

double GameTuning::MissSfxWait() {
    return Configured().missSfxWait;
}

double GameTuning::MusicStutterVolume() {
    return Configured().musicStutterVol;
}

double GameTuning::MusicStutterDownTime() {
    return Configured().musicStutterDown;
}

double GameTuning::MusicStutterUpDelay() {
    return Configured().musicStutterUpDelay;
}

double GameTuning::MusicStutterUpTime() {
    return Configured().musicStutterUp;
}

const std::array<double, 3>& GameTuning::AudioSyncDeltaTime() {
    return Configured().audioSyncDeltaTime;
}

int GameTuning::AudioSyncPriorityResetCount() {
    return Configured().audioSyncPriorityResetCount;
}

int GameTuning::AudioSyncMissingLimit() {
    return Configured().audioSyncMissingLimit;
}

double GameTuning::AudioSyncRelax() {
    return Configured().audioSyncRelax;
}

int GameTuning::AudioSyncRelaxCount() {
    return Configured().audioSyncRelaxCount;
}

double GameTuning::MedleyCrossfadeTiming() {
    return Configured().medleyCrossfadeTiming;
}

const GameTuning::SyncData& GameTuning::TouchSyncData() {
    return Configured().touchSync.range;
}

// This is the unstable default, the same one that CalcTouchSyncValue adds.
int GameTuning::TouchSyncDefaultOption() {
    return Configured().touchSync.defaultUnstable;
}

// A number of steps, not seconds, although it is returned as a double.
double GameTuning::TouchSyncDefaultOptionStable() {
    return Configured().touchSync.defaultStable;
}

double GameTuning::TouchSyncDefaultOptionUnstable() {
    return Configured().touchSync.defaultUnstable;
}

double GameTuning::CalcTouchSyncValue(int option) {
    // The option counts from the unstable default. With a default of 5 and a unit of 0.01, option
    // 0 gives 0.05 seconds, option 3 gives 0.08 and option -5 gives 0.
    return TouchSyncData().unit * (option + TouchSyncDefaultOptionUnstable());
}

const GameTuning::SyncData& GameTuning::MusicSyncData() {
    return Configured().musicSync.range;
}

int GameTuning::MusicSyncDefaultOption() {
    return Configured().musicSync.defaultUnstable;
}

double GameTuning::MusicSyncDefaultOptionStable() {
    return Configured().musicSync.defaultStable;
}

double GameTuning::MusicSyncDefaultOptionUnstable() {
    return Configured().musicSync.defaultUnstable;
}

double GameTuning::CalcMusicSyncValue(int option) {
    // Works like the touch value but with the default configured for music, so the same option can
    // give different seconds in the two.
    return MusicSyncData().unit * (option + MusicSyncDefaultOptionUnstable());
}

int GameTuning::TouchSyncCondSuccessfullyCount() {
    return Configured().touchSyncCondSuccessfullyCount;
}

double GameTuning::TouchSyncCondLimitDistance() {
    return Configured().touchSyncCondLimitDistance;
}

int GameTuning::OptimizeNumOfCallGC() {
    return Configured().optimizeNumOfCallGC;
}

uint64_t GameTuning::OptimizeWaitMs() {
    return Configured().optimizeWaitMs;
}

}  // namespace Program::Model::Service::Content

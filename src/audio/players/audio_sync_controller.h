#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vrin::Wrapper {

/// Keeps a play in step with a master time by seeking it once the two have been apart for long enough.
///
/// Jitter is tolerated: a drift must last over many checks in a row. After a seek the tolerance tightens to the
/// smallest drift corrected so far, and loosens again slowly. Times are seconds; counts are checks.
class AudioSyncController {
public:
    /// Above Low, the tolerance is stricter until the play has been in step for a while.
    enum class Priority { Low, High, Highest };

    /// One seek.
    struct History {
        float manualTime, audioTime, deltaTime, add, seek;

        std::string ToString() const;
    };

    /// One check. True when the play was out of step, sought or not; `force` seeks without waiting.
    bool Update(int32_t playId, float manualTime, bool force);

    void SetPriority(Priority priority);
    void SetDefaultPriority() { SetPriority(Priority::Low); }
    /// Forgets all that was learnt from the last play.
    void Clear();
    void ClearMissingCount() { syncMissingCount_ = 0; }
    void ClearLastMinimumDeltaTime();
    void ClearHistory();

    Priority CurrentPriority() const { return priority_; }
    int32_t SyncMissingCount() const { return syncMissingCount_; }
    int32_t DefaultPriorityCheckCount() const { return defaultPriorityCheckCount_; }

    bool UseHistory() const { return history_.has_value(); }
    void SetUseHistory(bool use);
    /// Null while history is off.
    const std::vector<History>* GetHistory() const { return history_ ? &*history_ : nullptr; }

    // Tuning

    bool IsHighLatency() const { return isHighLatency_; }
    void SetIsHighLatency(bool value) { isHighLatency_ = value; }
    float CheckTimeLow() const { return checkTimeLow_; }
    void SetCheckTimeLow(float value) { checkTimeLow_ = value; }
    float CheckTimeHigh() const { return checkTimeHigh_; }
    void SetCheckTimeHigh(float value) { checkTimeHigh_ = value; }
    float CheckTimeHighest() const { return checkTimeHighest_; }
    void SetCheckTimeHighest(float value) { checkTimeHighest_ = value; }
    int32_t SyncMissingLimit() const { return syncMissingLimit_; }
    void SetSyncMissingLimit(int32_t value) { syncMissingLimit_ = value; }
    float Relax() const { return relax_; }
    void SetRelax(float value) { relax_ = value; }
    int32_t RelaxLimit() const { return relaxLimit_; }
    void SetRelaxLimit(int32_t value) { relaxLimit_ = value; }
    int32_t DefaultPriorityCheckLimit() const { return defaultPriorityCheckLimit_; }
    void SetDefaultPriorityCheckLimit(int32_t value) { defaultPriorityCheckLimit_ = value; }

    // The steps of a check

    static bool IsPlaying(int32_t playId);
    float GetCheckTime(Priority priority) const;
    /// The drift, or 0 when it is below the lesser of `checkTime` and the smallest drift corrected so far.
    float GetDeltaTime(float manualTime, float audioTime, float checkTime) const;
    /// Counts a check that was out of step; true when it is time to seek.
    bool CheckMissingCount(bool force);
    void DoSync(int32_t playId, float manualTime, float audioTime, float deltaTime);
    void CheckLastMinimumDeltaTime(float deltaTime);
    void ClearDefaultPriorityChecker() { defaultPriorityCheckCount_ = 0; }
    /// Counts a check that was in step towards falling back to Low.
    void CheckDefaultPriority();
    static float GetAbsDelta(float a, float b) { return std::abs(a - b); }
    static float GetMin(float a, float b) { return a < b ? a : b; }

private:
    static constexpr float NoDriftYet = 99999;

    bool isHighLatency_ = false;  ///< A seek forward overshoots by half the drift.
    float checkTimeLow_ = 0.0334F, checkTimeHigh_ = 0.02F, checkTimeHighest_ = 0.01F;
    int32_t syncMissingLimit_ = 20, syncMissingCount_ = 0;

    float lastMinimumDeltaTime_ = NoDriftYet;
    int32_t lastMinimumDeltaTimeTryCount_ = 0;  ///< Seeks of a larger drift since it was last loosened.
    float relax_ = 0.005F;
    int32_t relaxLimit_ = 3;

    Priority priority_ = Priority::Low;
    int32_t defaultPriorityCheckLimit_ = 10, defaultPriorityCheckCount_ = 0;

    std::optional<std::vector<History>> history_;
};

}  // namespace Vrin::Wrapper

#pragma once

#include <memory>
#include <string>

namespace Ext {

/// The progress of a loading sequence that is cut into sub-ranges, each step reporting its own fraction.
class SubProgress {
public:
    /// Holds the shown progress back, so that a loading bar takes a least time.
    class ILimitTimer {
    public:
        virtual ~ILimitTimer() = default;

        /// A running clock, in seconds.
        virtual float CurrentTime() const = 0;
        /// The seconds that the whole progress must at least take.
        virtual float ManualTime() const = 0;
    };

    SubProgress() = default;
    explicit SubProgress(std::shared_ptr<ILimitTimer> limit);

    /// Capped by the limit timer.
    float Progress() const;
    operator float() const { return Progress(); }

    bool UseLimitTimer() const { return limit_ != nullptr; }
    const std::shared_ptr<ILimitTimer>& GetLimitTimer() const { return limit_; }
    /// The share of the least time that has passed, not clamped; 1 without a timer or a least time.
    float LimitProgress() const;

    float ProgressBegin() const { return progressBegin_; }
    float ProgressEnd() const { return progressEnd_; }
    float SubDelta() const { return progressEnd_ - progressBegin_; }

    /// Completes the current sub-range and opens the next, up to `end`.
    SubProgress& SetDestination(float end);
    /// Reports a fraction of the current sub-range. The progress never falls.
    SubProgress& SetSubProgress(float t);

    float GetSubProgress() const { return ShareOfRange(progress_); }
    float GetLimitSubProgress() const { return ShareOfRange(LimitProgress()); }
    bool IsDoneSubProgress() const { return Progress() == progressEnd_; }

    /// The limit timer keeps counting.
    void Clear();
    std::string ToString() const;

private:
    float ShareOfRange(float progress) const;

    float progress_ = 0, progressBegin_ = 0, progressEnd_ = 0;
    std::shared_ptr<ILimitTimer> limit_;
    float limitStartTime_ = 0;
};

}  // namespace Ext

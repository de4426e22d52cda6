#pragma once

#include "foundation/time/timer.h"

namespace Ext {

/// A timer that is played, stopped, and paused for up to 64 independent reasons. It starts stopped.
class DynamicTimer : public Timer {
public:
    using Timer::Timer;

    bool Playing() const { return play_; }
    bool Paused() const { return pauseStatus_ != 0; }

    /// Starts a stopped timer with its offset as the delta.
    void Play();
    void Stop();

    /// Sets or clears the reason `stateIndex` (0 to 63; any other is ignored). The delta is not frozen meanwhile: the
    /// paused span is taken out of it when the last reason is cleared.
    void SetPause(bool value, int stateIndex = 0);

    /// These two move from the readings of the last update, and do nothing without a duration.
    void SetProgress(double value);
    void SetRemainMs(int64_t value);
    void SetDeltaTime(int64_t value);

    std::string ToString() const override;

protected:
    int64_t OnCalculateDeltaMs() const override { return play_ ? GetTimeMs() - fromMs_ : 0; }

private:
    int64_t fromMs_ = 0;
    bool play_ = false;
    uint64_t pauseStatus_ = 0;
    int64_t pausedMs_ = 0;
};

}  // namespace Ext

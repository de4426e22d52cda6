#pragma once

#include "native/brevant/chart.h"

namespace Brevant::Library {

/// What stands behind a player handle: a position on a chart that follows the monotonic clock while it plays.
class ChartClock {
public:
    ChartClock(const Chart& chart, double tick);

    const API::Player& Record() const { return record_; }

    void Seek(double tick);
    void SetState(uint32_t state);
    void SetSpeed(double speed);
    void Update();

private:
    void MoveTo(double tick, double time);
    void Anchor(uint64_t now);

    const Chart& chart_;
    API::Player record_{};

    // The position is measured from the last start or seek, so rounding does not add up from update to update.
    uint64_t anchorMicroseconds_ = 0;
    double anchorTime_ = 0;
};

}  // namespace Brevant::Library

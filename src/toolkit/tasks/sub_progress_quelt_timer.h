#pragma once

#include "foundation/time/sub_progress.h"
#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D {

/// Caps a loading progress by real time, whatever the time scale.
class SubProgressQueltTimer : public SubProgress::ILimitTimer {
public:
    float CurrentTime() const override { return Engine::Time::RealNow(); }

    float ManualTime() const override { return manualTime_; }
    void SetManualTime(float seconds) { manualTime_ = seconds; }

private:
    float manualTime_ = 1;
};

}  // namespace Ext::Quelt3D

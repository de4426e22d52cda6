#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/tasks/progress_timer.h"

namespace Ext::Quelt3D {

/// Reports each play of its timers: 0 at once, then late in every frame up to the first 1. It takes over their OnPlay.
class ProgressTimeController : public ManagedComponent {
public:
    // Set by the scene.
    std::vector<Engine::Ref<ProgressTimer>> timers;

    /// For scenes: adds a timer of that many seconds to this node, as the next of `timers`.
    ProgressTimer& AddTimer(float duration);

    /// Called with a timer's index and its progress.
    Engine::Listeners<int, float>& TimeListener() { return onTimeListener_; }

    const std::vector<Engine::Ref<ProgressTimer>>& GetTimers() const { return timers; }
    /// Whether each timer is being reported.
    std::vector<bool>& GetStates();

protected:
    void WhenCreated() override;
    void LateEachFrame() override;

private:
    void BeginReporting(int index);

    std::vector<bool> timerStates_;
    Engine::Listeners<int, float> onTimeListener_;
};

}  // namespace Ext::Quelt3D

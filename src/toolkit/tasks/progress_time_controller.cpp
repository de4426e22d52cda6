#include "toolkit/tasks/progress_time_controller.h"

#include "toolkit/components/entry_at.h"

namespace Ext::Quelt3D {

ProgressTimer& ProgressTimeController::AddTimer(float duration) {
    auto& timer = GetNode().Add<ProgressTimer>();
    timer.duration = duration;
    timers.push_back(timer);
    return timer;
}

std::vector<bool>& ProgressTimeController::GetStates() {
    timerStates_.resize(timers.size());
    return timerStates_;
}

void ProgressTimeController::WhenCreated() {
    for (int i = 0; i < CountOf(timers); ++i) {
        if (timers[i]) timers[i]->SetOnPlay({this, [this, i] { BeginReporting(i); }});
    }
}

void ProgressTimeController::BeginReporting(int index) {
    GetStates().at(index) = true;
    onTimeListener_(index, 0);
}

void ProgressTimeController::LateEachFrame() {
    for (int i = 0; i < CountOf(timers); ++i) {
        if (!GetStates()[i] || !timers[i]) continue;

        // Cleared before the report, so that a listener can play the timer again.
        const float progress = timers[i]->Progress();
        if (progress >= 1) timerStates_[i] = false;
        onTimeListener_(i, progress);
    }
}

}  // namespace Ext::Quelt3D

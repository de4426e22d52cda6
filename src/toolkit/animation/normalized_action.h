#pragma once

#include <vector>

#include "toolkit/animation/interpolator.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Timed transitions of one value. It does nothing by itself: its owner polls CurrentValue.
class NormalizedAction : public ManagedComponent {
public:
    /// One kind of transition.
    struct State {
        float totalTime = 0;  ///< Seconds.
        Interpolator interpolator = {};

        /// Eased, so it may leave 0..1.
        float GetProgress(float startTime, float currentTime) const;
    };

    // Set by the scene.
    std::vector<State> status;

    const std::vector<State>& Statuses() const { return status; }
    int Count() const { return static_cast<int>(status.size()); }
    /// Null outside the list.
    const State* Item(int index) const { return index >= 0 && index < Count() ? &status[index] : nullptr; }

    /// -1 while no transition runs.
    int CurrentIndex() const { return currentIndex_; }
    void SetCurrentIndex(int index) { currentIndex_ = index; }
    const State* CurrentState() const { return Item(currentIndex_); }

    /// The target. Setting it jumps there.
    float Value() const { return value_; }
    void SetValue(float value);

    /// Moves on from the value shown now. An index outside the list jumps.
    void Play(int stateIndex, float value);
    void Stop() { currentIndex_ = -1; }

    /// 1 while no transition runs.
    float Progress() const;
    float CurrentValue() const;
    bool IsPlaying() const { return Progress() < 1; }
    float TimeLength() const { return CurrentState() ? CurrentState()->totalTime : 0; }
    float StartTime() const { return startTime_; }

    /// Seconds; in place of the frame time while it is set.
    const Engine::Delegate<float()>& CustomTimer() const { return customTimer_; }
    void SetCustomTimer(Engine::Delegate<float()> timer) { customTimer_ = std::move(timer); }
    float CurrentTime() const;

private:
    int currentIndex_ = -1;
    float value_ = 1;
    float startValue_ = 0;
    Engine::Delegate<float()> customTimer_;
    float startTime_ = 0;
};

}  // namespace Ext::Quelt3D::UI

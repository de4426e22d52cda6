#pragma once

#include "toolkit/animation/interpolator.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// Moves an element from the anchored position of one rectangle to that of another, after a delay. It starts by
/// itself, and ends when the eased fraction reaches 1.
class MoveAnimator : public ManagedUIComponent {
public:
    // Set by the scene.
    float duration = 0, delay = 0;  ///< Seconds.
    Engine::Ref<Engine::RectTransform> obj, source, destination;
    Interpolator interpolator;

    Engine::Action PlayEndHandler;  ///< Called once, then cleared.

    float TotalTime() const { return duration + delay; }

    bool IsPlaying() const { return isPlaying_; }
    /// It refuses to play without its three rectangles.
    void SetIsPlaying(bool playing) { isPlaying_ = playing && obj && source && destination; }

    /// One frame's step.
    void UpdatePositions();
    /// Back to the source and to time 0.
    void ResetPositions();

    static float Linear(float t, float p1, float p2) { return p1 + (p2 - p1) * t; }

protected:
    void EachFrame() override;

private:
    bool isPlaying_ = true;
    float currentTime_ = 0;
};

}  // namespace Ext::Quelt3D::UI

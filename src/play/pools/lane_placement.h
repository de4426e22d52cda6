#pragma once

#include "platform/runtime/ref.h"
#include "play/perspective/perspective2d_settings.h"

namespace Engine {
class RectTransform;
}

namespace Program::View::Content::Ingame::Play::Pool {

using Perspective2d::Perspective2dSettings;

/// Puts an element on its lane at a depth, and scales it by that depth times `scale`.
void PlaceOnLane(Engine::RectTransform& element, const Perspective2dSettings& lanes, int32_t lane, float depth,
                 float scale = 1);

/// What the pools of falling things share: the lanes, and the depths between which their elements are drawn.
class LanePlacement {
public:
    // Set by the scene.
    Engine::Ref<Perspective2dSettings> perspective2d;
    float posMin = 0, posMax = 1.3f;
    float posMaxScale = 1;  ///< Stretches `posMax` for faster speeds.

    const Engine::Ref<Perspective2dSettings>& GetPerspective2d() const { return perspective2d; }
    float PosMin() const { return posMin; }
    void SetPosMin(float depth) { posMin = depth; }
    float PosMax() const { return posMax; }
    void SetPosMax(float depth) { posMax = depth; }
    float PosMaxScale() const { return posMaxScale; }
    void SetPosMaxScale(float scale) { posMaxScale = scale; }

protected:
    float ClampDepth(float depth) const { return Engine::Clamp(depth, posMin, posMax * posMaxScale); }
};

}  // namespace Program::View::Content::Ingame::Play::Pool

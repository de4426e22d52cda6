#pragma once

#include "play/pools/lane_placement.h"
#include "toolkit/animation/interpolator.h"
#include "toolkit/pools/graphic_pool.h"

namespace Ext::Quelt3D::UI {
class SpritesComponent;
}

namespace Program::View::Content::Ingame::Play::Pool {

/// The flash that runs up a lane when it is struck. It returns itself to its pool.
class PressbeamFxCache : public Ext::Quelt3D::UI::Pool::GraphicCache {
public:
    void Play(Engine::Ref<Perspective2dSettings> settings, int32_t lane);
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(perspective2d_); }

    /// Shows it at a progress from 0 to 1.
    void Sample(const Perspective2dSettings& settings, int32_t lane, float progress);

protected:
    void EachFrame() override { Advance(); }

private:
    void Advance();

    float startTime_ = 0;
    Engine::Ref<Perspective2dSettings> perspective2d_;  ///< Only while it plays.
    int32_t trackIndex_ = 0;
};

class PressbeamFxPool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::GraphicPool, PressbeamFxCache> {
public:
    // Set by the scene.
    Engine::Ref<Ext::Quelt3D::UI::SpritesComponent> sprites;
    float startPos = 1, endPos = 0;  ///< Depths.
    float startAlpha = 1, endAlpha = 0;
    float scale = 1;
    float animTime = 1;  ///< Seconds.
    Ext::Quelt3D::Interpolator interpolatorPos, interpolatorColor;
    Engine::Ref<Perspective2dSettings> perspective2d;

    /// Starts the next free flash, if there is one.
    void Play(int32_t lane);

    float InterpolatePos(float t) const { return interpolatorPos.Interpolate(t); }
    float InterpolateColor(float t) const { return interpolatorColor.Interpolate(t); }

    const Engine::Ref<Ext::Quelt3D::UI::SpritesComponent>& Sprites() const { return sprites; }
    float StartPos() const { return startPos; }
    float EndPos() const { return endPos; }
    float StartAlpha() const { return startAlpha; }
    float EndAlpha() const { return endAlpha; }
    float Scale() const { return scale; }
    float AnimTime() const { return animTime; }
    const Engine::Ref<Perspective2dSettings>& GetPerspective2d() const { return perspective2d; }

protected:
    void OnSetup() override;
};

}  // namespace Program::View::Content::Ingame::Play::Pool

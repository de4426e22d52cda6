#pragma once

#include "toolkit/sprites/gauge_frames.h"
#include "toolkit/sprites/sprites_component.h"

namespace Ext::Quelt3D::UI {

/// A sprite list that plays its sprites on a gauge.
class SpriteAnimatedGauge : public SpritesComponent, public GaugeFrames {
public:
    // Set by the scene.
    bool enablePixelOffset = false;
    Engine::Rect pixelOffset;  ///< For every sprite.

    bool EnablePixelOffset() const { return enablePixelOffset; }
    /// Takes effect at the next ResetPixelOffset.
    void SetEnablePixelOffset(bool value) { enablePixelOffset = value; }

    Engine::Rect PixelOffset() const { return pixelOffset; }
    void SetPixelOffset(Engine::Rect offset) {
        if (std::exchange(pixelOffset, offset) != offset) ResetPixelOffset();
    }

    bool UsePixelOffset() const override { return enablePixelOffset; }
    Engine::Rect GetPixelOffset(int) const override { return pixelOffset; }

    /// -1 stands for the run's first frame.
    void Play(int startIdx) override { GaugeFrames::Play(startIdx == -1 ? animationStart : startIdx); }

protected:
    int FrameCount() const override { return Count(); }
    Engine::Shared<SpriteCache> FrameAt(int index) const override { return Item(index); }
    void EachFrame() override { StepFrames(); }
};

}  // namespace Ext::Quelt3D::UI

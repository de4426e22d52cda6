/*
 * Feeds the frame player from a sprite pack: the pack's region count limits the run, its built
 * sprites are the frames, and the component's per-frame call advances them.
 */
#pragma once

#include "toolkit/sprites/custom_sprite_pack.h"
#include "toolkit/sprites/gauge_frames.h"

namespace Ext::Quelt3D::UI {

/// Plays the regions of a sprite pack on a gauge.
class CustomPackAnimatedGauge : public ManagedUIComponent, public GaugeFrames {
public:
    // Set by the scene.
    Engine::Ref<CustomSpritePack> customPack;

    const Engine::Ref<CustomSpritePack>& CustomPack() const { return customPack; }
    void SetCustomPack(Engine::Ref<CustomSpritePack> pack) { customPack = std::move(pack); }
    int Count() const { return customPack ? customPack->Count() : 0; }
    int Last() const { return customPack ? customPack->Last() : 0; }

    float NormalizedIndex() const { return NormalizedTime(); }
    void SetNormalizedIndex(float value) { SetNormalizedTime(value); }

protected:
    int FrameCount() const override { return Count(); }
    // Needs a pack. SetFrame asks only for indices below FrameCount, which is 0 without one, so it
    // never gets here then.
    Engine::Shared<SpriteCache> FrameAt(int index) const override { return customPack->Item(index); }
    void EachFrame() override { StepFrames(); }
};

}  // namespace Ext::Quelt3D::UI

#pragma once

#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/components/ui_cache.h"
#include "views/base/vocabulary.h"

namespace Engine {
class RawImage;
}

namespace Ext::Quelt3D::UI {
class UIAnim;
}

namespace Program::View::Content::Ingame::Play {

/// What lies behind and under the notes: it moves with the beat, flashes at a miss and warns when life is low.
class GameBackground : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    using RawImages = std::vector<Ref<Engine::RawImage>>;

    // Set by the scene.
    Ref<Ext::Quelt3D::UI::UIAnim> screen;  ///< Made for 120 beats a minute.
    Ext::Quelt3D::UI::UICache missEffect;
    float missEffectAlphaMax = 0.5f;
    float missEffectAnimSec = 0.5f;
    Ref<Ext::Quelt3D::UI::UIAnim> dangerAnim;  ///< Animates the graphic of `missEffect`.
    RawImages images, blanks;
    Ref<Engine::RawImage> floor;
    RawImages floorEffectImages, floorWideSides;
    Ref<Engine::RawImage> floorNotchBottom;
    Ref<Ext::Quelt3D::UI::UIAnim> floorFXAnim;

    const RawImages& GetImages() const { return images; }
    const RawImages& GetBlanks() const { return blanks; }
    const Ref<Engine::RawImage>& GetFloor() const { return floor; }
    const RawImages& GetFloorEffectImages() const { return floorEffectImages; }
    const RawImages& GetFloorWideSideImages() const { return floorWideSides; }
    const Ref<Engine::RawImage>& GetFloorNotchBottom() const { return floorNotchBottom; }

    bool PlayScreenAnimation() const;
    void SetPlayScreenAnimation(bool play);
    void ResetScreenAnimation();
    float ScreenAnimationSpeed() const;
    void SetScreenAnimationSpeed(float speed);

    /// Shows the flash at a share of its full strength.
    void SetMissEffect(float value);
    /// Whether a flash is fading. In danger, a miss restarts the warning instead.
    bool PlayMissEffect() const { return missEffectAnimSecRemain_ > 0; }
    void SetPlayMissEffect(bool play);
    /// Starts a flash at a share of its full strength and length.
    void OnPlayMissEffect(float startAlpha);
    /// To be called each frame.
    void UpdateMissEffect();

    /// Ending the warning lets it fade out as a flash.
    bool Danger() const;
    void SetDanger(bool danger);

    /// Poses the floor for a position, 0..1, within the beat.
    void UpdateFloorEffect(float value);
    /// The colour of what continues the floor on a screen of another shape.
    void SetFloorWideSideColor(Engine::Color color);

    /// It keeps nothing from one play to the next.
    void Clear() {}

private:
    float missEffectAnimSecRemain_ = 0;
};

}  // namespace Program::View::Content::Ingame::Play

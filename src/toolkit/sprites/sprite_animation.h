#pragma once

#include <vector>

#include "toolkit/sprites/sprites_component.h"

namespace Engine {
class ClipPlayer;
class Graphic;
}  // namespace Engine

namespace Ext::Quelt3D::UI {

/// Shows one sprite of a list on a graphic and its followers. It has no clock: whatever changes the index drives it.
class SpriteAnimation : public ManagedComponent {
public:
    // Set by the scene.
    Engine::Ref<Engine::Graphic> target;
    std::vector<Engine::Ref<Engine::Graphic>> followers;
    Engine::Ref<SpritesComponent> sprites;
    float currentIndex = 0;
    bool isCircular = false;  ///< Indexes wrap around the list in place of being clamped.
    bool isAutoNativeSize = false;
    bool usePixelRange = false;  ///< Only raw images can be cropped.
    /// The shares that are cropped: its lower left corner on the low sides, its upper right corner on the high ones.
    Engine::Rect pixelRange;
    bool autoUpdate = true;                           ///< Off, a new index is not shown.
    Engine::Ref<Engine::ClipPlayer> dependAnimation;  ///< When set, a new index is shown only while this plays.
    bool autoVisible = false;                         ///< Cull the graphics while there is no sprite to show.

    /// For scenes: shows `list` on `graphic`.
    SpriteAnimation& Showing(Engine::Ref<SpritesComponent> list, Engine::Ref<Engine::Graphic> graphic);

    const Engine::Ref<Engine::Graphic>& Target() const { return target; }
    const std::vector<Engine::Ref<Engine::Graphic>>& Followers() const { return followers; }
    const Engine::Ref<SpritesComponent>& Sprites() const { return sprites; }
    void SetSprites(Engine::Ref<SpritesComponent> list);
    int SpriteCount() const { return sprites ? sprites->Count() : 0; }
    bool IsValid() const { return target && SpriteCount() > 0; }

    int CurrentIndex() const { return Engine::ToInt(currentIndex); }
    /// Clamped to the list unless circular, and shown at once.
    void SetCurrentIndex(int value);
    /// Stored as it is, and shown at once.
    void SetIndex(int value);
    /// 0..1 from the first sprite to the last. A written value is shown late in the frame.
    float NormalizedIndex() const;
    void SetNormalizedIndex(float value);

    /// The index wrapped or clamped into the list; -1 without a list.
    int CurrentSpriteIndex() const;
    Engine::Shared<SpriteCache> CurrentSprite() const;

    bool IsAutoNativeSize() const { return isAutoNativeSize; }
    bool UsePixelRange() const { return usePixelRange; }
    Engine::Rect PixelRange() const { return pixelRange; }
    /// A change applies the current sprite again at once.
    void SetPixelRange(Engine::Rect range);
    bool AutoUpdate() const { return autoUpdate; }
    void SetAutoUpdate(bool value) { autoUpdate = value; }
    const Engine::Ref<Engine::ClipPlayer>& DependAnimation() const { return dependAnimation; }
    void SetDependAnimation(Engine::Ref<Engine::ClipPlayer> player) { dependAnimation = std::move(player); }

    /// Puts the sprite on the target and the followers.
    void DoUpdate(Engine::Shared<SpriteCache> sc);
    /// Cropping insets the graphic's rectangle from its present size, so it adds up unless isAutoNativeSize is on.
    void SetSprite(const Engine::Ref<Engine::Graphic>& graphic, const Engine::Shared<SpriteCache>& sc) const;
    static void SetAutoVisible(const Engine::Ref<Engine::Graphic>& graphic, bool valid);

protected:
    void LateEachFrame() override { ShowCurrent(); }

private:
    void ShowCurrent();
    void Crop(Engine::Graphic& graphic, Engine::Rect uv) const;

    Engine::Shared<SpriteCache> prevSpriteCache_;
};

}  // namespace Ext::Quelt3D::UI

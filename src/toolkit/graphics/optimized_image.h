#pragma once

#include "platform/engine/graphics/image.h"
#include "platform/engine/scene/transform.h"

namespace Ext::Quelt3D::UI {

class SpriteCache;
class SpriteRuntimeCache;
class SpritesComponent;

/// An image that stretches its sprite's cached mesh over its rectangle, whatever the sprite's proportions. Sliced and
/// filled modes, and an image without a sprite, are left to the engine's image.
class OptimizedImage : public Engine::Image {
public:
    /// Maps points of a sprite's bounds into an element's rectangle, holding those outside at its edge.
    class Translator {
    public:
        void Update(const Engine::RectTransform& rectTrans, const Engine::Shared<Engine::Sprite>& sprite);
        Engine::Vec2 Translate(float x, float y) const;
        /// The rectangle from the translation of -`reach` to that of `reach`.
        Engine::Rect Span(Engine::Vec2 reach) const;

    private:
        Engine::Vec2 min_, max_, scale_;
    };

    ~OptimizedImage() override;

    /// Off hands all mesh building back to the engine's image.
    bool OverrideRendering() const { return overrideRendering_; }
    void SetOverrideRendering(bool value);

    /// The list whose meshes are used for the sprites that it holds.
    const Engine::Ref<SpritesComponent>& Caches() const { return caches_; }
    void SetCaches(Engine::Ref<SpritesComponent> caches);
    int CacheCount() const;
    Engine::Shared<SpriteCache> GetCache(int index) const;

    /// The sprite for which the mesh was last chosen. It follows the current sprite at each rebuild.
    const Engine::Shared<Engine::Sprite>& SelectedSprite() const { return selectedSprite_; }
    /// Whether the selected sprite is in the list.
    bool IsCached() const { return cacheIndex_ != -1; }
    /// IsCached, after selecting the current sprite on an inactive node, which no rebuild would do.
    bool CheckCached();
    virtual bool IsCacheable() const { return CurrentSprite() && overrideRendering_; }

    /// Selects a sprite; it does not change the one that is shown.
    void ChangeSprite(Engine::Shared<Engine::Sprite> sprite);
    /// Selects the current sprite afresh.
    void ResetSprite();

    const Translator& GetTranslator() const { return translator_; }

protected:
    /// Runs while SelectedSprite is still the previous one.
    virtual void OnSpriteChanged(const Engine::Shared<Engine::Sprite>& sprite);
    virtual void OnRebuildCache(bool available);
    /// Fills the empty `toFill`.
    virtual void OnPopulateMeshMainProcess(const Translator& translator, const Engine::RectTransform& rectTrans,
                                           const Engine::Shared<Engine::Sprite>& sprite, Engine::Mesh& toFill);

    /// Adds the corners left top, right top, left bottom and right bottom, in the graphic's colour.
    void AddUprightQuad(Engine::Mesh& toFill, Engine::Rect area, Engine::Rect uv) const;

    void BuildMesh(Engine::Mesh& mesh) override;
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void ReleaseRuntimeCache();

    bool overrideRendering_ = true;
    Engine::Ref<SpritesComponent> caches_;
    Engine::Shared<Engine::Sprite> selectedSprite_;
    int cacheIndex_ = -1;
    Engine::Shared<SpriteRuntimeCache> runtimeCache_;
    Translator translator_;
};

}  // namespace Ext::Quelt3D::UI

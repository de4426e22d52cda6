#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "toolkit/components/managed_component.h"
#include "toolkit/sprites/sprite_cache.h"
#include "toolkit/sprites/sprite_runtime_cache.h"

namespace Ext::Quelt3D::UI {

/// A list from which images, boxes, gauges and animations pick sprites by index. It keeps their meshes registered, so
/// that changing between them allocates nothing.
///
///     view.marks = root.Add<SpritesComponent>().With("Pictures/mark/", {"miss", "good", "perfect"});
///     view.digits = root.Add<SpritesComponent>().WithNumbered("Pictures/digit/{0}", 10);
class SpritesComponent : public SequentialUIComponent {
public:
    using Entries = std::vector<Engine::Shared<SpriteCache>>;

    // Set by the scene.
    Entries sprites;  ///< An entry may be null.

    /// True after the meshes were rebuilt, false when they were released.
    Engine::Listeners<bool> onRebuildCaches;

    ~SpritesComponent() override;

    // For scenes: each appends to the list. An unknown picture throws.

    /// The built-in pictures `prefix` + name. An empty name leaves its entry null.
    SpritesComponent& With(std::string_view prefix, std::initializer_list<std::string_view> names);
    /// The built-in pictures whose paths `pathFormat` makes of `count` numbers from `first` on.
    SpritesComponent& WithNumbered(std::string_view pathFormat, int count, int first = 0);
    SpritesComponent& WithSprites(const std::vector<Engine::Shared<Engine::Sprite>>& more);

    int Count() const { return static_cast<int>(sprites.size()); }
    /// 0 for an empty list.
    int Last() const { return std::max(Count() - 1, 0); }
    bool IsValid() const { return !sprites.empty(); }

    /// Null outside the list.
    Engine::Shared<SpriteCache> Item(int index) const;
    Engine::Shared<SpriteCache> operator[](int index) const { return Item(index); }
    /// The entry's sprite; null where there is none.
    Engine::Shared<Engine::Sprite> SpriteAt(int index) const;
    std::span<const Engine::Shared<SpriteCache>> Elements() const { return sprites; }
    Engine::Shared<SpriteRuntimeCache> GetRuntimeCache(int index) const;

    /// -1 for null and for what is not listed.
    int FindIndex(const Engine::Shared<Engine::Sprite>& sprite) const;
    int FindIndex(const Engine::Shared<SpriteCache>& spriteCache) const;

    /// Replaces the entries; nothing when they are the same. A sprite that stays keeps its mesh.
    void Rebuild(Entries newArray);
    void RebuildCaches();
    Engine::Listeners<bool>& RebuildCacheListener() { return onRebuildCaches; }

    virtual bool UsePixelOffset() const { return false; }
    virtual Engine::Rect GetPixelOffset(int /*index*/) const { return {}; }
    /// Fills every entry again, with its pixel offset when those are in use.
    void ResetPixelOffset();

protected:
    void WhenCreated() override { RebuildCaches(); }
    void WhenDestroyed() override;

private:
    struct Registration {
        Engine::Shared<Engine::Sprite> sprite;
        Engine::Shared<SpriteRuntimeCache> cache;
    };

    static void Release(std::vector<Registration> registrations);

    std::vector<Registration> runtimeCaches_;
};

}  // namespace Ext::Quelt3D::UI

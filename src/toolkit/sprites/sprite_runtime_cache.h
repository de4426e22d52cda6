#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/graphics/sprite.h"

namespace Ext::Quelt3D::UI {

/// A copy of a sprite's mesh, shared by everything that shows the sprite. One that has left the registry stays valid
/// for whoever holds it.
class SpriteRuntimeCache {
public:
    explicit SpriteRuntimeCache(const Engine::Shared<Engine::Sprite>& sprite);

    /// Counts one more user of the sprite; only the first allocates. Null for a missing sprite.
    static Engine::Shared<SpriteRuntimeCache> Regist(const Engine::Shared<Engine::Sprite>& sprite);
    /// Counts one user less. False while others remain.
    static bool Unregist(const Engine::Shared<Engine::Sprite>& sprite);
    static void Clear();

    int RefCount() const { return refCount_; }
    std::span<const std::uint16_t> Triangles() const { return triangles_; }
    std::span<const Engine::Vec2> UVs() const { return uv_; }
    std::span<const Engine::Vec2> Vertices() const { return vertices_; }

private:
    int refCount_ = 1;
    std::vector<std::uint16_t> triangles_;
    std::vector<Engine::Vec2> uv_, vertices_;
};

}  // namespace Ext::Quelt3D::UI

/*
 * Keeps one counted mesh copy for each sprite in a process-wide registry. Every registration needs
 * a matching release, and the last release drops the entry.
 */
#include "toolkit/sprites/sprite_runtime_cache.h"

#include <unordered_map>

namespace Ext::Quelt3D::UI {

using namespace Engine;

namespace {

/// Never destroyed: components give their registrations back as late as their destructors.
auto& Registry() {
    static auto& map = *new std::unordered_map<Shared<Sprite>, Shared<SpriteRuntimeCache>>;
    return map;
}

template <class Range>
auto CopyOf(const Range& range) {
    return std::vector(range.begin(), range.end());
}

}  // namespace

SpriteRuntimeCache::SpriteRuntimeCache(const Shared<Sprite>& sprite) {
    if (!sprite) return;
    triangles_ = CopyOf(sprite->Triangles());
    uv_ = CopyOf(sprite->Uvs());
    vertices_ = CopyOf(sprite->Vertices());
}

Shared<SpriteRuntimeCache> SpriteRuntimeCache::Regist(const Shared<Sprite>& sprite) {
    if (!sprite) return {};

    // A sprite not yet known gets a null entry here, which the else branch fills; a new copy
    // already counts 1, so only later users add to it.
    Shared<SpriteRuntimeCache>& cache = Registry()[sprite];
    if (cache) {
        ++cache->refCount_;
    } else {
        cache = MakeShared<SpriteRuntimeCache>(sprite);
    }
    return cache;
}

bool SpriteRuntimeCache::Unregist(const Shared<Sprite>& sprite) {
    const auto entry = Registry().find(sprite);
    // An unknown sprite counts as released, for instance after Clear, which drops entries whatever
    // their count.
    if (entry == Registry().end()) return true;
    if (--entry->second->refCount_ > 0) return false;

    Registry().erase(entry);
    return true;
}

void SpriteRuntimeCache::Clear() {
    Registry().clear();
}

}  // namespace Ext::Quelt3D::UI

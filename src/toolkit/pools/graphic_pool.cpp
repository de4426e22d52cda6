/*
 * Adds anchored placement and a default graphic to pooled interface elements.
 */
#include "toolkit/pools/graphic_pool.h"

namespace Ext::Quelt3D::UI::Pool {

Engine::Ref<_2DCache> _2DPool::ShowCache(int index, Engine::Vec2 position) {
    const auto cache = ShowCache(index).As<_2DCache>();
    // A reused element still has its last user's position, so it is placed each time it is taken.
    if (cache) cache->CachedRectTransform()->SetAnchoredPosition(position);
    return cache;
}

Engine::Ref<GraphicPool> GraphicCache::GPool() const {
    return pool.As<GraphicPool>();
}

void GraphicCache::WhenBuilt() {
    if (!graphic) graphic = GetNode().GetInChildren<Engine::Graphic>();
}

}  // namespace Ext::Quelt3D::UI::Pool

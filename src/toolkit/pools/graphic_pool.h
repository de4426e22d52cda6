#pragma once

#include "platform/engine/graphics/graphic.h"
#include "toolkit/pools/pool.h"

namespace Ext::Quelt3D::UI::Pool {

class GraphicPool;

class _2DCache : public PoolCache, public ISharedStatusUI {};

/// A pool of interface elements.
class _2DPool : public PoolOf<Quelt3D::Pool, _2DCache>, public ISharedStatusUI {
public:
    using Quelt3D::Pool::ShowCache;

    /// Takes that element and puts it at an anchored position.
    Engine::Ref<_2DCache> ShowCache(int index, Engine::Vec2 position);
};

class GraphicCache : public _2DCache {
public:
    // Set by the scene.
    Engine::Ref<Engine::Graphic> graphic;  ///< By default the first on the element or below it.

    const Engine::Ref<Engine::Graphic>& Graphic() const { return graphic; }
    Engine::Ref<GraphicPool> GPool() const;

protected:
    void WhenBuilt() override;
};

/// A pool of elements that each draw one graphic.
class GraphicPool : public PoolOf<_2DPool, GraphicCache> {
public:
    Engine::Ref<Engine::RectTransform> CacheBase() const { return cacheBase.As<Engine::RectTransform>(); }
};

}  // namespace Ext::Quelt3D::UI::Pool

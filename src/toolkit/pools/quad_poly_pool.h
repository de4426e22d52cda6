#pragma once

#include "toolkit/pools/graphic_pool.h"

namespace Ext::Quelt3D::UI {

class OptimizedQuadPolyImage;

namespace Pool {

class QuadPolyCache : public GraphicCache {
public:
    /// False when the graphic is of another class.
    Engine::Ref<OptimizedQuadPolyImage> Poly() const;
};

/// A pool of free-form quads.
class QuadPolyPool : public PoolOf<GraphicPool, QuadPolyCache> {};

}  // namespace Pool
}  // namespace Ext::Quelt3D::UI

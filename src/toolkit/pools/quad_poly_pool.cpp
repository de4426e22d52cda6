/*
 * Narrows the cached graphic to the quad image class by a cast at each call.
 */
#include "toolkit/pools/quad_poly_pool.h"

#include "toolkit/graphics/optimized_quad_poly_image.h"

namespace Ext::Quelt3D::UI::Pool {

Engine::Ref<OptimizedQuadPolyImage> QuadPolyCache::Poly() const {
    return graphic.As<OptimizedQuadPolyImage>();
}

}  // namespace Ext::Quelt3D::UI::Pool

/*
 * Completes image elements by finding their animation once the node is built. A reference that the
 * scene has set is kept, and the search runs only when there is none.
 */
#include "toolkit/pools/animated_image_pools.h"

#include "platform/runtime/format.h"
#include "toolkit/animation/ui_anim.h"

namespace Ext::Quelt3D::UI::Pool {

void IndexedAnimImageCache::WhenBuilt() {
    // The base step must still run, as it finds the graphic that Image() reads.
    ImageCache::WhenBuilt();
    if (!indexedAnim) indexedAnim = GetNode().GetInChildren<IndexedAnimation>();
}

std::string IndexedAnimImageCache::ToString() const {
    return Engine::Format("{{{0}, indexedAnim:{1}}}", ImageCache::ToString(), indexedAnim);
}

void UIAnimImageCache::WhenBuilt() {
    ImageCache::WhenBuilt();
    if (!anim) anim = GetNode().GetInChildren<UIAnim>();
}

std::string UIAnimImageCache::ToString() const {
    return Engine::Format("{{{0}, anim:{1}}}", ImageCache::ToString(), anim);
}

}  // namespace Ext::Quelt3D::UI::Pool

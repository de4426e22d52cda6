#pragma once

#include "toolkit/components/indexed/indexed_animation.h"
#include "toolkit/pools/image_pool.h"

namespace Ext::Quelt3D::UI {

class UIAnim;

namespace Pool {

/// An image element that plays one of several clips.
class IndexedAnimImageCache : public ImageCache {
public:
    // Set by the scene.
    Engine::Ref<IndexedAnimation> indexedAnim;  ///< By default the first on the element or below it.

    const Engine::Ref<IndexedAnimation>& IndexedAnim() const { return indexedAnim; }
    Engine::Ref<Engine::ClipPlayer> Anim() const { return indexedAnim->Anim(); }

    std::string ToString() const override;

protected:
    void WhenBuilt() override;
};

class IndexedAnimImagePool : public PoolOf<ImagePool, IndexedAnimImageCache> {};

/// An image element with a keyframe animation.
class UIAnimImageCache : public ImageCache {
public:
    // Set by the scene.
    Engine::Ref<UIAnim> anim;  ///< By default the first on the element or below it.

    const Engine::Ref<UIAnim>& Anim() const { return anim; }

    std::string ToString() const override;

protected:
    void WhenBuilt() override;
};

class UIAnimImagePool : public PoolOf<ImagePool, UIAnimImageCache> {};

}  // namespace Pool
}  // namespace Ext::Quelt3D::UI

#pragma once

#include "play/pools/lane_placement.h"
#include "toolkit/pools/image_pool.h"

namespace Ext::Quelt3D::UI {
class UIAnim;
}

namespace Program::View::Content::Ingame::Play::Pool {

/// The cap on the tail of a long note.
class LineEndCache : public Ext::Quelt3D::UI::Pool::ImageCache {
public:
    // Set by the scene.
    Engine::Ref<Ext::Quelt3D::UI::UIAnim> anim;  ///< Spans two beats.
};

class LineEndPool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::ImagePool, LineEndCache>, public LanePlacement {
public:
    /// None when all are in use.
    Engine::Ref<LineEndCache> ShowLineEndCache() { return ShowCache(false).As<LineEndCache>(); }

    void SetPos(LineEndCache& end, int32_t lane, float pos01, float doubleBeat01, Engine::Color color) const;
};

}  // namespace Program::View::Content::Ingame::Play::Pool

#pragma once

#include "play/perspective/perspective2d_touch_box.h"
#include "play/pools/lane_placement.h"
#include "toolkit/pools/quad_poly_pool.h"

namespace Program::View::Content::Ingame::Play::Pool {

/// The body of a long note. Its node stays at the origin of the lanes, and its corners move.
class LineCache : public Ext::Quelt3D::UI::Pool::QuadPolyCache {
public:
    // Set by the scene.
    Engine::Ref<Ext::Quelt3D::Box2d> box;

    std::string ToString() const override;
};

class LinePool : public Ext::Quelt3D::PoolOf<Ext::Quelt3D::UI::Pool::QuadPolyPool, LineCache>, public LanePlacement {
public:
    // Set by the scene.
    Engine::Vec2 size;         ///< Its x is a body's width on the judgement line.
    float headOffset = 0.01f;  ///< The progress by which a body reaches beyond its head,
    float tailOffset = 0.01f;  ///< and behind it when it has no length.
    Perspective2d::Perspective2dTouchBox touchBox;

    /// Stretches a body from its head, the end nearer the judgement line, to its tail.
    void SetQuad(LineCache& line, int32_t lane, float progress, float progressEnd, Engine::Color color) const;

    /// The touch box goes no further than the judgement line.
    void SetBox(LineCache& line, int32_t lane, float progress) const;

    Engine::Vec2 Size() const { return size; }
    void SetSize(Engine::Vec2 value) { size = value; }
    Perspective2d::Perspective2dTouchBox& TouchBox() { return touchBox; }
};

}  // namespace Program::View::Content::Ingame::Play::Pool

#pragma once

#include <string>

#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {

/// An upright hit area in its node's own space. Its right and top edges are outside, and while it is disabled or
/// inactive it contains nothing. No test allocates.
class Box2d : public ManagedComponent {
public:
    // Set by the scene. Afterwards use the setters, which keep the rectangle in step.
    Engine::Vec2 center, size;

    Engine::Vec2 Center() const { return center; }
    void SetCenter(Engine::Vec2 value);
    Engine::Vec2 Size() const { return size; }
    void SetSize(Engine::Vec2 value);
    Engine::Vec2 SizeHalf() const { return size * 0.5f; }
    void SetSizeHalf(Engine::Vec2 value) { SetSize(value * 2.0f); }

    /// Setting a corner moves the box and keeps its size.
    Engine::Vec2 Min() const { return center - SizeHalf(); }
    void SetMin(Engine::Vec2 value) { SetCenter(value + SizeHalf()); }
    Engine::Vec2 Max() const { return center + SizeHalf(); }
    void SetMax(Engine::Vec2 value) { SetCenter(value - SizeHalf()); }

    void UpdateRect() { rect_ = Engine::Rect::FromCorners(Min(), Max()); }
    const Engine::Rect& GetRect() const { return rect_; }

    /// The centre in the parent's space.
    Engine::Vec2 LocalCenter() const;
    Engine::Vec4 WorldToLocalPos(Engine::Vec2 point) const;

    /// For a point in the world.
    bool OverlapPoint(Engine::Vec2 point) const;
    /// For a point in the parent's space. The node's scale grows the box from its lower left corner; its rotation
    /// does not count.
    bool OverlapPointByLocal(Engine::Vec2 localPoint) const;

    std::string ToString() const override;

protected:
    void WhenCreated() override { UpdateRect(); }

private:
    Engine::Rect rect_;
};

}  // namespace Ext::Quelt3D

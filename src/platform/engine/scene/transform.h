#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/scene/component.h"
#include "platform/runtime/math.h"

namespace Engine {

/// Where a node lies in its parent. Every node's first component; y points up.
class Transform : public Component {
public:
    /// False at the top of the tree.
    Ref<Transform> Parent() const;

    Vec3 LocalPosition() const { return position_; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return rotation_; }
    /// Kept as given, normalised or not.
    void SetLocalRotation(Quat rotation);
    /// In degrees.
    Vec3 LocalEulerAngles() const { return ToEulerDegrees(rotation_); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEulerDegrees(degrees)); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);

    Vec3 WorldPosition() const { return Vec3(LocalToWorld()[3]); }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the scales above it, which ignores skew.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    /// An axis that is scaled to zero is taken as unscaled.
    Mat4 WorldToLocal() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(LocalToWorld(), localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const { return TransformPoint(WorldToLocal(), worldPoint); }

    /// Changes whenever LocalToWorld may have, so that what is derived from it can be kept.
    uint32_t WorldRevision() const;

protected:
    /// Follows a change of parent, or of the parent's rectangle.
    virtual void Refit() {}

    void Move(Vec3 position);

private:
    friend class Node;
    friend class RectTransform;

    const Transform* Above() const;
    void Invalidate();

    Vec3 position_;
    Quat rotation_;
    Vec3 scale_{1.0f};
    mutable Mat4 localToWorld_;
    mutable uint32_t worldRevision_ = 0;
    mutable bool stale_ = true;  ///< When set, it is set on every descendant too.
};

/// The transform of an interface element: a rectangle hung between two anchors in its parent's rectangle. Anchored
/// position, size delta, offsets and local position are views of one state. It starts 100 x 100, centred.
class RectTransform final : public Transform {
public:
    /// Fractions of the parent's rectangle, from its bottom-left corner.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The local origin, as a fraction of the rectangle.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);

    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    /// The bottom-left corner from the lower anchor, and the top-right corner from the upper one.
    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_ * (1.0f - pivot_); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return rect_.Size(); }
    /// Sets the size delta that gives this size under the present anchors.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// In local space.
    const Rect& GetRect() const { return rect_; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The least rectangle around the world corners.
    Rect WorldBounds() const;

    void SetLocalPosition(Vec3 position) override;

private:
    void Refit() override;
    void Resize();
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    Vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100.0f};
    Rect rect_{-50, -50, 100, 100};
};

}  // namespace Engine

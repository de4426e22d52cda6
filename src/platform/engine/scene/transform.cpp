/*
 * Places nodes in their parent's space and works out world matrices on demand. A change of
 * position, rotation or scale marks the branch below as stale, and LocalToWorld rebuilds a matrix
 * when it is next asked for. RectTransform derives its local position and rectangle from its
 * anchors and the parent's rectangle. When the rectangle changes, Resize refits the children, so a
 * layout change runs down the tree until a rectangle stays the same.
 */
#include "platform/engine/scene/transform.h"

#include "platform/engine/scene/lifecycle.h"
#include "platform/engine/scene/node.h"

namespace Engine {

const Transform* Transform::Above() const {
    const Node* parent = GetNode().RawParent();
    return parent ? &parent->GetTransform() : nullptr;
}

Ref<Transform> Transform::Parent() const {
    return const_cast<Transform*>(Above());
}

void Transform::SetLocalPosition(Vec3 position) {
    Move(position);
}

// Leaves the anchored position alone. RectTransform's setters update that themselves and then come
// here.
void Transform::Move(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    rotation_ = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == scale_) return;
    scale_ = scale;
    Invalidate();
}

void Transform::SetWorldPosition(Vec3 position) {
    // SetLocalPosition is virtual, so a rectangle's anchored position follows a world move too.
    SetLocalPosition(Above() ? Above()->ToLocal(position) : position);
}

Quat Transform::WorldRotation() const {
    // Normalised here because the rotation is stored as given.
    return Above() ? Above()->WorldRotation() * glm::normalize(rotation_) : glm::normalize(rotation_);
}

void Transform::SetWorldRotation(Quat rotation) {
    SetLocalRotation(Above() ? glm::inverse(Above()->WorldRotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return Above() ? Above()->WorldScale() * scale_ : scale_;
}

const Mat4& Transform::LocalToWorld() const {
    if (stale_) {
        const Mat4 local = ComposeMatrix(position_, rotation_, scale_);
        // Brings the transforms above up to date first, so a fresh matrix never has a stale one
        // above it.
        localToWorld_ = Above() ? Above()->LocalToWorld() * local : local;
        stale_ = false;
        ++worldRevision_;
    }
    return localToWorld_;
}

Mat4 Transform::WorldToLocal() const {
    Mat4 matrix = LocalToWorld();
    for (int axis = 0; axis < 3; ++axis) {
        // A column of zeros has no inverse. An unrotated scale of (2, 0, 1) gets 1 on its y axis
        // and is inverted as (2, 1, 1).
        if (matrix[axis] == Vec4(0.0f)) matrix[axis][axis] = 1;
    }
    // A matrix that still has no inverse gives the identity, which leaves points unchanged.
    return glm::determinant(matrix) != 0 ? glm::inverse(matrix) : Mat4(1.0f);
}

uint32_t Transform::WorldRevision() const {
    // The revision is counted at the rebuild, so a stale matrix has to be rebuilt before the
    // number is read.
    LocalToWorld();
    return worldRevision_;
}

void Transform::Invalidate() {
    // Everything below is stale already, so repeated moves between two reads walk the branch only
    // once.
    if (stale_) return;
    stale_ = true;
    for (const auto& child : GetNode().Children()) child->GetTransform().Invalidate();
}

// Anchored position and size delta are kept, so the rectangle changes. With a parent 400 wide and
// a size delta of 100, going from anchors 0.5 and 0.5 to 0 and 1 widens it from 100 to 500.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Refit();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Refit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Move({AnchorPoint() + position, LocalPosition().z});
}

void RectTransform::SetLocalPosition(Vec3 position) {
    anchoredPosition_ = Vec2(position) - AnchorPoint();
    Move(position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta_ = delta;
    Resize();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Needs the new size delta. Offsets of 10 and -10 with pivot 0.5 give a size delta of -20 and
    // an anchored position of 0, an inset of 10 on both sides.
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Refit();
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

void RectTransform::SetWidth(float width) {
    SetSizeDelta({width - AnchorSpan().x, sizeDelta_.y});
}

void RectTransform::SetHeight(float height) {
    SetSizeDelta({sizeDelta_.x, height - AnchorSpan().y});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    return {ToWorld({rect_.x, rect_.y, 0}), ToWorld({rect_.x, rect_.YMax(), 0}),
            ToWorld({rect_.XMax(), rect_.YMax(), 0}), ToWorld({rect_.XMax(), rect_.y, 0})};
}

Rect RectTransform::WorldBounds() const {
    const auto corners = WorldCorners();
    Vec2 min(corners[0]), max(corners[0]);
    for (const Vec3& corner : corners) {
        min = glm::min(min, Vec2(corner));
        max = glm::max(max, Vec2(corner));
    }
    return Rect::FromCorners(min, max);
}

void RectTransform::Refit() {
    // The position comes first, so that the children and hooks that Resize reaches find it
    // settled.
    SetAnchoredPosition(anchoredPosition_);
    Resize();
}

void RectTransform::Resize() {
    const Vec2 size = AnchorSpan() + sizeDelta_;
    const Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    // Children depend on this rectangle alone, so when it is unchanged the descent can end here.
    if (rect == rect_) return;
    rect_ = rect;

    // By index: a child's hook may add or remove children.
    Node& node = GetNode();
    for (size_t i = 0; i < node.Children().size(); ++i) node.Children()[i]->GetTransform().Refit();
    // Comes after the children are refitted, so a hook sees them in their new places.
    Lifecycle::Notify(node, Lifecycle::Reach::Node, [](Component& component) { component.WhenResized(); });
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode().RawParent();
    // Without a parent rectangle the anchors add nothing: the size is the size delta, and the
    // local position is the anchored position.
    return parent && parent->HasRectTransform() ? parent->GetRectTransform().rect_ : Rect{};
}

Vec2 RectTransform::AnchorSpan() const {
    return ParentRect().Size() * (anchorMax_ - anchorMin_);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // In a parent that spans -200 to 200, anchors 0.25 and 0.75 put pivot 0.5 at 0 and pivot 1 at
    // 100.
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace Engine

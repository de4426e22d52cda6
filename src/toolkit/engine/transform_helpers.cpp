/*
 * Reads a transform's vector, changes some of its components and writes the whole vector back. The
 * multiplying helpers for single axes pass a factor of 1 for the axes they keep and funnel into
 * one component-wise overload per property, where the test for a missing transform sits. The
 * position setters read the kept components straight from the transform, so each tests for itself.
 * The Scale functions at the end work on plain vectors and touch no transform.
 */
#include "toolkit/engine/transform_helpers.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Vec2;
using Engine::Vec3;

void MultiplyLocalScale(const TransformRef& t, Vec3 factors) {
    // The product is taken axis by axis. A factor of -1 mirrors an axis, and a factor of 0
    // flattens it for good, since no later multiplication can bring it back.
    if (t) t->SetLocalScale(t->LocalScale() * factors);
}

void MultiplyLocalScale(const TransformRef& t, float factor) {
    // A single number fills all three axes, so z is scaled as well.
    MultiplyLocalScale(t, Vec3(factor));
}

void MultiplyLocalScale(const TransformRef& t, float x, float y, float z) {
    MultiplyLocalScale(t, Vec3(x, y, z));
}

void MultiplyLocalScaleX(const TransformRef& t, float x) {
    MultiplyLocalScale(t, x, 1, 1);
}

void MultiplyLocalScaleY(const TransformRef& t, float y) {
    MultiplyLocalScale(t, 1, y, 1);
}

void MultiplyLocalScaleZ(const TransformRef& t, float z) {
    MultiplyLocalScale(t, 1, 1, z);
}

void MultiplyLocalScaleXY(const TransformRef& t, float x, float y) {
    MultiplyLocalScale(t, x, y, 1);
}

void MultiplyLocalScaleYZ(const TransformRef& t, float y, float z) {
    MultiplyLocalScale(t, 1, y, z);
}

void MultiplyLocalScaleXZ(const TransformRef& t, float x, float z) {
    MultiplyLocalScale(t, x, 1, z);
}

void MultiplyLocalPosition(const TransformRef& t, Vec3 factors) {
    // Stretches the offset from the parent's origin and leaves the object's own scale alone. An
    // object at the local origin does not move.
    if (t) t->SetLocalPosition(t->LocalPosition() * factors);
}

void MultiplyLocalPosition(const TransformRef& t, float factor) {
    MultiplyLocalPosition(t, Vec3(factor));
}

void MultiplyLocalPosition(const TransformRef& t, float x, float y, float z) {
    MultiplyLocalPosition(t, Vec3(x, y, z));
}

void MultiplyLocalPositionX(const TransformRef& t, float x) {
    MultiplyLocalPosition(t, x, 1, 1);
}

void MultiplyLocalPositionY(const TransformRef& t, float y) {
    MultiplyLocalPosition(t, 1, y, 1);
}

void MultiplyLocalPositionZ(const TransformRef& t, float z) {
    MultiplyLocalPosition(t, 1, 1, z);
}

void MultiplyLocalPositionXY(const TransformRef& t, float x, float y) {
    MultiplyLocalPosition(t, x, y, 1);
}

void MultiplyLocalPositionYZ(const TransformRef& t, float y, float z) {
    MultiplyLocalPosition(t, 1, y, z);
}

void MultiplyLocalPositionXZ(const TransformRef& t, float x, float z) {
    MultiplyLocalPosition(t, x, 1, z);
}

void MultiplyWorldPosition(const TransformRef& t, Vec3 factors) {
    // Stretches the distance from the world's origin, which differs from the local variant under a
    // moved parent. With an unscaled, unrotated parent at x = 10 and a local x of 2, doubling the
    // world position gives 24, while doubling the local one gives 4 and so a world x of 14.
    if (t) t->SetWorldPosition(t->WorldPosition() * factors);
}

void MultiplyWorldPosition(const TransformRef& t, float factor) {
    MultiplyWorldPosition(t, Vec3(factor));
}

void MultiplyWorldPosition(const TransformRef& t, float x, float y, float z) {
    MultiplyWorldPosition(t, Vec3(x, y, z));
}

void MultiplyWorldPositionX(const TransformRef& t, float x) {
    MultiplyWorldPosition(t, x, 1, 1);
}

void MultiplyWorldPositionY(const TransformRef& t, float y) {
    MultiplyWorldPosition(t, 1, y, 1);
}

void MultiplyWorldPositionZ(const TransformRef& t, float z) {
    MultiplyWorldPosition(t, 1, 1, z);
}

void MultiplyWorldPositionXY(const TransformRef& t, float x, float y) {
    MultiplyWorldPosition(t, x, y, 1);
}

void MultiplyWorldPositionYZ(const TransformRef& t, float y, float z) {
    MultiplyWorldPosition(t, 1, y, z);
}

void MultiplyWorldPositionXZ(const TransformRef& t, float x, float z) {
    MultiplyWorldPosition(t, x, 1, z);
}

void SetLocalPositionX(const TransformRef& t, float x) {
    // The other two coordinates are read at the time of the call, so setting x and then y keeps
    // both changes.
    if (t) t->SetLocalPosition({x, t->LocalPosition().y, t->LocalPosition().z});
}

void SetLocalPositionY(const TransformRef& t, float y) {
    if (t) t->SetLocalPosition({t->LocalPosition().x, y, t->LocalPosition().z});
}

void SetLocalPositionZ(const TransformRef& t, float z) {
    if (t) t->SetLocalPosition({t->LocalPosition().x, t->LocalPosition().y, z});
}

void SetLocalPositionXY(const TransformRef& t, float x, float y) {
    if (t) t->SetLocalPosition({x, y, t->LocalPosition().z});
}

void SetLocalPositionYZ(const TransformRef& t, float y, float z) {
    if (t) t->SetLocalPosition({t->LocalPosition().x, y, z});
}

void SetLocalPositionXZ(const TransformRef& t, float x, float z) {
    if (t) t->SetLocalPosition({x, t->LocalPosition().y, z});
}

void SetWorldPositionX(const TransformRef& t, float x) {
    // Keeps the world's y and z. Under a rotated parent this can change more than one local
    // coordinate.
    if (t) t->SetWorldPosition({x, t->WorldPosition().y, t->WorldPosition().z});
}

void SetWorldPositionY(const TransformRef& t, float y) {
    if (t) t->SetWorldPosition({t->WorldPosition().x, y, t->WorldPosition().z});
}

void SetWorldPositionZ(const TransformRef& t, float z) {
    if (t) t->SetWorldPosition({t->WorldPosition().x, t->WorldPosition().y, z});
}

void SetWorldPositionXY(const TransformRef& t, float x, float y) {
    if (t) t->SetWorldPosition({x, y, t->WorldPosition().z});
}

void SetWorldPositionYZ(const TransformRef& t, float y, float z) {
    if (t) t->SetWorldPosition({t->WorldPosition().x, y, z});
}

void SetWorldPositionXZ(const TransformRef& t, float x, float z) {
    if (t) t->SetWorldPosition({x, t->WorldPosition().y, z});
}

void SetAnchoredPositionX(const Engine::Ref<Engine::RectTransform>& t, float x) {
    // An anchored position has two components, so depth is out of reach here.
    if (t) t->SetAnchoredPosition({x, t->AnchoredPosition().y});
}

void SetAnchoredPositionY(const Engine::Ref<Engine::RectTransform>& t, float y) {
    if (t) t->SetAnchoredPosition({t->AnchoredPosition().x, y});
}

void SetAnchoredPositionXY(const Engine::Ref<Engine::RectTransform>& t, float x, float y) {
    // Both components are replaced, so the old position need not be read.
    if (t) t->SetAnchoredPosition({x, y});
}

void SetSize(const TransformRef& t, Vec2 newSize) {
    // The size becomes the scale itself and does not multiply the old one: calling this twice with
    // the same size changes nothing more. The depth scale is kept.
    if (t) t->SetLocalScale({newSize, t->LocalScale().z});
}

void SetWidth(const TransformRef& t, float newSize) {
    // The test is needed here although SetSize has its own, because the argument already reads the
    // transform.
    if (t) SetSize(t, {newSize, t->LocalScale().y});
}

void SetHeight(const TransformRef& t, float newSize) {
    if (t) SetSize(t, {t->LocalScale().x, newSize});
}

Vec2 ScaleX(Vec2 v, float x) {
    // The vector is taken by value, so the caller's own is unchanged and the result has to be
    // used.
    return v * Vec2(x, 1);
}

Vec2 ScaleY(Vec2 v, float y) {
    return v * Vec2(1, y);
}

Vec2 ScaleXY(Vec2 v, float x, float y) {
    return v * Vec2(x, y);
}

Vec3 ScaleX(Vec3 v, float x) {
    // The factor 1 passes y and z through.
    return v * Vec3(x, 1, 1);
}

Vec3 ScaleY(Vec3 v, float y) {
    return v * Vec3(1, y, 1);
}

Vec3 ScaleZ(Vec3 v, float z) {
    return v * Vec3(1, 1, z);
}

Vec3 ScaleXY(Vec3 v, float x, float y) {
    return v * Vec3(x, y, 1);
}

Vec3 ScaleYZ(Vec3 v, float y, float z) {
    return v * Vec3(1, y, z);
}

Vec3 ScaleXZ(Vec3 v, float x, float z) {
    return v * Vec3(x, 1, z);
}

Vec3 ScaleXYZ(Vec3 v, float x, float y, float z) {
    return v * Vec3(x, y, z);
}

Vec3 ScaleRatio(Vec3 to, Vec3 from) {
    // Only an exact 0 is caught, so a tiny divisor still gives a huge factor. Going from (4, 0, 1)
    // to (2, 3, 1) gives (0.5, 1, 1): multiplying by it reaches x and z, but y stays at 0.
    const auto ratio = [&](int axis) { return from[axis] == 0 ? 1 : to[axis] / from[axis]; };
    return {ratio(0), ratio(1), ratio(2)};
}

}  // namespace Ext::Quelt3D::QueltExtension

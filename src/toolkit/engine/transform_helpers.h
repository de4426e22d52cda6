/*
 * Declares shorthand for changing a transform's scale or position one or two axes at a time, and
 * for the same arithmetic on plain vectors. The Multiply functions build on the present value, so
 * repeated calls compound, whereas the Set functions replace it and can be repeated without
 * further effect. Local functions work relative to the parent, world functions relative to the
 * scene. ScaleRatio yields factors that can be handed to MultiplyLocalScale to go from one scale
 * to another.
 */
#pragma once

#include "platform/engine/scene/transform.h"

// Changes to single coordinates: each helper touches the components that it names and keeps the others. A missing
// transform is left alone.
namespace Ext::Quelt3D::QueltExtension {

using TransformRef = Engine::Ref<Engine::Transform>;

// Relative to the present scale: calling it twice with 2 makes the object four times as large.
void MultiplyLocalScale(const TransformRef& t, Engine::Vec3 factors);
// Uniform, z included. To keep the depth of a flat object, use the XY variant with the same factor
// twice.
void MultiplyLocalScale(const TransformRef& t, float factor);
void MultiplyLocalScale(const TransformRef& t, float x, float y, float z);
void MultiplyLocalScaleX(const TransformRef& t, float x);
void MultiplyLocalScaleY(const TransformRef& t, float y);
void MultiplyLocalScaleZ(const TransformRef& t, float z);
// The factors follow the order of the letters in the name, here and in the other two-axis
// variants.
void MultiplyLocalScaleXY(const TransformRef& t, float x, float y);
void MultiplyLocalScaleYZ(const TransformRef& t, float y, float z);
void MultiplyLocalScaleXZ(const TransformRef& t, float x, float z);

// Moves the object along the line through its parent's origin when the factors are equal. The
// scale is untouched.
void MultiplyLocalPosition(const TransformRef& t, Engine::Vec3 factors);
void MultiplyLocalPosition(const TransformRef& t, float factor);
void MultiplyLocalPosition(const TransformRef& t, float x, float y, float z);
void MultiplyLocalPositionX(const TransformRef& t, float x);
void MultiplyLocalPositionY(const TransformRef& t, float y);
void MultiplyLocalPositionZ(const TransformRef& t, float z);
void MultiplyLocalPositionXY(const TransformRef& t, float x, float y);
void MultiplyLocalPositionYZ(const TransformRef& t, float y, float z);
void MultiplyLocalPositionXZ(const TransformRef& t, float x, float z);

// The same about the world's origin, so the result depends on where the parents stand.
void MultiplyWorldPosition(const TransformRef& t, Engine::Vec3 factors);
void MultiplyWorldPosition(const TransformRef& t, float factor);
void MultiplyWorldPosition(const TransformRef& t, float x, float y, float z);
void MultiplyWorldPositionX(const TransformRef& t, float x);
void MultiplyWorldPositionY(const TransformRef& t, float y);
void MultiplyWorldPositionZ(const TransformRef& t, float z);
void MultiplyWorldPositionXY(const TransformRef& t, float x, float y);
void MultiplyWorldPositionYZ(const TransformRef& t, float y, float z);
void MultiplyWorldPositionXZ(const TransformRef& t, float x, float z);

// Absolute values in the parent's space. The kept coordinates come from the transform at the time
// of the call.
void SetLocalPositionX(const TransformRef& t, float x);
void SetLocalPositionY(const TransformRef& t, float y);
void SetLocalPositionZ(const TransformRef& t, float z);
void SetLocalPositionXY(const TransformRef& t, float x, float y);
void SetLocalPositionYZ(const TransformRef& t, float y, float z);
void SetLocalPositionXZ(const TransformRef& t, float x, float z);

// Absolute values in world space, whatever the parent's position.
void SetWorldPositionX(const TransformRef& t, float x);
void SetWorldPositionY(const TransformRef& t, float y);
void SetWorldPositionZ(const TransformRef& t, float z);
void SetWorldPositionXY(const TransformRef& t, float x, float y);
void SetWorldPositionYZ(const TransformRef& t, float y, float z);
void SetWorldPositionXZ(const TransformRef& t, float x, float z);

// For rectangle transforms only, which is why these take another reference type than the rest.
void SetAnchoredPositionX(const Engine::Ref<Engine::RectTransform>& t, float x);
void SetAnchoredPositionY(const Engine::Ref<Engine::RectTransform>& t, float y);
void SetAnchoredPositionXY(const Engine::Ref<Engine::RectTransform>& t, float x, float y);

/// These three set the local scale, which is what sizes a plain transform.
void SetSize(const TransformRef& t, Engine::Vec2 newSize);
// Keeps the y and z scale, so the proportions change.
void SetWidth(const TransformRef& t, float newSize);
// Keeps the x and z scale in the same way.
void SetHeight(const TransformRef& t, float newSize);

// From here on nothing is modified in place: each function returns the scaled vector.
Engine::Vec2 ScaleX(Engine::Vec2 v, float x);
Engine::Vec2 ScaleY(Engine::Vec2 v, float y);
Engine::Vec2 ScaleXY(Engine::Vec2 v, float x, float y);

// Overloads for three components. The type of the vector selects the version, and a Vec2 result
// has no z to keep.
Engine::Vec3 ScaleX(Engine::Vec3 v, float x);
Engine::Vec3 ScaleY(Engine::Vec3 v, float y);
Engine::Vec3 ScaleZ(Engine::Vec3 v, float z);
Engine::Vec3 ScaleXY(Engine::Vec3 v, float x, float y);
Engine::Vec3 ScaleYZ(Engine::Vec3 v, float y, float z);
Engine::Vec3 ScaleXZ(Engine::Vec3 v, float x, float z);
// Equal to a component-wise product with (x, y, z).
Engine::Vec3 ScaleXYZ(Engine::Vec3 v, float x, float y, float z);

/// The factors that turn the scale `from` into `to`; 1 on an axis where `from` is 0, as z often is.
Engine::Vec3 ScaleRatio(Engine::Vec3 to, Engine::Vec3 from);

}  // namespace Ext::Quelt3D::QueltExtension

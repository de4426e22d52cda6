#pragma once

#include "platform/engine/scene/transform.h"

namespace Ext::Quelt3D {

namespace CanvasExtension {

/// The element's rectangle in screen pixels from the screen's centre. Every canvas and camera shares one view, so
/// neither needs naming.
Engine::Rect GetScreenRect(const Engine::Ref<Engine::RectTransform>& rectTransform);

}  // namespace CanvasExtension

namespace UI::MatrixExtension {

Engine::Vec3 GetPosition(const Engine::Mat4& matrix);
Engine::Mat4 SetPosition(Engine::Mat4 matrix, Engine::Vec3 position);
Engine::Vec3 GetScale(const Engine::Mat4& matrix);
/// The identity when the matrix has no forward or no up direction.
Engine::Quat GetRotation(const Engine::Mat4& matrix);

}  // namespace UI::MatrixExtension

/// Degrees, clockwise from straight up.
namespace Angle {

/// In -180..180.
float DirToAngle(Engine::Vec2 dir);
/// In 0..360; a negative whole turn gives 360.
float ToPositiveAngle(float angle);
/// Both ends count. With `min` above `max` the range wraps past 360.
bool ContainsAngle(float min, float max, float value);

}  // namespace Angle

/// Here an aspect ratio is height over width.
namespace ScreenHelper {

float GetAspectRatio(Engine::Vec2 size);
/// The reference resolution at another aspect ratio, keeping its width (0), its height (1) or a blend of the two.
Engine::Vec2 CalcResolutionWithAspectRatio(Engine::Vec2 reference, float aspectRatio, float matchWidthOrHeight);
/// Whether `size` has more pixels than `reference`.
bool IsGreat(Engine::Vec2 reference, Engine::Vec2 size);

}  // namespace ScreenHelper
}  // namespace Ext::Quelt3D

#pragma once

#include "foundation/containers/point.h"
#include "platform/runtime/math.h"

// The screen and its safe area in design units. A base size is the size that a canvas was designed for; nothing here
// checks it for zero.
namespace Ext::Quelt3D::QueltExtension {

/// In pixels.
Engine::Vec2 ScreenSize();
Point2 ScreenSizeI();

/// The scale at which `baseSize` just fits into `areaSize`.
float GetScaleOfAreaSize(Engine::Vec2 areaSize, Engine::Vec2 baseSize);
/// The area in base units: at least `baseSize` in each direction.
Engine::Vec2 ActualCalculatedAreaSize(Engine::Vec2 areaSize, Engine::Vec2 baseSize);
Engine::Vec2 GetScaledScreenAreaSize(Engine::Vec2 baseSize);

/// Without `force`, replaces the kept safe area only while that is empty or as large as the screen.
void SetOriginSafeArea(const Engine::Rect& value, bool force = false);
Engine::Rect GetOriginSafeArea();
/// The kept safe area in pixels: the whole screen as it was first seen, unless another was set.
Engine::Rect ScreenSafeAreaRect();

/// A safe area in whole canvas units, with (x, y) the offset of its centre from the screen's.
Engine::Rect GetCalculatedSafeAreaRect(const Engine::Rect& originSafeAreaRect, Engine::Vec2 baseSize);
Engine::Rect GetCalculatedSafeAreaRect(Engine::Vec2 baseSize);

/// The factors that stretch `size` in one direction to the screen's aspect ratio. Neither is below 1.
Engine::Vec2 CalcExpandAspectScale(Engine::Vec2 size);
Engine::Vec2 CalcExpandAspectSize(Engine::Vec2 size);

}  // namespace Ext::Quelt3D::QueltExtension

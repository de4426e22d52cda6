#pragma once

#include "platform/runtime/math.h"

/// The window's pixels, for which glyphs and smooth edges are made. They are the screen's until a window says
/// otherwise.
namespace Engine::PixelGrid {

/// Window pixels to a screen pixel.
void SetZoom(float zoom);

/// Window pixels to a world unit.
float Density();

/// Changes whenever the density does; never 0.
int Generation();

/// The pixel corner nearest to a point of the world.
Vec2 Snap(Vec2 point);

}  // namespace Engine::PixelGrid

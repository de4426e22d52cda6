/*
 * Multiplies the camera's scale by the window's zoom and numbers the changes of the result, so
 * that users can tell when their meshes are out of date.
 */
#include "platform/engine/graphics/pixel_grid.h"

#include "platform/engine/graphics/camera.h"

namespace Engine::PixelGrid {
namespace {

float windowZoom = 1;
float countedDensity = 0;
int generation = 0;

}  // namespace

void SetZoom(float zoom) {
    windowZoom = zoom;
}

float Density() {
    return Camera::PixelsPerUnit() * windowZoom;
}

int Generation() {
    const float density = Density();
    // Compared only when asked: a change undone between two calls goes uncounted.
    if (std::exchange(countedDensity, density) != density) ++generation;
    return generation;
}

Vec2 Snap(Vec2 point) {
    const Vec2 corner = Camera::ScreenToWorld({});
    const float density = Density();
    // Adding 0.5 makes floor round to the nearest: with the corner at 0 and a density of 2, 1.3
    // becomes floor(3.1) / 2 = 1.5.
    return glm::floor((point - corner) * density + 0.5f) / density + corner;
}

}  // namespace Engine::PixelGrid

/*
 * Converts between screen pixels and the world, and finds the main camera among the enabled ones.
 * The conversions need no camera and read the screen's size at each call.
 */
#include "platform/engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/scene/screen.h"

namespace Engine {
namespace {

constinit std::vector<Camera*> enabledCameras;

}  // namespace

Ref<Camera> Camera::Main() {
    if (enabledCameras.empty()) return {};
    // Of equal depths, the camera enabled first wins.
    return std::ranges::min(enabledCameras, {}, &Camera::depth);
}

float Camera::PixelsPerUnit() {
    const Vec2 scale = Screen::Size() / Screen::DESIGN_SIZE;
    // Scales of 2 and 1.5 give 1.5; the larger would push part of the design size off the screen.
    return std::min(scale.x, scale.y);
}

Rect Camera::View() {
    return Rect::FromCorners(ScreenToWorld({}), ScreenToWorld(Screen::Size()));
}

Vec2 Camera::WorldToScreen(Vec2 point) {
    return point * PixelsPerUnit() + Screen::Size() / 2.0f;
}

Vec2 Camera::ScreenToWorld(Vec2 point) {
    return (point - Screen::Size() / 2.0f) / PixelsPerUnit();
}

Vec2 Camera::WorldToViewport(Vec2 point) {
    return WorldToScreen(point) / Screen::Size();
}

void Camera::WhenEnabled() {
    enabledCameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(enabledCameras, this);
}

}  // namespace Engine

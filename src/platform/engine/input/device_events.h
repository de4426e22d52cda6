#pragma once

#include <functional>

#include <glm/glm.hpp>

union SDL_Event;

namespace Engine {

/// How the window's own coordinates relate to the game's screen.
struct WindowMapping {
    glm::vec2 windowSize{};                        ///< In window points; fingers come as fractions of it.
    std::function<glm::vec2(glm::vec2)> toScreen;  ///< From a window point (y down) to screen pixels (y up).
};

/// Feeds a mouse, finger, key or text event to Input, and ignores any other.
void FeedDeviceEvent(const SDL_Event& event, const WindowMapping& mapping);

}  // namespace Engine

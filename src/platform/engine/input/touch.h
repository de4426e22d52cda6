#pragma once

#include <glm/glm.hpp>

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// What makes a touch. Keys are raw fingers only: they never press a control.
enum class TouchSource { Screen, Mouse, Key };

/// One finger as it is in this frame. Positions are screen pixels from the lower left corner.
struct Touch {
    int fingerId = 0;  ///< The lowest free number; a finger keeps it from Began to Ended.
    TouchPhase phase = TouchPhase::Began;
    TouchSource source = TouchSource::Screen;
    glm::vec2 position{};
    glm::vec2 delta{};  ///< The movement since the frame before.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

}  // namespace Engine

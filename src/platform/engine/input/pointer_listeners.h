#pragma once

#include <glm/glm.hpp>

namespace Engine {

/// A finger or the mouse, as its listeners see it. Positions are screen pixels from the lower left corner.
struct PointerEvent {
    int fingerId = -1;  ///< -1 for the mouse while it only hovers or scrolls.
    glm::vec2 position{};
    glm::vec2 delta{};  ///< The movement since the event before; when a drag begins, since the press.
    glm::vec2 pressPosition{};
};

// A component takes events by deriving from these. An event goes to the nearest node, from the graphic that was hit
// upwards, that has an enabled listener of its kind, and there to every such listener.

class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void WhenPressed(const PointerEvent&) {}
    /// Follows every press: when the finger lifts or is cancelled, or when another node takes it over as a drag.
    virtual void WhenReleased(const PointerEvent&) {}
    /// Follows the release when the finger lifted over the node that it pressed.
    virtual void WhenClicked(const PointerEvent&) {}
    /// The first press after this node's own went elsewhere.
    virtual void WhenPressedElsewhere() {}

    virtual void WhenEntered() {}
    virtual void WhenLeft() {}
};

class DragListener {
public:
    virtual ~DragListener() = default;

    /// A press that may become a drag.
    virtual void WhenDragPossible(const PointerEvent&) {}
    virtual void WhenDragBegins(const PointerEvent&) {}
    virtual void WhenDragged(const PointerEvent&) {}
    virtual void WhenDragEnds(const PointerEvent&) {}
};

class WheelListener {
public:
    virtual ~WheelListener() = default;

    /// Returns false to leave the notches to the listeners further up.
    virtual bool WhenWheelTurned(const PointerEvent& event, glm::vec2 notches) = 0;
};

}  // namespace Engine

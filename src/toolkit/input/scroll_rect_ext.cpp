/*
 * Limits each content move to the configured bounds and, once a drag has ended, checks on each
 * move whether the speed along the scrolling axis has fallen below the rest limit.
 */
#include "toolkit/input/scroll_rect_ext.h"

namespace Ext::Quelt3D::UI {
namespace {

/// Units a second; anything slower is at rest.
constexpr float SLOWEST_MOVEMENT = 1.5f;

}  // namespace

void ScrollRectExt::WhenDragBegins(const Engine::PointerEvent& event) {
    ScrollView::WhenDragBegins(event);
    OnBeginDragHandler();
}

void ScrollRectExt::WhenDragEnds(const Engine::PointerEvent& event) {
    ScrollView::WhenDragEnds(event);
    isEndDrag_ = true;
}

void ScrollRectExt::MoveContentTo(Engine::Vec2 position) {
    // Runs before the move, so the handler gets the position from before it.
    if (isEndDrag_) ReportRest();

    if (useMaxClamped) position = glm::min(position, maxClampedPosition);
    if (useMinClamped) position = glm::max(position, minClampedPosition);
    ScrollView::MoveContentTo(position);
}

void ScrollRectExt::ReportRest() {
    if (std::abs(AlongAxis(Velocity())) >= SLOWEST_MOVEMENT) return;

    // Cleared before the call, so a handler that moves the content does not trigger a second
    // report.
    isEndDrag_ = false;
    OnEndVelocityHandler(AlongAxis(NormalizedPosition()));
}

float ScrollRectExt::AlongAxis(Engine::Vec2 vector) const {
    if (vertical) return vector.y;
    return horizontal ? vector.x : 0;
}

}  // namespace Ext::Quelt3D::UI

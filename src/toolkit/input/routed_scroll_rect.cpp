/*
 * Decides at the start of each drag whether this view or its ancestors' listeners get it, and
 * keeps that choice until the drag ends. The ancestors are gathered on demand, unless a list was
 * already supplied.
 */
#include "toolkit/input/routed_scroll_rect.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

bool IsEventHandler(Component* component) {
    return dynamic_cast<DragListener*>(component) || dynamic_cast<PointerListener*>(component) ||
           dynamic_cast<WheelListener*>(component);
}

}  // namespace

void RoutedScrollRect::CollectionHandler() {
    parentsHandlerList.clear();
    // The walk starts at the parent: if this view were in its own list, a routed event would come
    // straight back to it without end.
    for (Ref<Node> ancestor = GetNode().Parent(); ancestor; ancestor = ancestor->Parent()) {
        for (const auto& component : ancestor->Components()) {
            if (IsEventHandler(component.get())) parentsHandlerList.emplace_back(component.get());
        }
    }
    // Set even when nothing was found, so that later events do not walk the ancestors again.
    collection_ = true;
}

void RoutedScrollRect::DoForParents(const PointerEvent& eventData, DragStep action) {
    if (parentsHandlerList.empty() && !collection_) return CollectionHandler();

    for (size_t i = 0; i < parentsHandlerList.size(); ++i) {
        // The list may also hold components that listen only to the pointer or the wheel; the cast
        // skips those.
        if (auto* listener = dynamic_cast<DragListener*>(parentsHandlerList[i].Get())) (listener->*action)(eventData);
    }
}

void RoutedScrollRect::WhenDragPossible(const PointerEvent& event) {
    // The direction is not known yet, so both sides get this event.
    DoForParents(event, &DragListener::WhenDragPossible);
    ScrollView::WhenDragPossible(event);
}

void RoutedScrollRect::WhenDragBegins(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.delta);
    // With horizontal scrolling off, a delta of (8, 3) goes to the parents and (3, 8) stays here.
    // A tie such as (5, 5) also stays.
    routeToParent_ = (!horizontal && moved.x > moved.y) || (!vertical && moved.x < moved.y);

    if (routeToParent_) return DoForParents(event, &DragListener::WhenDragBegins);
    ScrollView::WhenDragBegins(event);
}

void RoutedScrollRect::WhenDragged(const PointerEvent& event) {
    if (routeToParent_) return DoForParents(event, &DragListener::WhenDragged);
    ScrollView::WhenDragged(event);
}

void RoutedScrollRect::WhenDragEnds(const PointerEvent& event) {
    if (std::exchange(routeToParent_, false)) return DoForParents(event, &DragListener::WhenDragEnds);
    ScrollView::WhenDragEnds(event);
}

}  // namespace Ext::Quelt3D::UI

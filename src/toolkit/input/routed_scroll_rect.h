#pragma once

#include <vector>

#include "platform/engine/controls/scroll_view.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D::UI {

/// A scroll view that passes drags along an axis that it does not scroll to its ancestors' drag listeners.
class RoutedScrollRect : public Engine::ScrollView {
public:
    using DragStep = void (Engine::DragListener::*)(const Engine::PointerEvent&);

    // Set by the scene, or left empty to be collected.
    std::vector<Engine::Ref<Engine::Component>> parentsHandlerList;

    /// Lists the ancestors' pointer, drag and wheel listeners, nearest first.
    void CollectionHandler();
    /// Gives the event to every listed drag listener. The first call on an empty list only collects.
    void DoForParents(const Engine::PointerEvent& eventData, DragStep action);

    void WhenDragPossible(const Engine::PointerEvent& event) override;
    void WhenDragBegins(const Engine::PointerEvent& event) override;
    void WhenDragged(const Engine::PointerEvent& event) override;
    void WhenDragEnds(const Engine::PointerEvent& event) override;

private:
    bool routeToParent_ = false;
    bool collection_ = false;
};

/// Keeps a routed view and the handlers meant for it together while a scene is set up.
class RoutedScrollRectSupplier : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<RoutedScrollRect> routedScrollRect;
    std::vector<Engine::Ref<Engine::Component>> parentsHandlerList;
};

}  // namespace Ext::Quelt3D::UI

/*
 * Holds one web view, its task name and the container it is laid over, in state shared by the
 * whole process. A WebViewContainer registers its area when created; Open then builds a view
 * inside it, and Close or the container's end takes the view down.
 */
#include "core/web_view/web_view_helper.h"

#include <utility>

#include "platform/engine/scene/builder.h"
#include "platform/runtime/log.h"

using namespace Engine;

namespace Web::WebViewHelper {

namespace {

constexpr float HIDE_SECONDS = 0.4f;

struct State {
    Ref<RectTransform> container;
    Ref<WebView> handle;
    OptionalName taskName;
};

State& TheState() {
    static State state;
    return state;
}

Ref<WebView> CreateIn(Node& container) {
    Node& node = Node::Create({}, container);
    node.SetName(std::to_string(std::hash<Node*>()(&node)));
    Builder(node).Fill();

    Ref<WebView> view;
    const bool made = Log::Guard([&] {
        view = WebView::AddTo(node);
        view->Follow(node.GetRectTransform());
        view->UpdateFrame();
    });
    // A failure in any of the three steps removes the whole node, so no half-built view stays in
    // the container.
    if (!made) node.DestroyNow();
    return view;
}

}  // namespace

Ref<WebView> Open(OptionalName taskName) {
    // Comes before the container check, so an Open that yields nothing still closes the earlier
    // view.
    Close();

    State& state = TheState();
    if (!state.container) return nullptr;

    state.handle = CreateIn(state.container->GetNode());
    if (state.handle) state.taskName = std::move(taskName);
    return state.handle;
}

void Close() {
    TheState().taskName.reset();

    // The handle is emptied first, so Handle() is already null while the view goes, and a second
    // Close does nothing.
    if (const Ref<WebView> view = std::exchange(TheState().handle, nullptr)) {
        view->Hide(false, WebView::Edge::None, HIDE_SECONDS);
        view->GetNode().Destroy();
    }
}

void CloseWithTaskName(const OptionalName& taskName) {
    // Two empty names are equal, so an empty one closes a view opened without a name.
    if (taskName == TaskName()) Close();
}

Ref<RectTransform> Container() {
    return TheState().container;
}

void SetContainer(Ref<RectTransform> container) {
    TheState().container = std::move(container);
}

Ref<WebView> Handle() {
    return TheState().handle;
}

const OptionalName& TaskName() {
    return TheState().taskName;
}

}  // namespace Web::WebViewHelper

void WebViewContainer::WhenCreated() {
    Web::WebViewHelper::SetContainer(GetRectTransform());
}

void WebViewContainer::WhenDestroyed() {
    // A container that was already replaced must not close the view lying over its successor.
    if (Web::WebViewHelper::Container() != &GetRectTransform()) return;

    Web::WebViewHelper::Close();
    Web::WebViewHelper::SetContainer(nullptr);
}

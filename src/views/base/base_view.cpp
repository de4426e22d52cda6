/*
 * Keeps a registry of live views and tells them when the screen's orientation changes. UpdateViews
 * compares the current pixel size with the stored one, derives the mode and, when that differs,
 * rebuilds the engine's layouts before calling OnUpdateLayoutMode on the registered views. The
 * stored size and mode are shared by all views. Event handlers belong to the single view and are
 * found by integer key.
 */
#include "views/base/base_view.h"

#include <unordered_set>

#include "platform/engine/layout/layout.h"
#include "platform/engine/scene/screen.h"
#include "toolkit/layout/multi_applicable.h"
#include "toolkit/layout/responsive.h"
#include "views/base/elements.h"

namespace Program::View {

namespace {

glm::ivec2 keepScreenSize{0, 0};
BaseView::LayoutMode keepLayoutMode = BaseView::LayoutMode::None;
bool layoutRemind = false;

/// Never destroyed: views may outlive static destruction.
std::unordered_set<BaseView*>& Registry() {
    static auto* registry = new std::unordered_set<BaseView*>;
    return *registry;
}

}  // namespace

void BaseView::UpdateViews() {
    const glm::ivec2 size{Engine::Screen::Width(), Engine::Screen::Height()};
    if (size == keepScreenSize) {
        // Going from 1920x1080 to 1080x1920 sets the flag; the next frame finds the size
        // unchanged, runs the second pass here and clears it.
        ResetLayoutAll(std::exchange(layoutRemind, false));
        return;
    }

    keepScreenSize = size;
    // A square screen counts as landscape. The stored mode starts as None, so the first size seen
    // is a change too.
    const LayoutMode mode = size.x < size.y ? LayoutMode::Portrait : LayoutMode::Landscape;
    layoutRemind = std::exchange(keepLayoutMode, mode) != mode;
    ResetLayoutAll(layoutRemind);
}

void BaseView::ResetLayoutAll(bool layout) {
    if (!layout) return;

    Engine::Layout::RebuildAll();
    // Walks a copy of the registry, so an override may create or destroy views; the test below
    // skips those already gone.
    for (const Ref<BaseView>& view : AllViews()) {
        if (view) view->OnUpdateLayoutMode();
    }
}

void BaseView::ResetLayout() {
    OnUpdateLayoutMode();
    OnUpdateResize();
}

glm::ivec2 BaseView::GetScreenSize() {
    return keepScreenSize;
}

BaseView::LayoutMode BaseView::GetLayoutMode() {
    return keepLayoutMode;
}

std::vector<Ref<BaseView>> BaseView::AllViews() {
    return {Registry().begin(), Registry().end()};
}

Ref<BaseView::MultiApplicable> BaseView::GetMultiAppplicable(int index) const {
    return Elements::At(multiApplicables, index);
}

void BaseView::WhenCreated() {
    Registry().insert(this);
}

void BaseView::WhenDestroyed() {
    Registry().erase(this);
}

void BaseView::OnUpdateLayoutMode() {
    // No size has been seen yet, so there is no form to choose.
    if (keepLayoutMode == LayoutMode::None) return;

    for (const Ref<MultiApplicable>& element : multiApplicables) {
        if (element) element->Apply(keepLayoutMode == LayoutMode::Portrait ? 1 : 0);
    }
}

void BaseView::OnUpdateResize() {
    Ext::Quelt3D::UI::Responsive::ResetLayoutAll(true);
}

BaseView::EventHandler BaseView::HandlerOf(int32_t key) const {
    const auto found = events_.find(key);
    // Returned by value, so a handler that rebinds its key or destroys the view does not pull away
    // the callable DoEvent is running.
    return found == events_.end() ? EventHandler() : found->second;
}

}  // namespace Program::View

/*
 * Sizes and places nodes by running their controllers in passes, the horizontal axis before the
 * vertical. On each axis Fit climbs from the leaves and Place then descends from the root. Enabled
 * controllers enter themselves in one shared list, which RebuildAll walks in the World's Layout
 * phase, while Rebuild runs the passes over a whole tree on demand.
 */
#include "platform/engine/layout/layout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/layout/layout_group.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/world.h"

namespace Engine {
namespace {

std::vector<LayoutController*>& EnabledControllers() {
    // Never destroyed: nodes that live until the process ends still leave it.
    static auto* controllers = new std::vector<LayoutController*>;
    return *controllers;
}

template <class T>
T* EnabledOn(Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->IsEnabled() ? component.Get() : nullptr;
}

LayoutWish ContentWish(Node& node, Axis axis) {
    // A group outranks a graphic on the same node, whose own size is then not asked for.
    if (auto* group = EnabledOn<LayoutGroup>(node)) return group->Wish(axis);

    auto* graphic = EnabledOn<Graphic>(node);
    if (!graphic) return {};
    return {.preferred = axis == Axis::Horizontal ? graphic->PreferredWidth() : graphic->PreferredHeight()};
}

enum class Reach { GroupsOnly, WholeTree };

/// Fitters run from the leaves up, so that a group measures children that already have their sizes. Every
/// controller that is not a group counts as one.
void Fit(Node& node, Axis axis, Reach reach) {
    // With GroupsOnly the descent stops at a node without an enabled group, but the fitters on
    // that node still run.
    if (reach == Reach::WholeTree || EnabledOn<LayoutGroup>(node)) {
        for (const auto& child : node.Children()) {
            if (child->IsActive()) Fit(*child, axis, reach);
        }
    }
    for (const auto& component : node.Components()) {
        auto* fitter = dynamic_cast<LayoutController*>(component.get());
        if (fitter && fitter->IsEnabled() && !dynamic_cast<LayoutGroup*>(fitter)) fitter->Arrange(axis);
    }
}

/// Groups run from the root down, so that each shares out the room that it was given.
void Place(Node& node, Axis axis, Reach reach) {
    auto* group = EnabledOn<LayoutGroup>(node);
    if (group) group->Arrange(axis);
    if (!group && reach == Reach::GroupsOnly) return;

    for (const auto& child : node.Children()) {
        if (child->IsActive()) Place(*child, axis, reach);
    }
}

void RunPasses(Node& node, Reach reach) {
    // Both passes finish for widths before heights begin, so a height that depends on a width
    // reads the one just placed.
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        Fit(node, axis, reach);
        Place(node, axis, reach);
    }
}

}  // namespace

void LayoutController::WhenEnabled() {
    auto& passes = World::On(World::Phase::Layout);
    // Many controllers share one hook, and if it is gone from the phase, the next one enabled adds
    // it again.
    if (!passes.Contains(&Layout::RebuildAll)) passes.Add(&Layout::RebuildAll);
    EnabledControllers().push_back(this);
}

void LayoutController::WhenDisabled() {
    std::erase(EnabledControllers(), this);
}

LayoutWish Layout::WishOf(Node& node, Axis axis) {
    LayoutWish wish = ContentWish(node, axis);
    if (const auto* element = EnabledOn<LayoutElement>(node)) {
        const int i = Index(axis);
        // A negative value means not set and keeps the content's wish. With a content width of 40,
        // a minimum of 60 and no preferred width, the result prefers 60.
        if (element->minimum[i] >= 0) wish.minimum = element->minimum[i];
        if (element->preferred[i] >= 0) wish.preferred = element->preferred[i];
        if (element->flexible[i] >= 0) wish.flexible = element->flexible[i];
    }
    wish.preferred = std::max(wish.preferred, wish.minimum);
    return wish;
}

void Layout::Rebuild(Node& node) {
    RunPasses(node, Reach::WholeTree);
}

void Layout::RebuildAll() {
    // Arrange must not enable or disable a controller, as that would change the list during this
    // walk.
    for (LayoutController* controller : EnabledControllers()) {
        const Ref<Node> parent = controller->GetNode().Parent();
        // The passes of a group on the parent cover this node too, so of nested groups only the
        // outermost starts a run.
        const bool isReachedFromAbove = parent && EnabledOn<LayoutGroup>(*parent);
        if (!isReachedFromAbove) RunPasses(controller->GetNode(), Reach::GroupsOnly);
    }
}

}  // namespace Engine

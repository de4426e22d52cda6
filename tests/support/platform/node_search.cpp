/*
 * Finds nodes by walking the active scene tree from its roots, and judges what a player would see
 * from the collected draw order rather than from node flags. Results are references or plain
 * values, and nothing is kept between calls.
 */
#include "support/platform/node_search.h"

#include <algorithm>

#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/draw_order.h"
#include "platform/engine/scene/world.h"
#include "platform/runtime/utf8.h"

namespace Testing {

using namespace Engine;

namespace {

/// A popup is named after its whole template, as in "Content/ShopPopup".
std::string_view LastStepOf(std::string_view name) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('/') + 1);
}

/// `steps` are those that no ancestor has matched.
void Search(Node& node, std::span<const std::string> steps, std::vector<Ref<Node>>& found) {
    // An inactive node ends the walk here, so nothing below it is searched.
    if (!node.IsActiveInTree()) return;

    if (LastStepOf(node.Name()) == steps.front()) {
        if (steps.size() == 1) {
            found.push_back(node);
        } else {
            // This narrows the call's own copy of the span, so siblings still look for the full
            // remainder. The last step is never dropped, which lets a match nested inside another
            // match be found too.
            steps = steps.subspan(1);
        }
    }
    for (const auto& child : node.Children()) Search(*child, steps, found);
}

}  // namespace

std::vector<Ref<Node>> FindActive(std::string_view path) {
    const std::vector<std::string> steps = Utf8::Split(path, "/");
    std::vector<Ref<Node>> found;
    for (const auto& root : World::Roots()) Search(*root, steps, found);
    return found;
}

bool IsVisible(const Node& node) {
    DrawOrder order;
    return std::ranges::any_of(order.Collect(), [&](const PlacedGraphic& placed) {
        const Node& holder = placed.graphic->GetNode();
        if (placed.alpha <= 0 || !holder.IsWithin(node)) return false;

        return holder.HasRectTransform() ? placed.clip.Overlaps(holder.GetRectTransform().WorldBounds())
                                         : placed.clip.Contains(holder.GetTransform().WorldPosition());
    });
}

Vec2 ScreenCentreOf(const Node& node) {
    // Without a rect the node's own origin stands for its middle.
    const Vec2 local = node.HasRectTransform() ? node.GetRectTransform().GetRect().Centre() : Vec2();
    return Camera::WorldToScreen(node.GetTransform().ToWorld(Vec3(local, 0)));
}

}  // namespace Testing

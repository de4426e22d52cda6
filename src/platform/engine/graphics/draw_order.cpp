/*
 * Puts the graphics of the visible canvases in drawing order and finds the one under a point.
 * Visit walks a tree and appends graphics to visited_, while StartRun marks where a stretch with
 * its own depth and order begins. Collect then sorts these runs, not the single graphics, and
 * copies them to sorted_, which HitTest reads from the back.
 */
#include "platform/engine/graphics/draw_order.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <tuple>

#include "platform/engine/graphics/canvas.h"
#include "platform/engine/graphics/geometry.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/scene/node.h"

namespace Engine {
namespace {

constexpr float OVERLAY_DEPTH = std::numeric_limits<float>::max();

bool Covers(Graphic& graphic, Vec2 point) {
    const Placement placement(graphic.GetTransform().LocalToWorld());
    // A graphic scaled to nothing has no inverse matrix and cannot be hit.
    if (placement.Determinant() == 0) return false;

    const Vec2 local = glm::inverse(glm::mat2(placement.xAxis, placement.yAxis)) * (point - placement.origin);
    return graphic.Area().Contains(local);
}

}  // namespace

DrawOrder::DrawOrder() {
    constexpr size_t BUSY_SCREEN = 1024;
    visited_.reserve(BUSY_SCREEN);
    sorted_.reserve(BUSY_SCREEN);
    runs_.reserve(BUSY_SCREEN / 8);
}

std::span<const PlacedGraphic> DrawOrder::Collect() {
    visited_.clear();
    runs_.clear();
    for (Canvas* canvas : Canvas::Enabled()) {
        if (!canvas->IsRoot()) continue;

        const Ref<Camera> camera = canvas->GetMode() == Canvas::Mode::Camera ? canvas->GetCamera() : nullptr;
        if (camera && !camera->IsActiveAndEnabled()) continue;

        StartRun(camera ? camera->depth : OVERLAY_DEPTH, canvas->SortingOrder());
        Visit(canvas->GetNode(), {.clip = Camera::View()});
    }

    // A run ends where the next one begins, which holds only until the sort.
    for (size_t i = 0; i < runs_.size(); ++i) {
        runs_[i].end = i + 1 < runs_.size() ? runs_[i + 1].first : visited_.size();
    }
    // `first` keeps runs of equal rank in the order of the walk.
    std::ranges::sort(runs_, {}, [](const Run& run) { return std::tuple(run.depth, run.sortingOrder, run.first); });

    sorted_.clear();
    for (const Run& run : runs_) sorted_.insert(sorted_.end(), visited_.data() + run.first, visited_.data() + run.end);
    return sorted_;
}

void DrawOrder::Visit(Node& node, PlacedGraphic inherited) {
    const auto [graphic, canvas, group, mask] = node.drawParts;
    if (canvas && !canvas->IsActiveAndEnabled()) return;

    // A copy, since StartRun may move the vector's elements.
    const Run outer = runs_.back();
    const bool ownRun = canvas && canvas->HasSortingOrder();
    if (ownRun) StartRun(outer.depth, canvas->SortingOrder());

    if (group) {
        inherited.alpha *= group->Alpha();
        inherited.blocksInput = inherited.blocksInput && group->BlocksInput();
    }
    if (graphic && !graphic->Renderer().IsCulled()) {
        inherited.graphic = graphic;
        visited_.push_back(inherited);
    }
    // The mask comes after its node's own graphic, so it clips only what lies below; `inherited`
    // is a copy, so siblings keep their clip.
    if (mask) inherited.clip = inherited.clip.Intersection(node.GetRectTransform().WorldBounds());

    for (const auto& child : node.Children()) {
        if (child->IsActiveInTree()) Visit(*child, inherited);
    }
    // Resumes the outer order: A, a nested canvas of order 5 with B, then C in a root of order 0
    // make three runs, drawn A, C, B.
    if (ownRun) StartRun(outer.depth, outer.sortingOrder);
}

void DrawOrder::StartRun(float depth, int sortingOrder) {
    runs_.push_back({depth, sortingOrder, visited_.size()});
}

Ref<Graphic> HitTest(Vec2 screenPoint) {
    static DrawOrder order;
    const Vec2 point = Camera::ScreenToWorld(screenPoint);
    for (const PlacedGraphic& placed : order.Collect() | std::views::reverse) {
        const bool blocks = placed.blocksInput && placed.graphic->BlocksInput();
        if (blocks && placed.clip.Contains(point) && Covers(*placed.graphic, point)) return placed.graphic;
    }
    return {};
}

}  // namespace Engine

/*
 * Fits root canvases to the screen and keeps the list of enabled canvases, nested ones included.
 * FitToScreen runs on creation, under a new parent and after a change of reference size or scale
 * rule; nested canvases take their scale from the root's settings.
 */
#include "platform/engine/graphics/canvas.h"

#include <algorithm>
#include <vector>

#include "platform/engine/scene/node.h"
#include "platform/engine/scene/screen.h"

namespace Engine {
namespace {

constinit std::vector<Canvas*> enabledCanvases;

}  // namespace

std::span<Canvas* const> Canvas::Enabled() {
    return enabledCanvases;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    // The flag tells an order of 0 that was set from the default 0.
    hasSortingOrder_ = true;
}

void Canvas::SetReferenceSize(Vec2 size) {
    referenceSize_ = size;
    FitToScreen();
}

void Canvas::SetScaleRule(ScaleRule rule) {
    scaleRule_ = rule;
    FitToScreen();
}

float Canvas::ScaleFactor() {
    const Canvas& root = Root();
    const Vec2 scale = Screen::Size() / root.referenceSize_;
    switch (root.scaleRule_) {
        case ScaleRule::Fit: return std::min(scale.x, scale.y);
        case ScaleRule::Cover: return std::max(scale.x, scale.y);
        case ScaleRule::MatchWidth: return scale.x;
        case ScaleRule::MatchHeight: return scale.y;
    }
    return 1;
}

Canvas& Canvas::Root() {
    Canvas* root = this;
    for (Node* node = GetNode().RawParent(); node; node = node->RawParent()) {
        // `drawParts` is filled on creation, so before that the components themselves are
        // searched.
        Canvas* canvas = IsCreated() ? node->drawParts.canvas : node->Get<Canvas>().Get();
        if (canvas) root = canvas;
    }
    return *root;
}

void Canvas::FitToScreen() {
    if (!IsCreated() || !IsRoot()) return;

    const float factor = ScaleFactor();
    auto& transform = GetRectTransform();
    transform.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    transform.SetPivot(Vec2(0.5f));
    // A factor of 2 on a screen 2000 pixels wide gives a size of 1000. At 1.6 pixels to a world
    // unit the scale is 1.25, and 1000 * 1.25 * 1.6 is 2000 again.
    transform.SetSizeDelta(Screen::Size() / factor);
    transform.SetLocalScale(Vec3(factor / Camera::PixelsPerUnit()));
}

void Canvas::WhenCreated() {
    GetNode().drawParts.canvas = this;
    FitToScreen();
}

void Canvas::WhenDestroyed() {
    GetNode().drawParts.canvas = nullptr;
}

void Canvas::WhenEnabled() {
    enabledCanvases.push_back(this);
}

void Canvas::WhenDisabled() {
    std::erase(enabledCanvases, this);
}

}  // namespace Engine

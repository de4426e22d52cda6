#pragma once

#include <span>
#include <vector>

#include "platform/engine/graphics/graphic.h"

namespace Engine {

/// A graphic with what the nodes above it impose.
struct PlacedGraphic {
    Graphic* graphic = nullptr;
    Rect clip;  ///< The part of the world that the screen and the masks leave.
    float alpha = 1;
    bool blocksInput = true;  ///< False below a group that lets pointers through.
};

/// The enabled, unculled graphics of every visible canvas, from back to front. Its memory is reused.
class DrawOrder {
public:
    DrawOrder();

    /// Walks the scene as it is now. The result is valid until a node or component is destroyed.
    std::span<const PlacedGraphic> Collect();

private:
    /// Consecutive graphics that share a place in the order.
    struct Run {
        float depth = 0;
        int sortingOrder = 0;
        size_t first = 0;
        size_t end = 0;
    };

    void Visit(Node& node, PlacedGraphic inherited);
    void StartRun(float depth, int sortingOrder);

    std::vector<PlacedGraphic> visited_, sorted_;
    std::vector<Run> runs_;
};

/// The foremost graphic that blocks input at a point of the screen, in pixels from its lower left corner.
Ref<Graphic> HitTest(Vec2 screenPoint);

}  // namespace Engine

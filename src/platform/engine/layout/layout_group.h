#pragma once

#include <vector>

#include "platform/engine/layout/layout.h"
#include "platform/engine/layout/padding.h"

namespace Engine {

/// Places the active children of its node, and anchors them at its top left corner.
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    Vec2 alignment{0, 0};  ///< Where the children sit in spare room: from (0, 0) top left to (1, 1) bottom right.

    /// What the children need together, padding included.
    virtual LayoutWish Wish(Axis axis) = 0;

protected:
    /// The children that take part; valid until the next call.
    const std::vector<Node*>& CollectChildren();

    /// The group's own length less its padding.
    float Room(Axis axis);

    /// Puts a child's leading edge `start` from the group's, rightwards or downwards.
    static void Place(Node& child, Axis axis, float start, float length);

private:
    std::vector<Node*> children_;
};

/// Children in one row or column.
class LineLayout : public LayoutGroup {
public:
    Axis direction = Axis::Horizontal;
    float spacing = 0;
    glm::bvec2 sizesChildren{false,
                             false};  ///< Per axis: children get what they wish for instead of keeping their size.
    bool fillsAcross = false;         ///< Children span the whole line across its direction.

    LayoutWish Wish(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    LayoutWish WishOfChild(Node& child, Axis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(Axis axis);
};

/// Children in equal cells, row by row.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  ///< 0 for as many as fit.

    LayoutWish Wish(Axis axis) override;
    void Arrange(Axis axis) override;

private:
    int ColumnCount();
};

}  // namespace Engine

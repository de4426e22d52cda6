/*
 * Measures and places the children of rows, columns and grids, one axis per call. Wish adds up
 * what the children need, and Arrange turns that and the group's own length into a start and a
 * length per child, which Place writes to the child's rectangle. CollectChildren refills one list
 * per group, so a call to Wish has to finish before a loop over that list begins.
 */
#include "platform/engine/layout/layout_group.h"

#include <algorithm>

#include "platform/engine/scene/node.h"

namespace Engine {

const std::vector<Node*>& LayoutGroup::CollectChildren() {
    children_.clear();
    for (const auto& child : GetNode().Children()) {
        const auto element = child->Get<LayoutElement>();
        if (child->IsActive() && child->HasRectTransform() && !(element && element->ignored))
            children_.push_back(child.get());
    }
    return children_;
}

float LayoutGroup::Room(Axis axis) {
    return GetRectTransform().Size()[Index(axis)] - padding.Total(axis);
}

// With both anchors in the top left corner, the size delta is the size itself and the position
// runs from that corner to the pivot. Y points upwards, hence the minus: start 10, length 40 and
// pivot 0.5 give a y of -30.
void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
    const Vec2 TOP_LEFT{0, 1};
    auto& rect = child.GetRectTransform();
    const int i = Index(axis);

    // Read before the anchors change, so that the other axis keeps its present length.
    Vec2 size = rect.Size();
    size[i] = length;
    Vec2 position = rect.AnchoredPosition();
    position[i] = axis == Axis::Horizontal ? start + length * rect.Pivot().x : -start - length * (1 - rect.Pivot().y);

    if (rect.AnchorMin() != TOP_LEFT || rect.AnchorMax() != TOP_LEFT) rect.SetAnchors(TOP_LEFT, TOP_LEFT);
    if (rect.SizeDelta() != size) rect.SetSizeDelta(size);
    if (rect.AnchoredPosition() != position) rect.SetAnchoredPosition(position);
}

LayoutWish LineLayout::WishOfChild(Node& child, Axis axis) const {
    if (sizesChildren[Index(axis)]) return Layout::WishOf(child, axis);

    // Minimum equals preferred and the flexible weight is 0, so ArrangeAlong neither shrinks nor
    // stretches such a child.
    const float length = child.GetRectTransform().Size()[Index(axis)];
    return {.minimum = length, .preferred = length};
}

LayoutWish LineLayout::Wish(Axis axis) {
    const auto& children = CollectChildren();
    const bool isAlong = axis == direction;
    const auto combine = [isAlong](float& total, float part) {
        total = isAlong ? total + part : std::max(total, part);
    };

    LayoutWish total;
    for (Node* child : children) {
        const LayoutWish wish = WishOfChild(*child, axis);
        combine(total.minimum, wish.minimum);
        combine(total.preferred, wish.preferred);
        combine(total.flexible, wish.flexible);
    }

    // The unsigned size less one would wrap to a huge number for an empty list.
    const float gaps = isAlong && !children.empty() ? spacing * static_cast<float>(children.size() - 1) : 0;
    total.minimum += gaps + padding.Total(axis);
    total.preferred += gaps + padding.Total(axis);
    return total;
}

void LineLayout::Arrange(Axis axis) {
    axis == direction ? ArrangeAlong() : ArrangeAcross(axis);
}

void LineLayout::ArrangeAlong() {
    const LayoutWish total = Wish(direction);
    const float length = GetRectTransform().Size()[Index(direction)];

    // Short of room, every child shrinks alike from its preferred length towards its minimum.
    const float give = total.preferred - total.minimum;
    // A minimum of 100 and a preferred length of 200 grant 0.5 in a length of 150. With nothing to
    // give, 1 avoids a division by zero.
    const float granted = give > 0 ? std::clamp((length - total.minimum) / give, 0.0f, 1.0f) : 1;
    // Negative when even the minimum does not fit; the alignment then decides at which end the
    // children stick out.
    const float spare = length - (total.minimum + give * granted);
    const bool stretches = spare > 0 && total.flexible > 0;

    float start = padding.Leading(direction) + (stretches ? 0 : spare * alignment[Index(direction)]);
    for (Node* child : CollectChildren()) {
        const LayoutWish wish = WishOfChild(*child, direction);
        const float extra = stretches ? spare * wish.flexible / total.flexible : 0;
        const float childLength = wish.minimum + (wish.preferred - wish.minimum) * granted + extra;
        Place(*child, direction, start, childLength);
        start += childLength + spacing;
    }
}

void LineLayout::ArrangeAcross(Axis axis) {
    const float room = Room(axis);
    for (Node* child : CollectChildren()) {
        const LayoutWish wish = WishOfChild(*child, axis);
        const bool fills = fillsAcross || wish.flexible > 0;
        const float length = fills ? room : std::clamp(room, wish.minimum, wish.preferred);
        Place(*child, axis, padding.Leading(axis) + (room - length) * alignment[Index(axis)], length);
    }
}

int GridLayout::ColumnCount() {
    if (columns > 0) return columns;

    const float pitch = cellSize.x + spacing.x;
    // The last column needs no gap after it, so the room gets one more: 320 with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3. At least one column keeps the callers' divisions valid.
    return pitch > 0 ? std::max(1, static_cast<int>((Room(Axis::Horizontal) + spacing.x) / pitch)) : 1;
}

LayoutWish GridLayout::Wish(Axis axis) {
    const int count = static_cast<int>(CollectChildren().size());
    const int perRow = ColumnCount();
    // Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int cells = axis == Axis::Horizontal ? std::min(count, perRow) : (count + perRow - 1) / perRow;

    const int i = Index(axis);
    const float length = padding.Total(axis) + cells * cellSize[i] + std::max(0, cells - 1) * spacing[i];
    return {.minimum = length, .preferred = length};
}

void GridLayout::Arrange(Axis axis) {
    const int i = Index(axis);
    const int perRow = ColumnCount();
    // The block of cells is aligned as a whole, so a short last row still starts in the first
    // column.
    const float start = padding.Leading(axis) + (GetRectTransform().Size()[i] - Wish(axis).preferred) * alignment[i];

    int number = 0;
    for (Node* child : CollectChildren()) {
        const int cell = axis == Axis::Horizontal ? number % perRow : number / perRow;
        Place(*child, axis, start + cell * (cellSize[i] + spacing[i]), cellSize[i]);
        ++number;
    }
}

}  // namespace Engine

/*
 * Puts a line layout on a node, along one axis and with the given spacing, and returns the node
 * for chaining. Each call adds a new layout, so a node should be given one of these once.
 */
#include "scenes/kit/stacks.h"

namespace Kit {

namespace {

Engine::LineLayout& Line(Builder node, Engine::Axis direction, float spacing, Vec2 alignment) {
    auto& line = node.Add<Engine::LineLayout>();
    line.direction = direction;
    line.spacing = spacing;
    line.alignment = alignment;
    return line;
}

}  // namespace

Builder Row(Builder node, float spacing, float along) {
    Line(node, Engine::Axis::Horizontal, spacing, {along, 0.5f});
    return node;
}

Builder Column(Builder node, float spacing, float along) {
    Line(node, Engine::Axis::Vertical, spacing, {0.5f, along});
    return node;
}

Builder Paragraphs(Builder node, float spacing, float along) {
    Engine::LineLayout& line = Line(node, Engine::Axis::Vertical, spacing, {0.5f, along});
    // Unlike the children of Row and Column, these are resized, so that wrapped text can set its
    // own height.
    line.sizesChildren = {true, true};
    line.fillsAcross = true;
    return node;
}

}  // namespace Kit

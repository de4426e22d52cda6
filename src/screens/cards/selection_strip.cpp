/*
 * Scrolls a strip just far enough to show a chosen cell, and seats a highlight on a node.
 */
#include "screens/cards/selection_strip.h"

#include "platform/engine/scene/node.h"
#include "views/lists/scroller/rolvane_scroll_visible.h"

namespace Program::View::Common {

void SelectionStrip::BringIntoView(int index, float size, float animTime) {
    using Visible = RolvaneUI::RolvaneScroller::Ext::RolvaneScrollVisible;

    const auto left = static_cast<float>(scroller->padding.left);
    const auto right = static_cast<float>(scroller->padding.right);
    const auto jump = [&](float viewOffset, float widths) {
        // A time of zero or less jumps at once instead of gliding.
        const auto curve = animTime > 0 ? Engine::JumpCurve::Linear : Engine::JumpCurve::Immediate;
        scroller->JumpTo(index, {viewOffset, widths, false, curve, animTime, {}});
    };

    switch (Visible::Check(scroller, index, size, left, right, -size / 2)) {
        case Visible::State::IntersectedLowerBound:
        case Visible::State::OutOfLowerBound: jump(0, static_cast<float>(1 - startCellEmptySpaceOffset)); break;
        case Visible::State::IntersectedUpperBound:
        case Visible::State::OutOfUpperBound: {
            // The last cell also brings the right padding into view, counted in cell widths less
            // one: a padding of 300 with cells of 200 adds 0.5. The size must therefore not be
            // zero.
            const float marginForLast = index == scroller->CellCount() - 1 ? right / size - 1 : 0;
            jump(1, static_cast<float>(endCellEmptySpaceOffset) + marginForLast);
            break;
        }
        // A cell that is already in full view stays where it is, so selecting it does not move the
        // strip.
        case Visible::State::Included:
        case Visible::State::Unknown: break;
    }
}

void SeatOn(Engine::Node& highlight, Engine::Node& parent) {
    highlight.SetParent(parent);
    // The local values are reset after the change of parent, since they count from the new one.
    // The highlight then sits on the parent's origin, unscaled and unturned, wherever it was
    // before.
    Engine::Transform& transform = highlight.GetTransform();
    transform.SetLocalScale(Engine::Vec3(1));
    transform.SetLocalEulerAngles({});
    transform.SetLocalPosition({});
}

}  // namespace Program::View::Common

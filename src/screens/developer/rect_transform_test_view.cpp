/*
 * Changes a rectangle's layout on function keys, from values set in the scene. Placing against an
 * edge is worked out afresh from the inset and size, while stretching starts from a position and
 * size recorded once.
 */
#include "screens/developer/rect_transform_test_view.h"

#include <utility>

#include "platform/engine/input/input.h"

namespace Program::View::Test {

using Engine::Vec2;
using Engine::Input::FunctionKeyPressed;

void RectTransformTestView::EachFrame() {
    if (FunctionKeyPressed(1)) PlaceAgainstEdge();
    if (FunctionKeyPressed(2)) testTarget->SetSizeDelta(editorTestSizeDelta);
    if (FunctionKeyPressed(3)) asdasd();
}

void RectTransformTestView::PlaceAgainstEdge() {
    const int axis = EdgeAxis();
    Vec2 anchorMin = testTarget->AnchorMin(), anchorMax = testTarget->AnchorMax();
    anchorMin[axis] = anchorMax[axis] = IsFarEdge() ? 1 : 0;
    testTarget->SetAnchors(anchorMin, anchorMax);

    const auto inset = static_cast<float>(editorTestInset);
    Vec2 min = testTarget->OffsetMin(), max = testTarget->OffsetMax();
    // Offsets are measured from the anchors: inset 10 and size 100 give -110 to -10 at a far edge,
    // and 10 to 110 at a near one.
    min[axis] = IsFarEdge() ? -inset - editorTestSize : inset;
    max[axis] = min[axis] + editorTestSize;
    testTarget->SetOffsets(min, max);
}

void RectTransformTestView::asdasd() {
    // Recorded for both axes at the first call only, so pressing the key again does not add up.
    if (std::exchange(isFirst_, false)) {
        originPosition_ = testTarget->AnchoredPosition();
        originSizeMax_ = testTarget->SizeDelta() * (1.0f - testTarget->Pivot());
        originSizeMin_ = -(testTarget->SizeDelta() * testTarget->Pivot());
    }

    const int axis = EdgeAxis();
    Vec2 min = testTarget->OffsetMin(), max = testTarget->OffsetMax();
    if (IsFarEdge()) {
        // With width 200, pivot 0.5, position 30 and test size 50 this gives 100 + 50 + 30 = 180,
        // against 130 at the start.
        max[axis] = originSizeMax_[axis] + editorTestSize + originPosition_[axis];
    } else {
        min[axis] = originSizeMin_[axis] - editorTestSize + originPosition_[axis];
    }
    testTarget->SetOffsets(min, max);
}

}  // namespace Program::View::Test

/*
 * Sets a rectangle's width or height to the minimum or preferred length that its node wishes for,
 * one axis per call, and leaves a length that already matches untouched.
 */
#include "platform/engine/layout/size_fitter.h"

#include "platform/engine/scene/node.h"

namespace Engine {

void SizeFitter::Arrange(Axis axis) {
    const Fit fit = axis == Axis::Horizontal ? horizontal : vertical;
    if (fit == Fit::None) return;

    const LayoutWish wish = Layout::WishOf(GetNode(), axis);
    const float length = fit == Fit::Minimum ? wish.minimum : wish.preferred;
    RectTransform& rect = GetRectTransform();
    if (rect.Size()[Index(axis)] == length) return;

    axis == Axis::Horizontal ? rect.SetWidth(length) : rect.SetHeight(length);
}

}  // namespace Engine

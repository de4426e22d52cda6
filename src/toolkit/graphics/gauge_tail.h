#pragma once

#include "platform/engine/graphics/image.h"
#include "toolkit/components/shared_status.h"

/// What both kinds of gauge do to their tail.
namespace Ext::Quelt3D::UI::GaugeTail {

inline void SetShown(SharedStatus& tail, bool shown) {
    if (tail.IsVisibled() != shown) tail.SetVisible(shown);
}

/// Moves the tail, on the fill axis alone, to that coordinate of `edge`. A radial fill has no such axis.
inline void Move(SharedStatus& tail, Engine::Image::FillMethod method, Engine::Vec2 edge) {
    Engine::Vec2 position = tail.GetRectTransform().AnchoredPosition();
    if (method == Engine::Image::FillMethod::Horizontal) position.x = edge.x;
    if (method == Engine::Image::FillMethod::Vertical) position.y = edge.y;
    tail.GetRectTransform().SetAnchoredPosition(position);
}

}  // namespace Ext::Quelt3D::UI::GaugeTail

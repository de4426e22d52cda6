/*
 * Reports the scrollbar's value on release, but only if a press came before, and once for each
 * press.
 */
#include "toolkit/input/scrollbar_snap.h"

#include "platform/engine/controls/scrollbar.h"

namespace Ext::Quelt3D::UI {

void ScrollbarSnap::WhenPressed(const Engine::PointerEvent&) {
    pressed_ = true;
    onStartScroll();
}

void ScrollbarSnap::WhenReleased(const Engine::PointerEvent&) {
    if (std::exchange(pressed_, false) && onEndScroll) onEndScroll(scrollbar->GetValue());
}

}  // namespace Ext::Quelt3D::UI

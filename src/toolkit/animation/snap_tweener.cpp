#include "toolkit/animation/snap_tweener.h"

namespace Ext::Quelt3D::UI {

using Event::SequencialListener;

float SnapTweener::ToPosition(Engine::Vec2 position) const {
    if (direction == DirectionEnum::Vertical) return position.y;
    return direction == DirectionEnum::Horizontal ? position.x : 0;
}

void SnapTweener::RegistStartDragListener(Engine::Action listener) {
    SequencialListener::RegistListener(onStartDragListeners_, std::move(listener));
}

void SnapTweener::RegistEndDragListener(Engine::Action listener) {
    SequencialListener::RegistListener(onEndDragListeners_, std::move(listener));
}

void SnapTweener::WhenDragBegins(const Engine::PointerEvent& event) {
    pressed_ = true;
    startPos_ = ToPosition(event.position);
    SequencialListener::CallListeners(onStartDragListeners_);
}

void SnapTweener::WhenDragEnds(const Engine::PointerEvent&) {
    if (std::exchange(pressed_, false)) SequencialListener::CallListeners(onEndDragListeners_);
}

}  // namespace Ext::Quelt3D::UI

/*
 * Advances a delayed, eased move by one step a frame. EachFrame first stops playback if a
 * rectangle is missing, since UpdatePositions uses all three unchecked. Both end points are read
 * anew at each step, so the path follows them when they move.
 */
#include "toolkit/animation/move_animator.h"

#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D::UI {

void MoveAnimator::UpdatePositions() {
    currentTime_ += Engine::Time::SmoothDelta();
    if (currentTime_ <= delay) return;

    const float eased = interpolator.Interpolate(duration > 0 ? (currentTime_ - delay) / duration : 1);
    const Engine::Vec2 from = source->AnchoredPosition(), to = destination->AnchoredPosition();
    obj->SetAnchoredPosition({Linear(eased, from.x, to.x), Linear(eased, from.y, to.y)});
    if (eased < 1) return;

    isPlaying_ = false;
    // The handler leaves its field before it runs, so a new one that it assigns is kept.
    std::exchange(PlayEndHandler, nullptr)();
}

void MoveAnimator::ResetPositions() {
    currentTime_ = 0;
    obj->SetAnchoredPosition(source->AnchoredPosition());
}

void MoveAnimator::EachFrame() {
    SetIsPlaying(isPlaying_);
    if (isPlaying_) UpdatePositions();
}

}  // namespace Ext::Quelt3D::UI

/*
 * Restarts a clip player on demand, and in each frame can match the element's visibility to
 * whether it plays.
 */
#include "toolkit/animation/animation_controller.h"

#include "platform/engine/animation/clip_player.h"

namespace Ext::Quelt3D {

void AnimationController::ResetPlay() {
    if (!anim) return;

    SetActive(true);
    anim->Rewind();
    // Applies the first frame at once, so that the old pose does not linger until the player's
    // next update.
    anim->Sample();
    anim->Play();
}

Engine::Action AnimationController::GetEvent(int index) const {
    return index >= 0 && index < std::ssize(eventList_) ? eventList_[index] : nullptr;
}

void AnimationController::EachFrame() {
    if (!anim) return;

    const bool playing = anim->IsPlaying();
    if (autoHide) SetShow(playing);
    if (autoInactive) SetActive(playing);
    if (!playing) onCompleteListener_();
}

}  // namespace Ext::Quelt3D

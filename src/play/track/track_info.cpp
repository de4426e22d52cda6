/*
 * Folds the touches of one frame into a lane's press, then combines that press with the previous
 * state to tell a new press from a lasting or ended one. UpdateTrackState reads the state it is
 * about to replace, so it belongs once in a frame, after the touches have been set.
 */
#include "play/track/track_info.h"

#include "platform/engine/scene/transform.h"
#include "platform/runtime/format.h"
#include "play/judging/game_touches.h"
#include "toolkit/engine/box2d.h"

namespace Program::View::Content::Ingame::Play {

Engine::Vec2 TrackInfo::Pos() const {
    return box->GetTransform().LocalPosition();
}

void TrackInfo::SetPressState(Unit::TouchHandleEx& touch, float oneTrackWidth) {
    if (touch.IsStarted()) {
        pressState = TrackPressState::PressStart;
    } else if ((touch.IsMoved() || touch.IsHelded()) && pressState != TrackPressState::PressStart) {
        pressState = TrackPressState::PressHeld;
    }

    // Taken from the latest call, so with two fingers this may not be the one that gave
    // PressStart. The pointer doesn't own the touch.
    touchHandle = &touch;
    // Only x counts: a lane at 100, a touch at 130 and a width of 60 give 0.5.
    posRate = std::abs(Pos().x - touch.trackPosition.x) / oneTrackWidth;
}

void TrackInfo::ClearPressState() {
    pressState = TrackPressState::None;
    touchHandle = nullptr;
    // A measured distance is zero or more, so -1 marks that there is none.
    posRate = -1;
}

void TrackInfo::UpdateTrackState() {
    // A press of two frames followed by a release gives Start, Used, End and then None.
    if (IsPress()) {
        trackState = IsDown() ? TrackState::Used : TrackState::Start;
    } else {
        trackState = IsDown() ? TrackState::End : TrackState::None;
    }
}

std::string TrackInfo::ToString() const {
    return Engine::Format("box:{0}, trackState:{1}, pressState:{2}, touch:{3}, process:{4}", box, trackState,
                          pressState, touchHandle ? touchHandle->ToString() : "", isProcessed);
}

}  // namespace Program::View::Content::Ingame::Play

/*
 * Each late frame copies the alpha of every lane's beam to that lane's key light, then hands the
 * input a fresh pixel position for each key finger. Disabling withdraws those positions.
 */
#include "play/track/lane_keys.h"

#include "platform/engine/input/input.h"
#include "play/beams/pressbeam.h"
#include "play/judging/game_touches.h"
#include "play/track/game_track.h"
#include "toolkit/engine/ui_extension.h"

namespace Program::View::Content::Ingame::Play::Unit {

void LaneKeys::LateEachFrame() {
    FollowBeams();
    PlaceKeyFingers();
}

void LaneKeys::WhenDisabled() {
    // The points are state that outlasts the frame, so they are taken back here instead of lapsing
    // on their own.
    Engine::Input::SetKeyFingerPoints(std::nullopt);
}

void LaneKeys::FollowBeams() const {
    // The loop is bounded by the lights, so there must be at least as many beams, in the same lane
    // order.
    for (size_t lane = 0; lane < lights.size(); ++lane) {
        Ext::Quelt3D::UI::UIExtension::SetAlpha(lights[lane], track->pressbeams.at(lane)->poly->GetColor().a);
    }
}

/// Every frame, since the touch area moves with the screen's layout.
void LaneKeys::PlaceKeyFingers() const {
    Engine::Input::KeyFingerPoints points;
    for (int lane = 0; lane < Engine::Input::KEY_FINGER_COUNT; ++lane) {
        points[lane] = touches->TrackPosToPixels(track->GetTrackInfo(lane).Pos());
    }
    Engine::Input::SetKeyFingerPoints(points);
}

}  // namespace Program::View::Content::Ingame::Play::Unit

#pragma once

#include <string>

#include "platform/runtime/math.h"
#include "platform/runtime/ref.h"

namespace Ext::Quelt3D {
class Box2d;
}

namespace Program::View::Content::Ingame::Play {

namespace Unit {
class TouchHandleEx;
}

/// A lane's press over the frames: pressed anew, still pressed, just let go.
enum class TrackState { None, Start, Used, End };

/// A lane's press in this frame: by a finger that has just come down, or by one that was down before.
enum class TrackPressState { None, PressStart, PressHeld };

/// One lane and what presses it.
class TrackInfo {
public:
    // Set by the scene.
    Engine::Ref<Ext::Quelt3D::Box2d> box;  ///< Its node lies where the lane meets the judgement line.
    Engine::Vec2 hitEffPos;

    TrackState trackState = TrackState::None;
    TrackPressState pressState = TrackPressState::None;
    Unit::TouchHandleEx* touchHandle = nullptr;  ///< The last finger on it in this frame.
    float posRate = -1;                          ///< That finger's distance from the lane, in lane widths.
    bool isProcessed = false;                    ///< It has judged a note in this frame.

    const Engine::Ref<Ext::Quelt3D::Box2d>& Box() const { return box; }
    Engine::Vec2 Pos() const;
    Engine::Vec2 HitEffPos() const { return hitEffPos; }

    bool IsPress() const { return pressState != TrackPressState::None; }
    void SetPressState(Unit::TouchHandleEx& touch, float oneTrackWidth);
    void ClearPressState();

    /// Whether it was pressed when its state was last updated.
    bool IsDown() const { return trackState == TrackState::Start || trackState == TrackState::Used; }
    void UpdateTrackState();
    void ClearTrackState() { trackState = TrackState::None; }

    std::string ToString() const;
};

}  // namespace Program::View::Content::Ingame::Play

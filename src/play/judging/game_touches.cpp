/*
 * Extends each touch with lane and display coordinates and a note binding, refreshed on each
 * update.
 */
#include "play/judging/game_touches.h"

#include "platform/runtime/format.h"
#include "toolkit/engine/engine_text.h"

namespace Program::View::Content::Ingame::Play::Unit {

using Engine::Vec2;
using Ext::Quelt3D::EngineText;

std::string TouchHandleEx::ToString() const {
    // The tripled braces print a literal pair around the base handle's text.
    return Engine::Format("note:{0}, ti:{1}, pc:{2}, tp:{3}, gp:{4}, base:{{{5}}}", noteId, trackIndex, noteProcessed,
                          EngineText(trackPosition), EngineText(graphicsPosition), Handle::ToString());
}

Vec2 GameTouches::TrackPosToPixels(Vec2 point) const {
    return TrackPosToScreenPos(point) * ToScreen() + ToAreaOffset();
}

void GameTouches::UpdateResolution() {
    ScreenTouches::UpdateResolution();
    // Taken after the base call, so that it uses the updated resolution.
    gameOffset_ = gamePivot * ManualResolution();
}

Engine::Shared<GameTouches::Handle> GameTouches::OnAllocateTouchHandle(HandlePool& /*pool*/) {
    return Engine::MakeShared<HandleEx>();
}

void GameTouches::OnUpdateTouch(Handle& touchHandle) {
    ScreenTouches::OnUpdateTouch(touchHandle);

    // The cast holds because OnAllocateTouchHandle makes only HandleEx.
    auto& touch = static_cast<HandleEx&>(touchHandle);
    touch.graphicsPosition = touch.screenPosition - gameOffset_;
    // Only x is shifted. With an offset of (640, 360), a touch at (700, 100) is (60, 100) here and
    // (60, -260) in graphicsPosition.
    touch.trackPosition = touch.screenPosition - Vec2(gameOffset_.x, 0);
    touch.trackIndex = -1;

    // A new touch must not inherit a note from the handle's earlier use.
    if (touch.IsStarted()) {
        touch.Unbind();
        touch.noteProcessed = false;
    }
}

}  // namespace Program::View::Content::Ingame::Play::Unit

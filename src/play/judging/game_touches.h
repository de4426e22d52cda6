#pragma once

#include <string>

#include "toolkit/input/screen_touches.h"

namespace Program::View::Content::Ingame::Play::Unit {

/// A finger on the play field.
class TouchHandleEx : public Ext::Quelt3D::UI::ScreenTouches::Handle {
public:
    int32_t step = -1, noteId = -1;  ///< The note that it is bound to.
    int32_t trackIndex = -1;         ///< The lane that it presses in this frame.
    bool noteProcessed = false;      ///< It has struck a note that is no chain note, and so sweeps none.

    Engine::Vec2 trackPosition;     ///< In lane coordinates: from the middle of the bottom edge.
    Engine::Vec2 graphicsPosition;  ///< In the display's coordinates: from the centre.

    void Unbind() { step = noteId = -1; }
    std::string ToString() const override;
};

/// The play field's touch reader. Every handle of it is a HandleEx.
class GameTouches : public Ext::Quelt3D::UI::ScreenTouches {
public:
    using HandleEx = TouchHandleEx;

    // Set by the scene.
    Engine::Vec2 gamePivot{0.5f, 0.5f};  ///< The display's origin, as a share of the touch area.

    Engine::Vec2 GamePivot() const { return gamePivot; }
    Engine::Vec2 GameOffset() const { return gameOffset_; }

    /// Into the coordinates of the touch area.
    Engine::Vec2 TrackPosToScreenPos(Engine::Vec2 point) const { return {point.x + gameOffset_.x, point.y}; }
    Engine::Vec2 GraphicsPosToScreenPos(Engine::Vec2 point) const { return point + gameOffset_; }

    /// Where on the screen, in pixels, a finger meets that point of the lanes.
    Engine::Vec2 TrackPosToPixels(Engine::Vec2 point) const;

    void UpdateResolution() override;

protected:
    Engine::Shared<Handle> OnAllocateTouchHandle(HandlePool& pool) override;
    void OnUpdateTouch(Handle& touchHandle) override;

private:
    Engine::Vec2 gameOffset_;
};

}  // namespace Program::View::Content::Ingame::Play::Unit

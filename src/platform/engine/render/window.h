#pragma once

#include <memory>
#include <string>

#include "platform/engine/graphics/texture.h"

namespace Engine {

struct Frame;

/// Where the screen lies in a window: centred, and as large as fits.
struct Letterbox {
    Letterbox(int width, int height);

    PixelRect viewport;
    float zoom;  ///< Window pixels to a screen pixel.
};

/// The desktop window with its OpenGL ES 3 context; at most one exists at a time. It shows the fixed-size screen as
/// large as fits, between black bars. Polling its events is left to the caller.
class Window {
public:
    struct Options {
        std::string title;
        std::string icon;  ///< A built-in picture, by its path with extension; none when empty or unreadable.
        bool fullscreen = false;
        bool vsync = true;
    };

    /// Opens at the screen's size. Throws, with one line for the player, without a display or OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// False while there is no window.
    static bool IsFullScreen();

    /// Builds the frame, draws it and shows it.
    void Present();
    /// Builds and draws the frame, and gives its pixels without the bars.
    Shared<Texture> Screenshot();
    /// Builds and draws the frame without showing it, and waits until it is done. Gives the number of draw calls.
    int DrawAndWait();
    /// The same for a frame that was built elsewhere.
    void DrawAndWait(const Frame& frame);

    /// Restores the window if it is minimised, raises it and asks the desktop for the focus.
    void BringForward();

    /// Whether Present() waits for the display; otherwise the caller paces the frames.
    bool HasVsync() const;
    /// The window's size as mouse events count it.
    Vec2 Size() const;
    /// From a mouse position (origin at the top left) to screen pixels (origin at the bottom left).
    Vec2 ToScreen(Vec2 windowPoint) const;

private:
    struct State;

    int Draw();

    std::unique_ptr<State> state_;
};

}  // namespace Engine

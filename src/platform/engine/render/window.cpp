/*
 * Owns SDL's video part, the window, the OpenGL ES context and what draws into it. Draw() is the
 * shared path: it measures the drawable area, sets the zoom, builds the frame and rasterises it
 * into the letterbox; Present() then swaps, Screenshot() reads the pixels back and DrawAndWait()
 * waits for the driver. Drawing counts in drawable pixels and mouse positions in window units, and
 * the two can differ on high-density displays.
 */
#include "platform/engine/render/window.h"

#include <algorithm>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/engine/graphics/picture_codec.h"
#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/render/rasteriser.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/scene/screen.h"
#include "platform/runtime/bytes.h"
#include "platform/runtime/error.h"

namespace Engine {
namespace {

[[noreturn]] void Fail(const char* what) {
    throw Error(std::string(what) + ": " + SDL_GetError());
}

/// SDL's video part, for as long as this lives.
struct Video {
    Video() {
        // Probing for a desktop that is not there makes its libraries print complaints of their own.
        if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
            throw Error("No display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL falls back on a driver that shows nothing, which only someone who named it can want.
void RequireVisibleDriver() {
    // SDL gives null before its video part is initialised, so a Video must exist by now.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw Error("No display: neither an X11 nor a Wayland desktop answers");
    }
}

void SetIcon(SDL_Window* window, const std::string& path) {
    const auto bytes = path.empty() ? std::nullopt : Resources::LoadText(path);
    auto picture = bytes ? DecodePicture(AsBytes(*bytes)) : std::nullopt;
    if (!picture) return;

    // SDL counts rows from the top.
    std::vector<Color32> rows(picture->pixels.size());
    const auto width = static_cast<size_t>(picture->width);
    for (size_t row = 0; row < static_cast<size_t>(picture->height); ++row) {
        const auto from = picture->pixels.begin() + static_cast<std::ptrdiff_t>(row * width);
        // The first row is the lowest and goes last: of 3 rows of 4 pixels, row 0 is copied to
        // index 12 - 4 = 8 and row 2 to index 0.
        std::copy_n(from, width, rows.end() - static_cast<std::ptrdiff_t>((row + 1) * width));
    }
    // The surface borrows `rows` and does not copy them, so it has to be freed while they still
    // exist.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), picture->width, picture->height, 32,
                                                              picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Window* OpenWindow(const Window::Options& options) {
    RequireVisibleDriver();
    // The attributes only count for a window that is created after them.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          Screen::Width(), Screen::Height(), flags);
    if (!window) Fail("Cannot open a window with OpenGL ES 3");
    SetIcon(window, options.icon);
    return window;
}

SDL_GLContext OpenContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3 is not available");
    return context;
}

}  // namespace

// The smaller ratio fits both axes. A 1280 x 720 screen in 1600 x 1200 gets min(1.25, 1.67) =
// 1.25, so 1600 x 900 pixels at (0, 150). The room is at least one pixel each way, which keeps the
// zoom above zero for the division in ToScreen().
Letterbox::Letterbox(int width, int height) {
    const Vec2 room = glm::max(Vec2(width, height), 1.0f);
    zoom = std::min(room.x / Screen::Size().x, room.y / Screen::Size().y);

    const glm::ivec2 size(glm::max(glm::round(Screen::Size() * zoom), 1.0f));
    viewport = {(width - size.x) / 2, (height - size.y) / 2, size.x, size.y};
}

struct Window::State {
    explicit State(const Options& options)
        : window(OpenWindow(options), SDL_DestroyWindow), context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

    Letterbox CurrentLetterbox() const {
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        return {width, height};
    }

    // The order matters: from here to the rasteriser each member needs those above it, and they
    // are destroyed from the bottom up. The rasteriser makes and deletes its GL objects while the
    // context lives, and if opening the context throws, the window and the video part are still
    // closed.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    Rasteriser rasteriser;
    FrameBuilder builder;
    bool vsync = false;
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options)) {
    // SDL answers 0 when it accepts the interval, so vsync counts as on only if it was asked for
    // and granted.
    state_->vsync = SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) == 0 && options.vsync;
    PixelGrid::SetZoom(state_->CurrentLetterbox().zoom);
}

Window::~Window() {
    PixelGrid::SetZoom(1);
}

bool Window::IsFullScreen() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::Present() {
    Draw();
    SDL_GL_SwapWindow(state_->window.get());
}

Shared<Texture> Window::Screenshot() {
    Draw();

    const auto [x, y, width, height] = state_->CurrentLetterbox().viewport;
    Picture picture{width, height, std::vector<Color32>(static_cast<size_t>(width) * height)};
    // Read before any swap, as a swap leaves the back buffer undefined. Rows come lowest first,
    // the order that SetIcon() turns round.
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return MakeShared<Texture>(std::move(picture));
}

int Window::DrawAndWait() {
    const int calls = Draw();
    glFinish();
    return calls;
}

void Window::DrawAndWait(const Frame& frame) {
    state_->rasteriser.Draw(frame, state_->CurrentLetterbox().viewport);
    glFinish();
}

void Window::BringForward() {
    SDL_Window* window = state_->window.get();
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

bool Window::HasVsync() const {
    return state_->vsync;
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(state_->window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::ToScreen(Vec2 windowPoint) const {
    const Vec2 size = Size();
    const auto [viewport, zoom] = Letterbox(static_cast<int>(size.x), static_cast<int>(size.y));
    // With a 1280 x 720 screen in a 1600 x 1200 window, the middle (800, 600) becomes (800, 600 -
    // 150) / 1.25 = (640, 360). Points on the bars fall outside the screen's range.
    return (Vec2(windowPoint.x, size.y - windowPoint.y) - Vec2(viewport.x, viewport.y)) / zoom;
}

int Window::Draw() {
    const Letterbox letterbox = state_->CurrentLetterbox();
    // Comes before Build() and the rasteriser, so that both work with the zoom of this very
    // viewport.
    PixelGrid::SetZoom(letterbox.zoom);

    const Frame& frame = state_->builder.Build();
    state_->rasteriser.Draw(frame, letterbox.viewport);
    return static_cast<int>(frame.batches.size());
}

}  // namespace Engine

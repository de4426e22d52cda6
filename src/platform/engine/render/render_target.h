#pragma once

namespace Engine {

/// A texture to draw into. It lives within the current context.
struct RenderTarget {
    unsigned framebuffer = 0, texture = 0;
    int width = 0, height = 0;

    RenderTarget() = default;
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    /// A new size changes the bound texture and the framebuffer that is drawn into.
    void Resize(int newWidth, int newHeight);
};

}  // namespace Engine

#pragma once

#include <array>

#include "platform/engine/graphics/backdrop_blur.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/render/gl_program.h"

namespace Engine {

/// Blurs what has been drawn so far: halves it a few times, then runs a separable Gaussian over the small copy.
class BlurPass {
public:
    BlurPass();

    /// Blurs `viewport` of the window and leaves the result as the bound texture. It changes the viewport and the
    /// program, and switches blending and the scissor test off.
    void Run(PixelRect viewport, const BlurSettings& settings);

private:
    static constexpr int MAX_HALVINGS = 6;

    /// A texture to draw into.
    struct Target {
        unsigned framebuffer = 0, texture = 0;
        int width = 0, height = 0;

        Target() = default;
        Target(const Target&) = delete;
        ~Target();

        void Resize(int newWidth, int newHeight);
    };

    /// Gives the smallest copy.
    Target& Shrink(PixelRect viewport, int halvings);
    void Smear(const Target& from, const Target& to, Vec2 texels) const;

    GlProgram program_;
    std::array<Target, MAX_HALVINGS> halves_;
    Target spare_;
};

}  // namespace Engine

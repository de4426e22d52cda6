#pragma once

#include <array>

#include "platform/engine/graphics/backdrop_blur.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/render/gl_program.h"
#include "platform/engine/render/render_target.h"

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

    /// Gives the smallest copy.
    RenderTarget& Shrink(PixelRect viewport, int halvings);
    void Smear(const RenderTarget& from, const RenderTarget& to, Vec2 texels) const;

    GlProgram program_;
    std::array<RenderTarget, MAX_HALVINGS> halves_;
    RenderTarget spare_;
};

}  // namespace Engine

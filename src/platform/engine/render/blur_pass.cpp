/*
 * Blurs the picture by blitting it into ever smaller targets and smearing the smallest one
 * sideways and downwards. PlanFor turns the wanted deviation into halvings and iterations, and Run
 * derives from these the stride that makes up the rest. The smears go back and forth between the
 * smallest copy and spare_, which therefore have the same size.
 */
#include "platform/engine/render/blur_pass.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>

#include "platform/engine/graphics/pixel_grid.h"

namespace Engine {
namespace {

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), a
// triangle that covers the whole viewport.
constexpr std::string_view COVERING_TRIANGLE = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

/// Nine binomial taps, read as five filtered samples.
constexpr std::string_view GAUSSIAN = R"(
uniform sampler2D picture;
uniform vec2 stride;
in vec2 uv;
out vec4 result;
vec3 pair(float taps) { return texture(picture, uv + stride * taps).rgb + texture(picture, uv - stride * taps).rgb; }
void main() {
    result = vec4(texture(picture, uv).rgb * 0.227027 + pair(1.384615) * 0.316216 + pair(3.230769) * 0.070270, 1.0);
})";

/// The deviation of GAUSSIAN, in strides.
constexpr float KERNEL_DEVIATION = 1.7f;
constexpr float UNITS_PER_RADIUS = 4;
constexpr int MAX_ITERATIONS = 8;

struct Plan {
    int halvings, iterations;
};

/// `deviation` is in window pixels.
Plan PlanFor(const BlurSettings& settings, float deviation) {
    // Picks the scale at which the kernel fits with a stride near 1: a deviation of 13.6 is 8
    // kernels wide, so 3 halvings.
    const int halvings = RoundToInt(std::log2(std::max(deviation / KERNEL_DEVIATION, 1.0f)));
    switch (settings.mode) {
        case BlurSettings::Mode::Standard: return {halvings, 1};
        // One halving fewer doubles the stride and four iterations halve it again, so the samples
        // lie as close as in Standard. The result can be -1 here; Run clamps it.
        case BlurSettings::Mode::Smooth: return {halvings - 1, 4};
        case BlurSettings::Mode::Manual: break;
    }
    return {RoundToInt(settings.downsample), std::clamp(settings.iterations, 1, MAX_ITERATIONS)};
}

}  // namespace

BlurPass::BlurPass() : program_(COVERING_TRIANGLE, GAUSSIAN) {}

void BlurPass::Run(PixelRect viewport, const BlurSettings& settings) {
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);

    const float deviation = settings.radius * UNITS_PER_RADIUS * PixelGrid::Density();
    const Plan plan = PlanFor(settings, deviation);
    // At least one halving, since the smears need a copy to work on. The stride below uses the
    // clamped number, so the deviation still comes out as asked.
    const int halvings = std::clamp(plan.halvings, 1, MAX_HALVINGS);
    const RenderTarget& small = Shrink(viewport, halvings);
    spare_.Resize(small.width, small.height);

    // Deviations add as squares.
    const float stride =
        std::ldexp(deviation, -halvings) / KERNEL_DEVIATION / std::sqrt(static_cast<float>(plan.iterations));
    program_.Use();
    glViewport(0, 0, small.width, small.height);
    // Each round ends in `small`, so the result is there whatever the number of iterations.
    for (int i = 0; i < plan.iterations; ++i) {
        Smear(small, spare_, {stride, 0});
        Smear(spare_, small, {0, stride});
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, small.texture);
}

// The first blit reads from whichever framebuffer is bound for reading; after that each copy is
// the source of the next. Odd sides round down, and none falls below 1.
RenderTarget& BlurPass::Shrink(PixelRect viewport, int halvings) {
    PixelRect from = viewport;
    for (RenderTarget& half : std::span(halves_).first(halvings)) {
        half.Resize(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, half.framebuffer);
        glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, 0, 0, half.width, half.height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, half.framebuffer);
        from = {0, 0, half.width, half.height};
    }
    return halves_[halvings - 1];
}

void BlurPass::Smear(const RenderTarget& from, const RenderTarget& to, Vec2 texels) const {
    // Texture coordinates run from 0 to 1, so a step in texels is divided by the size of the
    // source.
    const Vec2 stride = texels / Vec2(from.width, from.height);
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer);
    glBindTexture(GL_TEXTURE_2D, from.texture);
    glUniform2f(program_.Uniform("stride"), stride.x, stride.y);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Engine

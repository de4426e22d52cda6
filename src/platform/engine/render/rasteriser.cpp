/*
 * Turns a built frame into OpenGL calls: all vertices and indices go up together, then a batch
 * becomes one indexed draw with its own scissor and program. The leading batches are the scenery,
 * which is copied from a kept picture while nothing in it has changed. The constructor sets the
 * buffer bindings, vertex layout and blend function once and later draws rely on them, while
 * BeginBatches sets again what copies and blurs disturb. The blending expects premultiplied alpha.
 */
#include "platform/engine/render/rasteriser.h"

#include <cstddef>

#include <GLES3/gl3.h>

#include "platform/engine/graphics/atlas.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/render/gpu_texture.h"

namespace Engine {
namespace {

// Multiplying by uvw.z puts it in w, so the division by w gives the same place back while uv, tint
// and inMask are interpolated in perspective. With uvw.z = 2 the point (0.5, 0.5) is sent as (1,
// 1, 0, 2) and still lands on (0.5, 0.5).
constexpr std::string_view VERTEX = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvw;
layout(location = 2) in vec4 color;
uniform vec4 worldToClip;
uniform vec4 clipRange;
out vec2 uv;
out vec4 tint;
out vec2 inMask;
void main() {
    uv = uvw.xy;
    tint = color;
    inMask = position * clipRange.xy + clipRange.zw;
    gl_Position = vec4(position * worldToClip.xy + worldToClip.zw, 0.0, 1.0) * uvw.z;
})";

constexpr std::string_view FLAT = R"(
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
})";

// Every pixel of every frame runs this, often on the processor: keep it trivial. The bias keeps a picture with
// mipmaps on the sharper level until it is halved.
constexpr std::string_view PLAIN = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, uv, -0.5) * tint;
})";

// inMask runs from -1 to 1 across the soft clip, and the fade grows from 0 at the edge to 1
// further in. With a sharpness of 10, inMask = 0.95 gives (1 - 0.95) * 10 = 0.5. Alpha is scaled
// along with the colour, as premultiplied colours need.
constexpr std::string_view SOFT_MASKED = R"(
uniform sampler2D picture;
uniform vec2 clipSharpness;
in vec2 uv;
in vec4 tint;
in vec2 inMask;
out vec4 result;
void main() {
    vec2 inside = clamp((1.0 - abs(inMask)) * clipSharpness, 0.0, 1.0);
    result = texture(picture, uv, -0.5) * tint * (inside.x * inside.y);
})";

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void DescribeVertexField(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(FrameVertex), BufferOffset(offset));
}

// Rounds the edges and not the size, so that clips which share an edge meet without a gap: edges
// at 10.4 and 20.6 pixels become 10 and 21, a width of 11.
void Scissor(Rect clip, PixelRect viewport) {
    const Vec2 corner = Camera::View().Min();
    const glm::ivec2 low(glm::round((clip.Min() - corner) * PixelGrid::Density()));
    const glm::ivec2 high(glm::round((clip.Max() - corner) * PixelGrid::Density()));
    glScissor(viewport.x + low.x, viewport.y + low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

Rasteriser::Rasteriser()
    : flat_(VERTEX, FLAT),
      plain_(VERTEX, PLAIN),
      softMasked_(VERTEX, SOFT_MASKED),
      softRange_(softMasked_.Uniform("clipRange")),
      softSharpness_(softMasked_.Uniform("clipSharpness")) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    DescribeVertexField(0, 2, GL_FLOAT, offsetof(FrameVertex, position));
    DescribeVertexField(1, 3, GL_FLOAT, offsetof(FrameVertex, uv));
    DescribeVertexField(2, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, color));

    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_DITHER);
}

Rasteriser::~Rasteriser() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    GpuTexture::ForgetAll();
}

void Rasteriser::Draw(const Frame& frame, PixelRect viewport) {
    GpuTexture::BeginFrame();
    // glClear obeys the scissor test, which the previous frame's batches leave on; without this
    // the bars would keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    if (frame.scenery.batches == 0) scenery_.reset();
    if (frame.batches.empty()) return;

    Upload(frame);
    if (frame.scenery.batches > 0) DrawScenery(frame, viewport);
    // Needed after the scenery too, since both ways of finishing it copy with the scissor test
    // off.
    BeginBatches(viewport);
    for (const Batch& batch : std::span(frame.batches).subspan(frame.scenery.batches)) Draw(batch, viewport);
}

void Rasteriser::DrawScenery(const Frame& frame, PixelRect viewport) {
    if (!scenery_) scenery_.emplace();

    const auto batches = std::span(frame.batches).first(frame.scenery.batches);
    bool repainted = false;
    // The |= does not short-circuit, so every texture is brought up to date. Shows() compares
    // which textures are used, not their pixels, so a changed one has to be noticed here.
    for (const Batch& batch : batches) repainted |= batch.texture && GpuTexture::Bind(*batch.texture);
    if (!repainted && scenery_->Shows(frame, viewport)) return scenery_->CopyToWindow();

    BeginBatches(viewport);
    for (const Batch& batch : batches) Draw(batch, viewport);
    scenery_->Keep(frame, viewport);
}

void Rasteriser::Upload(const Frame& frame) const {
    glBufferData(GL_ARRAY_BUFFER, std::span(frame.vertices).size_bytes(), frame.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(frame.indices).size_bytes(), frame.indices.data(), GL_STREAM_DRAW);
}

void Rasteriser::BeginBatches(PixelRect viewport) const {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);

    // Measured from the corner in whole pixels, so that snapped glyphs meet the pixel grid exactly.
    const Vec2 scale = 2 * PixelGrid::Density() / Vec2(viewport.width, viewport.height);
    // At 2 pixels per unit and a viewport 800 wide, scale.x is 0.005: with the view starting at 0,
    // x = 0 goes to -1 and x = 400 to 1.
    const Vec2 offset = -Camera::View().Min() * scale - 1.0f;
    for (const GlProgram* program : {&flat_, &plain_, &softMasked_}) {
        program->Use();
        glUniform4f(program->Uniform("worldToClip"), scale.x, scale.y, offset.x, offset.y);
    }
}

void Rasteriser::Draw(const Batch& batch, PixelRect viewport) {
    if (batch.blur) {
        blur_.Run(viewport, *batch.blur);
        BeginBatches(viewport);
    } else if (batch.texture || batch.softClip) {
        // The soft mask's program samples a picture in any case, so a batch without a texture
        // borrows the atlas's first page.
        GpuTexture::Bind(batch.texture ? *batch.texture : Atlas::Instance().FirstPage());
    }

    if (const auto& soft = batch.softClip) {
        softMasked_.Use();
        glUniform4f(softRange_, soft->range.x, soft->range.y, soft->range.z, soft->range.w);
        glUniform2f(softSharpness_, soft->sharpness.x, soft->sharpness.y);
    } else {
        (batch.texture || batch.blur ? plain_ : flat_).Use();
    }

    Scissor(batch.clip, viewport);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace Engine

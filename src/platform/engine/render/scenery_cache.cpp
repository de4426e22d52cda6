/*
 * Keeps a copy of the window's pixels with the vertices, indices and batches they were drawn from,
 * so that unchanged scenery can be blitted and not drawn. Keep() fills it, Shows() compares a
 * later frame with what was kept, and CopyToWindow() should only follow a Shows() that was true.
 */
#include "platform/engine/render/scenery_cache.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

bool DrawAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.clip == b.clip && a.softClip == b.softClip && a.indexCount == b.indexCount;
}

void Copy(GLuint from, PixelRect source, GLuint to, PixelRect target) {
    // Blits obey the scissor test, which would cut the copy to the last batch's clip.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(source.x, source.y, source.x + source.width, source.y + source.height, target.x, target.y,
                      target.x + target.width, target.y + target.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Later draws, and the read in Window::Screenshot(), must meet the window again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

// A cache that has kept nothing has no batches, so it matches no frame with scenery.
bool SceneryCache::Shows(const Frame& frame, PixelRect viewport) const {
    const auto [vertices, indices, batches] = frame.scenery;
    return viewport == viewport_ && std::ranges::equal(std::span(frame.vertices).first(vertices), source_.vertices) &&
           std::ranges::equal(std::span(frame.indices).first(indices), source_.indices) &&
           std::ranges::equal(std::span(frame.batches).first(batches), source_.batches, DrawAlike);
}

void SceneryCache::Keep(const Frame& frame, PixelRect viewport) {
    const auto [vertices, indices, batches] = frame.scenery;
    source_.vertices.assign(frame.vertices.data(), frame.vertices.data() + vertices);
    source_.indices.assign(frame.indices.data(), frame.indices.data() + indices);
    source_.batches.assign(frame.batches.data(), frame.batches.data() + batches);
    viewport_ = viewport;

    picture_.Resize(viewport.width, viewport.height);
    Copy(0, viewport, picture_.framebuffer, {0, 0, picture_.width, picture_.height});
}

void SceneryCache::CopyToWindow() const {
    Copy(picture_.framebuffer, {0, 0, picture_.width, picture_.height}, 0, viewport_);
}

}  // namespace Engine

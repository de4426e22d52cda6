/*
 * Shapes the body of a long note as a quad between two depths on its lane, and places its touch
 * box. SetQuad turns the progress of both ends into clamped depths and sets two corners at each.
 */
#include "play/pools/line_pool.h"

#include "platform/runtime/format.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/graphics/optimized_quad_poly_image.h"

namespace Program::View::Content::Ingame::Play::Pool {

using Ext::Quelt3D::UI::OptimizedQuadPolyImage;

std::string LineCache::ToString() const {
    return Engine::Format("{{{0}, Box:{1}}}", QuadPolyCache::ToString(), box);
}

void LinePool::SetQuad(LineCache& line, int32_t lane, float progress, float progressEnd, Engine::Color color) const {
    constexpr float MIN_WIDTH_DEPTH = 0.0001f, MAX_TAIL_DEPTH = 2;

    // Without this a body of no length could collapse: at progress 0.5, offsets of 0.01 make it
    // run from 0.51 to 0.49.
    if (progressEnd == progress) progressEnd = progress - tailOffset;
    const float head = ClampDepth(perspective2d->ToAcceleration(headOffset + progress));
    // The tail has a fixed cap of its own, since posMaxScale can stretch the pool's limit beyond
    // 2.
    const float tail = ClampDepth(std::min(perspective2d->ToAcceleration(progressEnd), MAX_TAIL_DEPTH));

    const auto placeEdge = [&](OptimizedQuadPolyImage::Vertex& left, OptimizedQuadPolyImage::Vertex& right,
                               float depth) {
        const Engine::Vec2 middle = perspective2d->Sample(lane, depth);
        // At depth 0.5 a size.x of 200 puts the corners 50 to either side; the minimum keeps some
        // width at depth 0.
        const Engine::Vec2 half(std::max(depth, MIN_WIDTH_DEPTH) * size.x / 2, 0);
        left.position = middle - half;
        right.position = middle + half;
    };

    OptimizedQuadPolyImage& poly = *line.Poly();
    placeEdge(poly.quad.LB, poly.quad.RB, head);
    placeEdge(poly.quad.LT, poly.quad.RT, tail);
    poly.quad.SetColorAll(color);
    poly.MarkMeshDirty();
}

void LinePool::SetBox(LineCache& line, int32_t lane, float progress) const {
    touchBox.SetBox(*line.box, *perspective2d, lane, Engine::Clamp01(progress));
}

}  // namespace Program::View::Content::Ingame::Play::Pool

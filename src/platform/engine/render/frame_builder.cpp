/*
 * Turns the graphics, in drawing order, into one list of vertices, one of indices and the batches
 * that cover them. Build empties the frame and hands each graphic to Add, which drops what cannot
 * be seen and works out placement, tint and clip. AddSection then copies the mesh one texture at a
 * time, and BatchFor either extends the last batch or opens a new one. The scenery counts mark a
 * leading part of the frame that later graphics must not grow into.
 */
#include "platform/engine/render/frame_builder.h"

#include "platform/engine/graphics/atlas.h"
#include "platform/engine/graphics/camera.h"
#include "platform/engine/graphics/geometry.h"
#include "platform/engine/graphics/pixel_grid.h"
#include "platform/engine/graphics/scenery.h"
#include "platform/engine/scene/node.h"
#include "platform/engine/scene/transform.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

constexpr size_t BUSY_FRAME_VERTICES = 32768;
constexpr size_t BUSY_FRAME_BATCHES = 256;

/// A mesh may reach beyond its rectangle, so it is built to learn its bounds, unless its node is parked this far away.
constexpr float PARKED_DISTANCE = 100'000;

/// From this size on, in square units, sparing plain colours the texture is worth a draw call.
constexpr float MIN_FLAT_AREA = 2048;

bool IsParked(const Placement& placement, Rect area) {
    const Rect reach{-PARKED_DISTANCE, -PARKED_DISTANCE, 2 * PARKED_DISTANCE, 2 * PARKED_DISTANCE};
    return !placement.Around(area).Overlaps(reach);
}

bool IsScenery(const Graphic& graphic) {
    return graphic.GetNode().Get<Scenery>() && !graphic.AsBackdrop();
}

// Tells whether the axes are neither turned nor scaled; a scale of 1.01 already fails.
bool IsUpright(const Placement& placement) {
    return glm::length(placement.xAxis - Vec2(1, 0)) + glm::length(placement.yAxis - Vec2(0, 1)) < 1e-3f;
}

/// None for a material that does not mask, or whose rectangle is not set.
std::optional<Batch::SoftClip> SoftClipOf(const Material& material) {
    if (!material.IsSoftMasked()) return std::nullopt;

    const Vec4 range = material.Vector(Material::ClipRange);
    // One infinite or undefined component spoils the sum, so a single test covers all four. A
    // scale of 0 would make Extent divide by zero.
    if (!std::isfinite(range.x + range.y + range.z + range.w) || range.x == 0 || range.y == 0) return std::nullopt;

    constexpr float HARD_EDGE = 1e4f;
    const Vec4 sharpness = material.Vector(Material::ClipSharpness);
    return Batch::SoftClip{range,
                           {sharpness.x > 0 ? sharpness.x : HARD_EDGE, sharpness.y > 0 ? sharpness.y : HARD_EDGE}};
}

/// The part of the world in which a soft clip shows anything.
Rect Extent(const Batch::SoftClip& clip) {
    // The clip shows where position * scale + offset lies within -1 to 1. A scale of 0.01 and an
    // offset of -2 give a centre of 200 and a reach of 100, so 100 to 300.
    const Vec2 scale(clip.range.x, clip.range.y), offset(clip.range.z, clip.range.w);
    const Vec2 centre = -offset / scale, reach = 1.0f / glm::abs(scale);
    return Rect::FromCorners(centre - reach, centre + reach);
}

/// Every atlas page has a white patch, so small things in plain colours can be drawn along with any of them.
bool CanShareTexture(const Batch& batch, const Texture* texture, bool flat) {
    if (texture == batch.texture) return true;
    if (flat || batch.flat || (texture && batch.texture)) return false;
    // Exactly one of the two textures is null by now, and the other one decides.
    return (texture ? texture : batch.texture)->IsAtlasPage();
}

}  // namespace

/// How one graphic's vertices reach the frame.
struct FrameBuilder::Paint {
    Placement placement;
    Color32 tint;
    const Material& material;
    // A template for BatchFor, which adds the texture and the first index itself.
    Batch state;
};

FrameBuilder::FrameBuilder() {
    frame_.vertices.reserve(BUSY_FRAME_VERTICES);
    frame_.indices.reserve(BUSY_FRAME_VERTICES * 4);
    frame_.batches.reserve(BUSY_FRAME_BATCHES);
}

const Frame& FrameBuilder::Build() {
    frame_.vertices.clear();
    frame_.indices.clear();
    frame_.batches.clear();
    frame_.scenery = {};

    for (const PlacedGraphic& placed : order_.Collect()) {
        // Equal counts mean that only scenery has made batches so far. This has to be read before
        // Add, which may append one; after the first batch of anything else the counts stay apart.
        const bool onlyScenery = frame_.batches.size() == frame_.scenery.batches;
        Log::Guard([&] { Add(placed); });
        if (onlyScenery && IsScenery(*placed.graphic)) {
            frame_.scenery = {frame_.vertices.size(), frame_.indices.size(), frame_.batches.size()};
        }
    }
    return frame_;
}

void FrameBuilder::Add(const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    const Color tint = graphic.Renderer().Tint();
    Paint paint{Placement(graphic.GetTransform().LocalToWorld()), tint.WithAlpha(tint.a * placed.alpha),
                *graphic.GetMaterial()};
    // These tests come before CurrentMesh, so that no mesh is built for a graphic that is
    // transparent or squashed to nothing.
    if (paint.tint.a == 0 || graphic.GetColor().a <= 0 || paint.placement.Determinant() == 0) return;
    if (IsParked(paint.placement, graphic.Area())) return;

    paint.state.softClip = SoftClipOf(paint.material);
    // Nothing shows outside the soft clip's extent, so the hard clip shrinks to it and the test of
    // the visible area below profits too.
    paint.state.clip = paint.state.softClip ? placed.clip.Intersection(Extent(*paint.state.softClip)) : placed.clip;
    if (const BlurredBackdrop* backdrop = graphic.AsBackdrop()) {
        paint.state.blur = backdrop->Settings();
        if (!paint.state.blur) return;
    }

    const Mesh& mesh = graphic.CurrentMesh();
    if (mesh.IsEmpty()) return;

    const Rect shown = paint.state.clip.Intersection(paint.placement.Around(mesh.Bounds()));
    if (!HasArea(shown)) return;

    // The visible part counts, not the whole mesh: 64 by 32 units just reach the limit.
    paint.state.flat = !graphic.MainTexture() && mesh.Sections().empty() && shown.width * shown.height >= MIN_FLAT_AREA;
    if (graphic.SnapsToPixels() && IsUpright(paint.placement)) {
        paint.placement.origin = PixelGrid::Snap(paint.placement.origin);
    }

    // The part before the first listed section uses the main texture. Each section ends where the
    // next begins, and the mesh's totals close the last: in a mesh of 30 indices with one section
    // from 12 on, the runs are 0 to 12 and 12 to 30.
    Mesh::Section section{0, 0, graphic.MainTexture()};
    for (const Mesh::Section& next : mesh.Sections()) AddSection(mesh, std::exchange(section, next), next, paint);
    AddSection(mesh, section, {static_cast<int>(mesh.Vertices().size()), static_cast<int>(mesh.Indices().size())},
               paint);
}

void FrameBuilder::AddSection(const Mesh& mesh, Mesh::Section section, Mesh::Section next, const Paint& paint) {
    const auto vertices = mesh.Vertices().subspan(section.firstVertex, next.firstVertex - section.firstVertex);
    const auto indices = mesh.Indices().subspan(section.firstIndex, next.firstIndex - section.firstIndex);
    if (indices.empty()) return;

    // Must come before the indices are appended, because a new batch takes the present end of the
    // list as its first index.
    BatchFor(section.texture, paint.state).indexCount += indices.size();

    // Indices count from the mesh's first vertex, not the section's. With 100 vertices in the
    // frame and a section from vertex 8 on, the shift is 92 and index 9 becomes 101. If the shift
    // would be negative, unsigned wrapping still gives the right sum.
    const auto shift = static_cast<std::uint32_t>(frame_.vertices.size() - section.firstVertex);
    const auto added = frame_.indices.insert(frame_.indices.end(), indices.begin(), indices.end());
    for (std::uint32_t& index : std::span(added, indices.size())) index += shift;

    const bool tinted = paint.tint != Color32(Color::White());
    const bool perspective = section.texture && paint.material.IsPerspective();
    const bool additive = paint.material.IsAdditive();
    for (const MeshVertex& in : vertices) {
        FrameVertex out{paint.placement.Apply(in.position.x, in.position.y),
                        section.texture ? Vec2(in.uv0) : Atlas::WHITE_UV, 1,
                        tinted ? Modulate(in.color, paint.tint) : in.color};
        if (out.color.a != 255) out.color = Premultiplied(out.color);
        // Only after premultiplying, which would otherwise turn the colour black along with the
        // alpha.
        if (additive) out.color.a = 0;

        // The rasteriser's own perspective division does the work, so the plain shader serves these too.
        if (perspective && in.uv1.x > 0) {
            out.w = 1 / in.uv1.x;
            out.uv *= out.w;
        }
        // A backdrop samples the blurred frame at its own place on the screen, whatever uv the
        // mesh carries.
        if (paint.state.blur) out.uv = Camera::WorldToViewport(out.position);
        frame_.vertices.push_back(out);
    }
}

Batch& FrameBuilder::BatchFor(Texture* texture, const Batch& state) {
    // Only the last batch can grow, or the drawing order would change. Batches within the scenery
    // are closed, and a blurred one always stands alone.
    if (frame_.batches.size() > frame_.scenery.batches && !state.blur) {
        Batch& last = frame_.batches.back();
        const bool sameState = !last.blur && last.clip == state.clip && last.softClip == state.softClip;
        if (sameState && CanShareTexture(last, texture, state.flat)) {
            // A batch of plain colours takes on the first texture that joins it; its vertices
            // already point at the white patch.
            if (texture) last.texture = texture;
            last.flat = last.flat || state.flat;
            return last;
        }
    }

    Batch& batch = frame_.batches.emplace_back(state);
    batch.texture = texture;
    batch.firstIndex = frame_.indices.size();
    return batch;
}

}  // namespace Engine

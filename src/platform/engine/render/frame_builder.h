#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/graphics/backdrop_blur.h"
#include "platform/engine/graphics/draw_order.h"

namespace Engine {

struct FrameVertex {
    Vec2 position;  ///< In the world.
    Vec2 uv;
    float w = 1;    ///< The depth that makes the uv interpolate in perspective.
    Color32 color;  ///< Premultiplied; additive light has no alpha.

    bool operator==(const FrameVertex&) const = default;
};

/// A run of triangles that one draw call covers.
struct Batch {
    struct SoftClip {
        Vec4 range;
        Vec2 sharpness;

        bool operator==(const SoftClip&) const = default;
    };

    Texture* texture = nullptr;  ///< Null for plain colours.
    bool flat = false;           ///< It stays without a texture, since it covers much of the screen.
    Rect clip;
    std::optional<SoftClip> softClip;
    std::optional<BlurSettings> blur;  ///< Set when the batch shows the blurred frame in place of a texture.
    std::uint32_t firstIndex = 0, indexCount = 0;
};

/// Everything that the rasteriser needs. Its textures are borrowed from the scene: draw it before the scene changes.
struct Frame {
    std::vector<FrameVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;

    /// How many of each, from the first on, belong to graphics that are marked as Scenery.
    struct {
        size_t vertices = 0, indices = 0, batches = 0;
    } scenery;
};

/// Turns the scene into batches, rebuilding the meshes that need it. It needs no graphics context, and allocates only
/// for a frame larger than any before.
class FrameBuilder {
public:
    FrameBuilder();

    const Frame& Build();

private:
    struct Paint;

    void Add(const PlacedGraphic& placed);
    void AddSection(const Mesh& mesh, Mesh::Section section, Mesh::Section next, const Paint& paint);
    Batch& BatchFor(Texture* texture, const Batch& state);

    DrawOrder order_;
    Frame frame_;
};

}  // namespace Engine

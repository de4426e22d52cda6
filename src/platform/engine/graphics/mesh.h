#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace Engine {

class Texture;

struct MeshVertex {
    Vec3 position;  ///< In the graphic's local space.
    Color32 color{255, 255, 255, 255};
    Vec4 uv0, uv1;
};

/// The triangles of one graphic. Clearing keeps the memory, so rebuilding a mesh allocates only when it grows.
class Mesh {
public:
    /// A stretch of the mesh that is drawn from its own texture: it runs up to the start of the next.
    struct Section {
        int firstVertex = 0, firstIndex = 0;
        Texture* texture = nullptr;
    };

    void Clear();
    void Reserve(int vertexCount, int indexCount);

    /// Each gives the new vertex's index.
    int AddVertex(const MeshVertex& vertex);
    int AddVertex(Vec2 position, Color32 color, Vec2 uv = {});
    /// Throws for a vertex that has not been added.
    void AddTriangle(int a, int b, int c);
    /// Four vertices in order around the quad, as the triangles (0, 1, 2) and (2, 3, 0).
    void AddQuad(std::span<const MeshVertex, 4> corners);
    void AddQuad(Rect area, Color32 color, Rect uv);

    /// Draws what is added from now on from `texture` in place of the graphic's own. The caller keeps it alive.
    void UseTexture(Texture* texture);
    void ReserveSections(int count);

    std::span<const MeshVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Section> Sections() const { return sections_; }
    bool IsEmpty() const { return indices_.empty(); }
    /// The smallest rectangle around the vertices.
    Rect Bounds() const;

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Section> sections_;
    Vec2 min_, max_;
};

}  // namespace Engine

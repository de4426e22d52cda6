/*
 * Collects the vertices, indices and texture sections of one mesh. Vertices must come before the
 * triangles that name them, and the bounds grow with each vertex added. Both kinds of quad end in
 * AddTriangle(), while UseTexture() records where in the two lists a new texture begins.
 */
#include "platform/engine/graphics/mesh.h"

#include "platform/engine/graphics/geometry.h"
#include "platform/runtime/error.h"

namespace Engine {

void Mesh::Clear() {
    vertices_.clear();
    indices_.clear();
    sections_.clear();
    min_ = max_ = {};
}

void Mesh::Reserve(int vertexCount, int indexCount) {
    vertices_.reserve(vertexCount);
    indices_.reserve(indexCount);
}

int Mesh::AddVertex(const MeshVertex& vertex) {
    const Vec2 point(vertex.position);
    // The first vertex replaces the corners; merged with the zeros that Clear() leaves, they would
    // stretch to the origin. The test needs the list as it was before the push below.
    min_ = vertices_.empty() ? point : glm::min(min_, point);
    max_ = vertices_.empty() ? point : glm::max(max_, point);
    vertices_.push_back(vertex);
    return static_cast<int>(vertices_.size()) - 1;
}

int Mesh::AddVertex(Vec2 position, Color32 color, Vec2 uv) {
    return AddVertex({Vec3(position, 0), color, Vec4(uv, 0, 0)});
}

void Mesh::AddTriangle(int a, int b, int c) {
    // All three are checked before one is stored, so a throw leaves no partial triangle behind.
    for (const int index : {a, b, c}) {
        if (index < 0 || index >= std::ssize(vertices_)) throw RangeError("The triangle names no vertex");
    }
    for (const int index : {a, b, c}) indices_.push_back(index);
}

void Mesh::AddQuad(std::span<const MeshVertex, 4> corners) {
    const int first = static_cast<int>(vertices_.size());
    for (const MeshVertex& corner : corners) AddVertex(corner);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void Mesh::AddQuad(Rect area, Color32 color, Rect uv) {
    const auto positions = CornersOf(area), uvs = CornersOf(uv);
    std::array<MeshVertex, 4> corners;
    // CornersOf() orders both lists alike, so each position gets the uv of its own corner.
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = {Vec3(positions[i], 0), color, Vec4(uvs[i], 0, 0)};
    AddQuad(corners);
}

void Mesh::UseTexture(Texture* texture) {
    // Repeating the latest texture continues its section. What was added before the first section
    // belongs to none.
    if (!sections_.empty() && sections_.back().texture == texture) return;
    sections_.push_back({static_cast<int>(vertices_.size()), static_cast<int>(indices_.size()), texture});
}

void Mesh::ReserveSections(int count) {
    sections_.reserve(count);
}

Rect Mesh::Bounds() const {
    return Rect::FromCorners(min_, max_);
}

}  // namespace Engine

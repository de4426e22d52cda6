#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/engine/graphics/material.h"
#include "platform/engine/graphics/mesh.h"

/// What the graphics with four freely placed corners share. Corners run left top, right top, right bottom, left bottom.
namespace Ext::Quelt3D::UI::FreeQuad {

using Corners = std::array<Engine::MeshVertex, 4>;

/// A corner without perspective.
Engine::MeshVertex MakeCorner(Engine::Vec2 position, Engine::Color32 color, Engine::Color tint, Engine::Vec2 uv);

/// For each corner, the factor that makes a texture recede across the quad in place of shearing along its diagonal.
/// None where the diagonals do not cross inside the quad.
std::array<std::optional<float>, 4> PerspectiveFactors(const Corners& corners);
void ApplyPerspective(Engine::MeshVertex& corner, float factor);

/// The material that divides the factor out again; the free quads start with it.
const Engine::Shared<Engine::Material>& PerspectiveMaterial();

[[noreturn]] void ThrowInvalidIndex(std::string_view tag, int index);

/// The corner of a quad with the members LT, RT, RB and LB. The error for any other index starts with `tag`.
template <class Quad>
auto& CornerAt(Quad& quad, int index, std::string_view tag) {
    if (index < 0 || index > 3) ThrowInvalidIndex(tag, index);
    return *std::array{&quad.LT, &quad.RT, &quad.RB, &quad.LB}[index];
}

}  // namespace Ext::Quelt3D::UI::FreeQuad

/*
 * Draws a soft light as a mesh of coloured vertices instead of a picture. The mesh is one centre
 * vertex and a web of 24 spokes crossed by four rings, whose alpha falls to zero at the rim.
 * AddWideGlow puts the graphic on a node with the light material and a colour.
 */
#include "scenes/play/wide_glow.h"

#include <array>
#include <numbers>

#include "scenes/play/field_sheet.h"

namespace Program::Field {

using namespace Engine;

namespace {

struct Ring {
    float radius, strength;
};

/// The stops of the picture's gradient.
constexpr std::array<Ring, 4> RINGS{{{0.12f, 0.85f}, {0.32f, 0.4f}, {0.62f, 0.11f}, {1, 0}}};
constexpr int RING_COUNT = RINGS.size();
constexpr int SPOKES = 24;

class WideGlow : public Graphic {
public:
    // Room for 1 + 24 * 4 = 97 vertices and 576 indices. BuildMesh adds 24 + 24 * 3 * 2 = 168
    // triangles, or 504 indices, so it stays within that.
    WideGlow() { ReserveMesh(1 + SPOKES * RING_COUNT, 6 * SPOKES * RING_COUNT); }

protected:
    void BuildMesh(Mesh& mesh) override {
        const Rect area = Area();
        const Color color = GetColor();
        const int centre = mesh.AddVertex(area.Centre(), color);

        for (int spoke = 0; spoke < SPOKES; ++spoke) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(spoke) / SPOKES;
            // Half the area's size along each axis, so an area that is not square gets an ellipse
            // that touches its sides.
            const Vec2 reach = Vec2(std::cos(angle), std::sin(angle)) * area.Size() / 2.0f;
            for (const auto [radius, strength] : RINGS) {
                mesh.AddVertex(area.Centre() + reach * radius, color.WithAlpha(color.a * strength));
            }
        }

        for (int spoke = 0; spoke < SPOKES; ++spoke) {
            // Vertices were added spoke by spoke, from the inner ring outwards, right after the
            // centre; the index arithmetic rests on that order. The remainder closes the circle:
            // for spoke 23, `near` is centre + 93 and `next` is centre + 1 again.
            const int near = centre + 1 + spoke * RING_COUNT, next = centre + 1 + (spoke + 1) % SPOKES * RING_COUNT;
            mesh.AddTriangle(centre, near, next);
            for (int ring = 1; ring < RING_COUNT; ++ring) {
                // Two triangles fill the four-cornered patch between this ring and the one inside
                // it.
                mesh.AddTriangle(near + ring - 1, near + ring, next + ring);
                mesh.AddTriangle(next + ring, next + ring - 1, near + ring - 1);
            }
        }
    }
};

}  // namespace

Graphic& AddWideGlow(Builder node, Color color) {
    auto& glow = node.Add<WideGlow>();
    glow.SetMaterial(LightMaterial());
    glow.SetColor(color);
    return glow;
}

}  // namespace Program::Field

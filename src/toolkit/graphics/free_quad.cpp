#include "toolkit/graphics/free_quad.h"

#include "platform/runtime/format.h"

namespace Ext::Quelt3D::UI::FreeQuad {

using namespace Engine;

namespace {

enum Corner { LT, RT, RB, LB };

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

MeshVertex MakeCorner(Vec2 position, Color32 color, Color tint, Vec2 uv) {
    return {.position = Vec3(position, 0), .color = color.ToColor() * tint, .uv0 = Vec4(uv, 0, 0), .uv1 = {1, 1, 0, 0}};
}

std::array<std::optional<float>, 4> PerspectiveFactors(const Corners& corners) {
    const Vec2 falling(corners[RB].position - corners[LT].position);
    const Vec2 rising(corners[LB].position - corners[RT].position);
    const Vec2 top(corners[LT].position - corners[RT].position);
    const float turn = Cross(falling, rising);

    std::array<std::optional<float>, 4> factors;
    const auto divide = [&](Corner from, Corner to, float crossing) {
        if (!(crossing > 0 && crossing < 1)) return false;
        factors[from] = 1 / (1 - crossing);
        factors[to] = 1 / crossing;
        return true;
    };
    if (turn != 0 && divide(RT, LB, Cross(falling, top) / turn)) divide(LT, RB, Cross(rising, top) / turn);
    return factors;
}

void ApplyPerspective(MeshVertex& corner, float factor) {
    corner.uv0 *= factor;
    corner.uv1 = {factor, 0, 0, 0};
}

const Shared<Material>& PerspectiveMaterial() {
    static const Shared<Material> material = MakeShared<Material>(Shader::Perspective, "Perspective");
    return material;
}

void ThrowInvalidIndex(std::string_view tag, int index) {
    throw RangeError(Format("{0}:INVALID_INDEX:{1}", tag, index));
}

}  // namespace Ext::Quelt3D::UI::FreeQuad

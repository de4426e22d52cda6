/*
 * Builds the mesh of a sprite or a plain rectangle. The setters mark the mesh dirty only when a
 * value differs, and the base class then calls BuildMesh() when the mesh is next wanted.
 * BuildMesh() chooses the shape by mode: a sliced sprite covers the whole area, while the other
 * shapes use PictureArea(), which may shrink it to keep the proportions. Drawing and measuring
 * both go through CurrentSprite(), so an override sprite affects them alike.
 */
#include "platform/engine/graphics/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/graphics/geometry.h"

namespace Engine {
namespace {

constexpr Rect WHOLE_UV{0, 0, 1, 1};

/// Nine patches over a grid of four by four vertices. Borders that do not fit shrink together.
void AddSliced(Mesh& mesh, Rect area, Color32 color, const Sprite& sprite) {
    const Vec4 border = sprite.Border();
    const Vec2 lowPixels(border.x, border.y), highPixels(border.z, border.w);
    const Vec2 room = glm::max(area.Size(), 0.0f);
    // Each axis shrinks by itself. With borders of 10 + 10 pixels, a density of 1 and a width of
    // 10, min(10 / 20, 1) gives 0.5, so each border is 5 wide and the middle column has no width.
    // The inner max keeps a sprite without borders from dividing by zero.
    const Vec2 unitsPerPixel = glm::min(room / glm::max(lowPixels + highPixels, 1.0f), 1 / sprite.Density());

    const Vec2 low = area.Min(), high = area.Max();
    const std::array positions{low, low + lowPixels * unitsPerPixel, high - highPixels * unitsPerPixel, high};

    const Vec2 uvLow = sprite.UvArea().Min(), uvHigh = sprite.UvArea().Max();
    const Vec2 textureSize = sprite.GetTexture()->Size();
    // Borders are in texture pixels, so 8 pixels of a texture 64 wide inset the uv by 0.125.
    const std::array uvs{uvLow, uvLow + lowPixels / textureSize, uvHigh - highPixels / textureSize, uvHigh};

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int vertex = mesh.AddVertex({positions[x].x, positions[y].y}, color, {uvs[x].x, uvs[y].y});
            if (x == 0 || y == 0) continue;
            // Vertices come row by row, so vertex - 1 lies to the left, vertex - 4 below and
            // vertex - 5 diagonally below. Vertex 5 closes the first cell with (0, 4, 5) and (5,
            // 1, 0), clockwise like the quads.
            mesh.AddTriangle(vertex - 5, vertex - 1, vertex);
            mesh.AddTriangle(vertex, vertex - 4, vertex - 5);
        }
    }
}

/// A fan around the centre that starts at the top, with a spoke at every eighth of a turn.
void AddRadial(Mesh& mesh, Rect area, Color32 color, Rect uv, float amount, bool clockwise) {
    const auto add = [&](Vec2 offset) {
        // Offsets run from -1 to 1 about the centre, so (0, 1) becomes (0.5, 1), the middle of the
        // top edge.
        const Vec2 fraction = 0.5f + offset / 2.0f;
        return mesh.AddVertex(PointIn(area, fraction), color, PointIn(uv, fraction));
    };

    const int centre = add({});
    const int spokes = static_cast<int>(std::ceil(amount * 8));
    for (int spoke = 0; spoke <= spokes; ++spoke) {
        // An amount of 0.3 gives ceil(2.4) = 3, so the spokes stand at 0, 0.125, 0.25 and 0.3 of a
        // turn; min() holds the last one back from 0.375.
        const float angle = std::min(static_cast<float>(spoke) / 8, amount) * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
        // Dividing by the larger component moves the point from the circle out to the square: an
        // eighth of a turn, (0.707, 0.707), becomes the corner (1, 1). A spoke at each corner is
        // what lets the straight outer edges follow the rectangle.
        const int vertex = add(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        if (spoke > 0) mesh.AddTriangle(centre, vertex - 1, vertex);
    }
}

}  // namespace

void Image::SetSprite(Shared<Sprite> sprite) {
    // Compared first, because the move below takes the argument's value away.
    if (sprite != sprite_) MarkMeshDirty();
    sprite_ = std::move(sprite);
}

void Image::SetOverrideSprite(Shared<Sprite> sprite) {
    if (sprite != overrideSprite_) MarkMeshDirty();
    overrideSprite_ = std::move(sprite);
}

void Image::SetMode(Mode mode) {
    if (std::exchange(mode_, mode) != mode) MarkMeshDirty();
}

void Image::SetKeepsAspect(bool keeps) {
    if (std::exchange(keepsAspect_, keeps) != keeps) MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
    if (std::exchange(fillMethod_, method) != method) MarkMeshDirty();
}

void Image::SetFillOrigin(int origin) {
    if (std::exchange(fillOrigin_, origin) != origin) MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(fillAmount_, amount) != amount) MarkMeshDirty();
}

Texture* Image::MainTexture() const {
    const auto& sprite = CurrentSprite();
    return sprite ? sprite->GetTexture().get() : nullptr;
}

void Image::UseNativeSize() {
    if (const auto& sprite = CurrentSprite()) Resize(sprite->NativeSize());
}

void Image::BuildMesh(Mesh& mesh) {
    const auto& sprite = CurrentSprite();
    const Color32 color = GetColor();
    if (sprite && mode_ == Mode::Sliced) return AddSliced(mesh, Area(), color, *sprite);

    const Rect area = PictureArea();
    const Rect uv = sprite ? sprite->UvArea() : WHOLE_UV;
    if (mode_ != Mode::Filled) return mesh.AddQuad(area, color, uv);
    if (fillAmount_ == 0) return;
    if (fillMethod_ == FillMethod::Radial) return AddRadial(mesh, area, color, uv, fillAmount_, fillOrigin_ == 0);

    const float start = fillOrigin_ == 0 ? 0 : 1 - fillAmount_;
    // The same part is cut from the area and from the uv, so the picture is cropped and not
    // squeezed. From the far end, an amount of 0.25 starts at 0.75.
    const Rect part =
        fillMethod_ == FillMethod::Horizontal ? Rect{start, 0, fillAmount_, 1} : Rect{0, start, 1, fillAmount_};
    mesh.AddQuad(PartOf(area, part), color, PartOf(uv, part));
}

Vec2 Image::PreferredSize() const {
    const auto& sprite = CurrentSprite();
    if (!sprite) return {};
    if (mode_ != Mode::Sliced) return sprite->NativeSize();

    const Vec4 border = sprite->Border();
    // The middle can stretch from nothing, so a sliced sprite asks only for its two borders along
    // each axis.
    return Vec2(border.x + border.z, border.y + border.w) / sprite->Density();
}

Rect Image::PictureArea() const {
    const Rect area = Area();
    const auto& sprite = CurrentSprite();
    // Both sizes end up as divisors below, so an empty one leaves the area as it is.
    if (!keepsAspect_ || !sprite || !HasArea(sprite->Area()) || !HasArea(area)) return area;

    // Scaling about the local origin keeps the pivot in place.
    const Vec2 stretch = area.Size() / sprite->NativeSize();
    // The axis that stretches least keeps its full length. A 50 by 50 sprite in a 200 by 100 area
    // has the stretch (4, 2) and the shrink (0.5, 1), which leaves 100 by 100.
    const Vec2 shrink = std::min(stretch.x, stretch.y) / stretch;
    return Rect::FromCorners(area.Min() * shrink, area.Max() * shrink);
}

}  // namespace Engine

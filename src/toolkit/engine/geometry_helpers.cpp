/*
 * Stateless conversions for screen rectangles, matrices, angles and resolutions. Each function
 * works from its arguments alone, apart from the screen rectangle, which also reads the screen
 * size and the camera's projection. Matrices are read by column: 0 to 2 hold the axes and 3 the
 * position.
 */
#include "toolkit/engine/geometry_helpers.h"

#include "platform/engine/graphics/camera.h"
#include "platform/runtime/math.h"
#include "toolkit/engine/screen_area.h"

namespace Ext::Quelt3D {

using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec3;

Engine::Rect CanvasExtension::GetScreenRect(const Engine::Ref<Engine::RectTransform>& rectTransform) {
    const auto corners = rectTransform->WorldCorners();
    // Taking half the screen away moves the origin to the middle: on a 1920 by 1080 screen, the
    // point (960, 540) becomes (0, 0).
    const Vec2 centre = QueltExtension::ScreenSize() * 0.5f;
    return Engine::Rect::FromCorners(Engine::Camera::WorldToScreen(Vec2(corners[0])) - centre,
                                     Engine::Camera::WorldToScreen(Vec2(corners[2])) - centre);
}

Vec3 UI::MatrixExtension::GetPosition(const Mat4& matrix) {
    return Vec3(matrix[3]);
}

Mat4 UI::MatrixExtension::SetPosition(Mat4 matrix, Vec3 position) {
    // The column's own w is kept, so only the translation changes.
    matrix[3] = Engine::Vec4(position, matrix[3].w);
    return matrix;
}

Vec3 UI::MatrixExtension::GetScale(const Mat4& matrix) {
    // A length has no sign, so a mirrored axis gives a positive scale.
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

Engine::Quat UI::MatrixExtension::GetRotation(const Mat4& matrix) {
    const Vec3 forward(matrix[2]), up(matrix[1]);
    // The product is also zero when the two directions are parallel, and no rotation can be built
    // from those.
    if (glm::cross(up, forward) == Vec3()) return {};
    return glm::quatLookAtLH(glm::normalize(forward), glm::normalize(up));
}

float Angle::DirToAngle(Vec2 dir) {
    // With x as the first argument, zero lies straight up: (1, 0) gives 90 and (-1, 0) gives -90.
    return glm::degrees(std::atan2(dir.x, dir.y));
}

float Angle::ToPositiveAngle(float angle) {
    // `fmod` keeps the sign of its input: -450 leaves -90, which becomes 270, while 450 leaves 90.
    const float remainder = std::fmod(angle, 360.0f);
    return angle < 0 ? remainder + 360 : remainder;
}

bool Angle::ContainsAngle(float min, float max, float value) {
    // From 350 to 10, both 355 and 5 are inside and 180 is not.
    return min <= max ? value >= min && value <= max : value >= min || value <= max;
}

float ScreenHelper::GetAspectRatio(Vec2 size) {
    return size.y / size.x;
}

Vec2 ScreenHelper::CalcResolutionWithAspectRatio(Vec2 reference, float aspectRatio, float matchWidthOrHeight) {
    // From keeping the width (at 0) to keeping the height (at 1).
    const float match = Engine::Clamp01(matchWidthOrHeight);
    const float ratio = reference.y / reference.x;
    // For a reference of 1000 by 500 and an aspect ratio of 1, keeping the width gives 1000 by
    // 1000, keeping the height gives 500 by 500, and a match of 0.5 gives 750 by 750.
    const float heightKeepingWidth = reference.y / (ratio / aspectRatio);
    return {reference.x + (reference.x / (aspectRatio / ratio) - reference.x) * match,
            heightKeepingWidth + (reference.y - heightKeepingWidth) * match};
}

bool ScreenHelper::IsGreat(Vec2 reference, Vec2 size) {
    return size.x * size.y > reference.x * reference.y;
}

}  // namespace Ext::Quelt3D

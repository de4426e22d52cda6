/*
 * Converts between Euler angles and quaternions, builds transform matrices and intersects
 * rectangles. The two angle functions depend on the same order of turns, so a change to one needs
 * the matching change in the other.
 */
#include "platform/runtime/math.h"

namespace Engine {

Quat FromEulerDegrees(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEulerDegrees(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);

    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    const bool locked = std::abs(sinX) > 0.999999f;
    const Vec3 radians = locked ? Vec3(std::asin(sinX), std::atan2(-m[0][2], m[0][0]), 0)
                                : Vec3(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const bool rotated = rotation.x != 0 || rotation.y != 0 || rotation.z != 0;
    Mat4 matrix = rotated ? glm::mat4_cast(glm::normalize(rotation)) : Mat4(1.0f);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1.0f);
    return matrix;
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Raising the far corner to `min` prevents a negative size: spans 0..2 and 5..6 give 5..5.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

}  // namespace Engine

/*
 * Turns angles in degrees into points on a circle, and completes a round field's arcs from their
 * start and end alone. Reset passes each arc's two ends to MakeArc, with a centre that LerpDegree
 * finds halfway along rising angles. The stored positions depend on Center and Radius, so Reset
 * has to run again once either changes.
 */
#include "play/perspective/perspective2d_sphere_settings.h"

#include <cmath>

namespace Perspective2d {

using Engine::Vec2;

void Perspective2dSphereSettings::Reset() {
    for (DegreeInfo& arc : Degrees) {
        arc = MakeArc(arc.DegreeStart, arc.DegreeEnd, LerpDegree(arc.DegreeStart, arc.DegreeEnd, 0.5f));
    }
    if (Degrees.empty()) Degrees.push_back(MakeArc(0, 359.99f, 180));
}

Perspective2dSphereSettings::DegreeInfo Perspective2dSphereSettings::MakeArc(float start, float end,
                                                                             float center) const {
    return {
        .DegreeStart = start,
        .DegreeEnd = end,
        .DegreeCenter = center,
        .ThetaStart = glm::radians(start),
        .ThetaEnd = glm::radians(end),
        .ThetaCenter = glm::radians(center),
        .PosStart = DegreeToPos(start),
        .PosEnd = DegreeToPos(end),
        .PosCenter = DegreeToPos(center),
    };
}

float Perspective2dSphereSettings::NormalizeDegree(float degree) {
    // The remainder keeps the sign of its input: -30 stays -30 and needs the added turn to become
    // 330.
    const float reduced = std::fmod(degree, 360.0f);
    return reduced < 0 ? reduced + 360 : reduced;
}

float Perspective2dSphereSettings::LerpDegree(float from, float to, float t) {
    from = NormalizeDegree(from);
    to = NormalizeDegree(to);
    // An end at or below the start is lifted by a full turn: halfway from 350 to 10 is 360, which
    // comes back as 0. Equal ends thus span the whole circle.
    return from < to ? Engine::LerpUnclamped(from, to, t) : NormalizeDegree(Engine::LerpUnclamped(from, to + 360, t));
}

Vec2 Perspective2dSphereSettings::RadToDirection(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

Vec2 Perspective2dSphereSettings::DegreeToDirection(float degree) {
    return RadToDirection(glm::radians(degree));
}

Vec2 Perspective2dSphereSettings::DegreeToPos(Vec2 center, float radius, float degree) {
    return RadToPos(center, radius, glm::radians(degree));
}

Vec2 Perspective2dSphereSettings::LerpDegreePos(Vec2 center, float radius, float from, float to, float t) {
    return DegreeToPos(center, radius, LerpDegree(from, to, t));
}

}  // namespace Perspective2d

#pragma once

#include <vector>

#include "platform/engine/scene/component.h"
#include "platform/runtime/math.h"

namespace Perspective2d {

/// A round field, whose lanes are arcs of one circle.
class Perspective2dSphereSettings : public Engine::Component {
public:
    using Vec2 = Engine::Vec2;

    /// One arc. Reset works the rest out from its first two degrees; thetas are radians.
    struct DegreeInfo {
        float DegreeStart = 0, DegreeEnd = 0, DegreeCenter = 0;
        float ThetaStart = 0, ThetaEnd = 0, ThetaCenter = 0;
        Vec2 PosStart, PosEnd, PosCenter;
    };

    // Set by the scene.
    Vec2 Center;
    float Radius = 0;
    std::vector<DegreeInfo> Degrees;

    int32_t Count() const { return static_cast<int32_t>(Degrees.size()); }

    /// Completes every arc. Without any, it makes one of the full circle.
    void Reset();

    /// Into 0 up to, and without, 360.
    static float NormalizeDegree(float degree);

    /// Always by way of rising angles.
    static float LerpDegree(float from, float to, float t);

    static Vec2 RadToDirection(float radians);
    static Vec2 DegreeToDirection(float degree);

    static Vec2 RadToPos(Vec2 center, float radius, float radians) { return center + RadToDirection(radians) * radius; }
    static Vec2 DegreeToPos(Vec2 center, float radius, float degree);
    static Vec2 LerpDegreePos(Vec2 center, float radius, float from, float to, float t);

    Vec2 RadToPos(float radians) const { return RadToPos(Center, Radius, radians); }
    Vec2 DegreeToPos(float degree) const { return DegreeToPos(Center, Radius, degree); }
    Vec2 LerpDegreePos(float from, float to, float t) const { return LerpDegreePos(Center, Radius, from, to, t); }

private:
    DegreeInfo MakeArc(float start, float end, float center) const;
};

}  // namespace Perspective2d

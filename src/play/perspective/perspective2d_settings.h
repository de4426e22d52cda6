#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/math.h"
#include "toolkit/components/managed_component.h"

namespace Perspective2d {

/// The fan of lanes, which meet in a vanishing point above the middle of the judgement line.
///
/// A depth runs from 0 at that point to 1 on the line, and on beyond it. A note's progress through its time on screen
/// becomes a depth by way of the acceleration.
class Perspective2dSettings : public Ext::Quelt3D::ManagedComponent {
public:
    // Set by the scene.
    float top = 0;             ///< The y of the vanishing point.
    float bottom = 0;          ///< The y of the judgement line.
    float degree = 0;          ///< Between the line and the fan's outer edge.
    int32_t count = 0;         ///< Of lanes.
    float acceleration = 0;    ///< The exponent of the depth curve; 0 counts as 1.
    bool isRectangle = false;  ///< Spaces the lanes evenly; otherwise each half of the fan is spaced by itself.

    /// Works the lanes out from the values above.
    void Open();
    bool IsOpened() const { return !topToBot_.empty(); }

    /// The point of a lane at a depth.
    Engine::Vec2 Sample(int32_t lane, float y01) const { return posTop_ + topToBot_.at(lane) * y01; }
    Engine::Vec2 SampleInv(int32_t lane, float y01) const { return Sample(lane, 1 - y01); }

    /// The same between lanes `gap` and `gap` + 1.
    Engine::Vec2 SampleMid(int32_t gap, float y01) const { return posTop_ + topToBotMid_.at(gap) * y01; }
    Engine::Vec2 SampleMidInv(int32_t gap, float y01) const { return SampleMid(gap, 1 - y01); }

    /// From progress to depth, and back. Below 0 both give 0.
    float ToAcceleration(float progress) const;
    float FromAcceleration(float depth) const;
    float Acceleration() const { return acceleration != 0 ? acceleration : 1; }
    void SetAcceleration(float value) { acceleration = value != 0 ? value : 1; }
    float AccelerationInv() const { return 1 / Acceleration(); }

    /// The depth of a local y.
    float ToY01(float y) const { return 1 - (y - bottom) / (top - bottom); }

    /// 0 for the leftmost lane, 1 for the rightmost.
    float ToX01(int32_t lane) const;

    float Top() const { return top; }
    float Bottom() const { return bottom; }
    float Degree() const { return degree; }
    int32_t Count() const { return count; }
    bool IsRectangle() const { return isRectangle; }

protected:
    /// Shows the makers' credit once the screen's top left corner has been touched for long enough.
    void EachFrame() override;

private:
    float LaneX(int32_t lane, float halfWidth) const;
    void ShowCredit();

    Engine::Vec2 posTop_;
    std::vector<Engine::Vec2> topToBot_, topToBotMid_;
    int32_t input_ = 0;  ///< Touches seen in the corner, one for each finger and frame.
};

}  // namespace Perspective2d

#pragma once

#include <span>
#include <vector>

#include "foundation/algorithm/interpolable.h"

namespace Ext::Algorithm {

/// A natural cubic spline through key points. With fewer than two it is closed, and acts as the identity.
class Spline : public IInterpolable {
public:
    struct Point {
        float key = 0;  ///< The position in [0, 1].
        float value = 0;
    };

    explicit Spline(std::span<Point> points = {}) { Update(points); }

    /// Moves the caller's first and last point to the keys 0 and 1, then copies the points.
    void Update(std::span<Point> points);

    const std::vector<Point>& Points() const { return points_; }
    int Count() const { return static_cast<int>(points_.size()); }

    virtual bool IsOpened() const { return !points_.empty(); }
    /// Does nothing: only points open a spline.
    virtual void Open() {}
    virtual void Close();

    /// Outside [0, 1] the end values hold.
    float Interpolate(float t) const override;
    std::string ToString() const override;

private:
    void SolveSecondDerivatives();
    size_t SegmentStart(float t) const;

    std::vector<Point> points_;
    std::vector<float> widths_;  ///< Of the segment that ends at each point.
    std::vector<float> bends_;   ///< The second derivative at each point.
};

}  // namespace Ext::Algorithm

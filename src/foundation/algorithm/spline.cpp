#include "foundation/algorithm/spline.h"

#include "platform/runtime/format.h"

namespace Ext::Algorithm {
namespace {

/// Solves rows 1 to `end` of a tridiagonal system in place; `b` becomes the solution.
void SolveTridiag(std::span<float> sub, std::span<float> diag, std::span<const float> sup, std::span<float> b,
                  size_t end) {
    for (size_t i = 2; i <= end; ++i) {
        sub[i] /= diag[i - 1];
        diag[i] -= sub[i] * sup[i - 1];
        b[i] -= sub[i] * b[i - 1];
    }

    b[end] /= diag[end];
    for (size_t i = end - 1; i >= 1; --i) b[i] = (b[i] - sup[i] * b[i + 1]) / diag[i];
}

}  // namespace

void Spline::Update(std::span<Point> points) {
    if (points.size() < 2) {
        Spline::Close();
        return;
    }

    points.front().key = 0;
    points.back().key = 1;
    points_.assign(points.begin(), points.end());

    widths_.assign(points_.size(), 0);
    for (size_t k = 1; k < points_.size(); ++k) widths_[k] = points_[k].key - points_[k - 1].key;

    bends_.assign(points_.size(), 0);
    if (points_.size() > 2) SolveSecondDerivatives();
}

void Spline::SolveSecondDerivatives() {
    const size_t last = points_.size() - 2;
    std::vector<float> sub(last + 1), diag(last + 1, 1.0f), sup(last + 1);

    for (size_t k = 1; k <= last; ++k) {
        // A repeated key is a jump: the curve ends unbent on both sides of it.
        const float before = widths_[k], after = widths_[k + 1];
        if (before == 0 || after == 0) continue;

        diag[k] = (before + after) / 3;
        sup[k] = after / 6;
        sub[k] = before / 6;
        bends_[k] =
            (points_[k + 1].value - points_[k].value) / after - (points_[k].value - points_[k - 1].value) / before;
    }
    SolveTridiag(sub, diag, sup, bends_, last);
}

void Spline::Close() {
    points_.clear();
    widths_.clear();
    bends_.clear();
}

size_t Spline::SegmentStart(float t) const {
    size_t start = 0;
    for (size_t k = 1; k + 1 < points_.size(); ++k) {
        if (points_[k].key >= points_[start].key && points_[k].key < t) start = k;
    }
    return start;
}

float Spline::Interpolate(float t) const {
    if (!IsOpened()) return t;
    if (t <= 0) return points_.front().value;
    if (t >= 1) return points_.back().value;

    const size_t start = SegmentStart(t), end = start + 1;
    const float width = widths_[end];
    const float done = t - points_[start].key;
    const float left = width - done;

    const float fromStart = points_[start].value + done * (2 * width - done) * (-bends_[start] / 6);
    const float fromEnd = points_[end].value + left * (done + width) * (-bends_[end] / 6);
    return (left * fromStart + done * fromEnd) / width;
}

std::string Spline::ToString() const {
    return Engine::Format("Spline:{{Count:{0}}}", Count());
}

}  // namespace Ext::Algorithm

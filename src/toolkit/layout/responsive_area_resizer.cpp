/*
 * Measures the blank between the content and each screen edge, converts it to the rectangle's own
 * units and grows that side by it. If centring is asked for, a second step then shifts the
 * rectangle or evens out its growth. Growth starts from stored original offsets, not from the last
 * result, so repeated resizes do not add up.
 */
#include "toolkit/layout/responsive_area_resizer.h"

#include "toolkit/engine/rect_transform_extension.h"

namespace Ext::Quelt3D::UI {

using Engine::Vec2;
using RectTransformExtension::Edge;

void ResponsiveAreaResizer::WhenBuilt() {
    // One non-zero field is enough to keep all three as set; the offsets are then first read in
    // UpdateSize.
    if (originPosition == Vec2() && originSize == Vec2() && originScale == Vec2()) ResetOriginValues();
}

void ResponsiveAreaResizer::OnResize() {
    UpdateSize();
    onResizePostProcessListener_();
}

void ResponsiveAreaResizer::UpdateSize() {
    // Must come before the first Grow: offsets read from a grown rectangle would already contain
    // that growth.
    if (std::exchange(isFirst_, false)) ResetOriginOffsets();

    blanks_ = MeasureBlanks();
    const Sides growth = Growth();
    Grow(growth);
    if (calibrateCenter != CalibrateCenter::None) Calibrate(growth);
}

// The safe area's position is an offset between centres, so a shift to the right widens the left
// blank and narrows the right one. With a screen 2000 wide, content 1600 wide and safe.x at 50,
// left is 50 + (1000 - 800) = 250 and right is 2000 - 1800 - 50 = 150.
ResponsiveAreaResizer::Sides ResponsiveAreaResizer::MeasureBlanks() const {
    const Vec2 screen = GetAreaSizeByMode(AreaMode::Screen);
    const Engine::Rect safe = GetAreaRectByMode(AreaMode::Safe);
    const auto half = [&](bool ignoreContent) {
        return (ignoreContent ? safe.Size() : ViewportAreaSize() * GetContentScale()) / 2.0f;
    };

    return {
        .left = std::ceil(safe.x + (screen.x / 2 - half(ignoreContentTrasnformLeft).x)),
        .right = std::ceil(screen.x - (screen.x / 2 + half(ignoreContentTrasnformRight).x) - safe.x),
        .top = std::ceil(screen.y - (screen.y / 2 + half(ignoreContentTrasnformTop).y) - safe.y),
        .bottom = std::ceil(safe.y + (screen.y / 2 - half(ignoreContentTrasnformBottom).y)),
    };
}

ResponsiveAreaResizer::Sides ResponsiveAreaResizer::Growth() const {
    // Each side may take half of the permitted change: an origin of 100 and a maximum of 160 allow
    // 30 a side.
    const Vec2 least = (minSize - originSize) / 2.0f, most = (maxSize - originSize) / 2.0f;
    const auto side = [&](float blank, int multiple, int axis) {
        // Dividing by the scale gives the rectangle's units: a blank of 100 at scale 0.5 needs a
        // growth of 200.
        float growth = 1 / GetContentScale() * (blank * static_cast<float>(multiple));
        if (useSizeLimit) growth = Engine::Clamp(growth, least[axis], most[axis]);
        // An infinite inverse scale times a zero blank is not a number; it counts as no growth.
        return std::isnan(growth) ? 0 : growth;
    };

    return {
        .left = side(blanks_.left, normalizedOffset.left, 0),
        .right = side(blanks_.right, normalizedOffset.right, 0),
        .top = side(blanks_.top, normalizedOffset.top, 1),
        .bottom = side(blanks_.bottom, normalizedOffset.bottom, 1),
    };
}

void ResponsiveAreaResizer::Grow(const Sides& growth) {
    const auto grow = [this](Edge edge, float size) {
        RectTransformExtension::SetSizeWithEdge(GetRectTransform(), edge, size, originOffsetMax_, originOffsetMin_,
                                                originPosition);
    };

    grow(Edge::Left, growth.left);
    grow(Edge::Right, growth.right);
    grow(Edge::Top, growth.top);
    grow(Edge::Bottom, growth.bottom);
}

void ResponsiveAreaResizer::Calibrate(Sides growth) {
    const bool horizontal = calibrateCenter != CalibrateCenter::Vertical;
    const bool vertical = calibrateCenter != CalibrateCenter::Horizontal;
    const Vec2 shift = GetAreaPositionByMode(AreaMode::Safe) * (1 / GetContentScale());
    calibratedValue_ = {horizontal ? shift.x : originPosition.x, vertical ? shift.y : originPosition.y};

    if (calibrateOverfit) {
        // Growths of 250 and 150 both become 250; the position is then left alone.
        if (horizontal) growth.left = growth.right = std::max(growth.left, growth.right);
        if (vertical) growth.top = growth.bottom = std::max(growth.top, growth.bottom);
        return Grow(growth);
    }

    // An axis that hangs from one point moves against the shift and a stretched one with it, except that the
    // horizontal axis alone goes the other way round.
    Engine::RectTransform& rect = GetRectTransform();
    const glm::bvec2 pinned = glm::equal(rect.AnchorMin(), rect.AnchorMax());
    Vec2 position = calibratedValue_;
    // With both axes chosen and a shift of 30, a pinned axis gets -30 and a stretched one 30; with
    // Horizontal alone, they get 30 and -30.
    if (horizontal && pinned.x == vertical) position.x = -position.x;
    if (vertical && pinned.y) position.y = -position.y;
    rect.SetAnchoredPosition(position);
}

void ResponsiveAreaResizer::BlankValue(float& right, float& left, float& top, float& bottom) const {
    right = blanks_.right;
    left = blanks_.left;
    top = blanks_.top;
    bottom = blanks_.bottom;
}

// Called after a resize, it makes the grown rectangle the new baseline, and later growth comes on
// top.
void ResponsiveAreaResizer::ResetOriginOffsets() {
    RectTransformExtension::GetOffsetWithPivot(GetRectTransform(), originOffsetMax_, originOffsetMin_);
}

void ResponsiveAreaResizer::ResetOriginValues() {
    const Engine::RectTransform& rect = GetRectTransform();
    originPosition = rect.AnchoredPosition();
    originSize = rect.Size();
    originScale = Vec2(rect.LocalScale());
    ResetOriginOffsets();
}

}  // namespace Ext::Quelt3D::UI

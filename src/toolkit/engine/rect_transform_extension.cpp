/*
 * Places and sizes rectangles by preset, edge or corner. Presets are turned into fractions of a
 * rectangle, with (0, 0) at the bottom left and (1, 1) at the top right. The position setters all
 * work alike: they add the distance from the wanted point to the pivot, then move the pivot,
 * because that is the point a local position describes. They use the size and pivot of the moment,
 * so set those first; a later change of either can move the point away again.
 */
#include "toolkit/engine/rect_transform_extension.h"

#include <optional>

#include "toolkit/engine/transform_helpers.h"

namespace Ext::Quelt3D::RectTransformExtension {

using Engine::Vec2;

namespace {

// Fractions of the parent's rectangle. Equal values pin the element to a point, and different ones
// stretch it along that axis.
struct Anchors {
    Vec2 min, max;
};

/// Both preset lists begin with the nine points of a grid, row by row from the top left.
std::optional<Vec2> GridPoint(int position) {
    // Numbers outside the grid give nothing, and the callers then leave the anchors or pivot
    // unchanged.
    if (position < 0 || position >= 9) return std::nullopt;
    // Rows count down from the top while y grows upwards, hence the 2 minus the row. Position 5,
    // the middle right, is column 2 of row 1 and gives (1, 0.5).
    return Vec2(position % 3, 2 - position / 3) * 0.5f;
}

std::optional<Anchors> AnchorsOf(AnchorPresets preset) {
    switch (preset) {
        case AnchorPresets::VertStretchLeft: return Anchors{{0, 0}, {0, 1}};
        case AnchorPresets::VertStretchRight: return Anchors{{1, 0}, {1, 1}};
        case AnchorPresets::VertStretchCenter: return Anchors{{0.5f, 0}, {0.5f, 1}};
        case AnchorPresets::HorStretchTop: return Anchors{{0, 1}, {1, 1}};
        case AnchorPresets::HorStretchMiddle: return Anchors{{0, 0.5f}, {1, 0.5f}};
        case AnchorPresets::HorStretchBottom: return Anchors{{0, 0}, {1, 0}};
        case AnchorPresets::StretchAll: return Anchors{{0, 0}, {1, 1}};
        // The nine point presets come through here, and so does `BottomStretch`, whose value of 9
        // lies just past the grid and so yields no anchors.
        default: break;
    }
    const auto point = GridPoint(static_cast<int>(preset));
    return point ? std::optional(Anchors{*point, *point}) : std::nullopt;
}

/// From the point at `fraction` of the rectangle to its pivot.
Vec2 ToPivot(const RectRef& trans, Vec2 fraction) {
    // For a size of 200 by 100 with its pivot in the middle, the top left at (0, 1) gives (100,
    // -50): the pivot lies 100 to the right of that corner and 50 below it.
    return trans ? (trans->Pivot() - fraction) * trans->Size() : Vec2();
}

/// The same from the middle, for a pivot that is held inside the rectangle.
Vec2 MiddleToPivot(const RectRef& trans) {
    // A pivot of 1.5 counts as 1 here, so the result is never more than half the size on either
    // axis.
    return trans ? (glm::clamp(trans->Pivot(), 0.0f, 1.0f) - 0.5f) * trans->Size() : Vec2();
}

}  // namespace

RectRef Create(std::string name, const QueltExtension::Receiver& parent, AnchorPresets anchor, PivotPresets pivot,
               Vec2 size, Vec2 position) {
    const RectRef rect = Engine::Node::Create(std::move(name), parent).GetRectTransform();
    SetAnchor(rect, anchor);
    SetPivot(rect, pivot);
    rect->SetSizeDelta(size);
    // This has to follow `SetAnchor`, which resets the anchored position to its offsets, here
    // zero.
    rect->SetAnchoredPosition(position);
    return rect;
}

void SetAnchor(const RectRef& source, AnchorPresets allign, int offsetX, int offsetY) {
    // The offsets apply even when the preset leaves the anchors alone.
    source->SetAnchoredPosition({offsetX, offsetY});
    if (const auto anchors = AnchorsOf(allign)) source->SetAnchors(anchors->min, anchors->max);
}

void SetPivot(const RectRef& source, PivotPresets preset) {
    if (const auto point = GridPoint(static_cast<int>(preset))) source->SetPivot(*point);
}

void SetPivotAndAnchors(const RectRef& trans, Vec2 aVec) {
    trans->SetPivot(aVec);
    trans->SetAnchors(aVec, aVec);
}

void SetDefaultScale(const RectRef& trans) {
    trans->SetLocalScale(Engine::Vec3(1));
}

void GetOffsetWithPivot(const RectRef& trans, Vec2& offsetMax, Vec2& offsetMin) {
    // A size delta of 200 by 100 with the pivot at (0.25, 0.5) gives a maximum of (150, 50) and a
    // minimum of (-50, -50).
    offsetMax = trans->SizeDelta() * (1.0f - trans->Pivot());
    offsetMin = -trans->SizeDelta() * trans->Pivot();
}

void SetSizeWithEdge(const RectRef& trans, Edge edge, float size, Vec2 originOffsetMax, Vec2 originOffsetMin,
                     Vec2 originPosition) {
    // Adding the position turns offsets around the pivot into offsets from the anchors. With a
    // remembered minimum of -50, a size of 10 and a position of 20, the left edge goes to -40.
    // Since the remembered values are the base and not the present ones, repeated calls don't add
    // up.
    const Vec2 grownMin = originOffsetMin - size + originPosition;
    const Vec2 grownMax = originOffsetMax + size + originPosition;
    switch (edge) {
        // Each case passes the present value back for the other axis, so a single edge moves.
        case Edge::Left: return trans->SetOffsetMin({grownMin.x, trans->OffsetMin().y});
        case Edge::Right: return trans->SetOffsetMax({grownMax.x, trans->OffsetMax().y});
        case Edge::Top: return trans->SetOffsetMax({trans->OffsetMax().x, grownMax.y});
        case Edge::Bottom: return trans->SetOffsetMin({trans->OffsetMin().x, grownMin.y});
    }
}

Vec2 GetSize(const RectRef& trans) {
    return trans ? trans->Size() : Vec2();
}

float GetWidth(const RectRef& trans) {
    return GetSize(trans).x;
}

float GetHeight(const RectRef& trans) {
    return GetSize(trans).y;
}

void SetSize(const RectRef& trans, Vec2 newSize) {
    if (trans) trans->SetSize(newSize);
}

void SetWidth(const RectRef& trans, float newSize) {
    if (trans) trans->SetWidth(newSize);
}

void SetHeight(const RectRef& trans, float newSize) {
    if (trans) trans->SetHeight(newSize);
}

void SetPositionOfPivot(const RectRef& trans, Vec2 newPos) {
    QueltExtension::SetLocalPositionXY(trans, newPos.x, newPos.y);
}

void SetLeftBottomPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + ToPivot(trans, {0, 0}));
}

void SetLeftTopPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + ToPivot(trans, {0, 1}));
}

void SetRightBottomPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + ToPivot(trans, {1, 0}));
}

void SetRightTopPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + ToPivot(trans, {1, 1}));
}

void SetLeftPosition(const RectRef& trans, Vec2 newPos) {
    // The x comes from the left edge and the y from the middle. With a pivot of (0, 0) and a size
    // of 200 by 100, the pivot goes 50 below `newPos` and level with it in x.
    SetPositionOfPivot(trans, newPos + Vec2(ToPivot(trans, {0, 0}).x, MiddleToPivot(trans).y));
}

void SetTopPosition(const RectRef& trans, Vec2 newPos) {
    // Only the y of (1, 1) is used here, so its x has no effect.
    SetPositionOfPivot(trans, newPos + Vec2(MiddleToPivot(trans).x, ToPivot(trans, {1, 1}).y));
}

void SetRightPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + Vec2(ToPivot(trans, {1, 1}).x, MiddleToPivot(trans).y));
}

void SetBottomPosition(const RectRef& trans, Vec2 newPos) {
    SetPositionOfPivot(trans, newPos + Vec2(MiddleToPivot(trans).x, ToPivot(trans, {0, 0}).y));
}

void SetLeftPosition(const RectRef& trans, float newPos) {
    // Writes x alone, so unlike the overload that takes a point it needs no middle for the other
    // axis.
    QueltExtension::SetLocalPositionX(trans, newPos + ToPivot(trans, {0, 0}).x);
}

void SetTopPosition(const RectRef& trans, float newPos) {
    QueltExtension::SetLocalPositionY(trans, newPos + ToPivot(trans, {1, 1}).y);
}

void SetRightPosition(const RectRef& trans, float newPos) {
    QueltExtension::SetLocalPositionX(trans, newPos + ToPivot(trans, {1, 1}).x);
}

void SetBottomPosition(const RectRef& trans, float newPos) {
    QueltExtension::SetLocalPositionY(trans, newPos + ToPivot(trans, {0, 0}).y);
}

CenterPositionAB CalculateCenterLeftRight(const RectRef& left, const RectRef& right, float leftPadding) {
    // Widths of 100 and 60 with a padding of 20 make 180 in all, so the pair runs from -90 to 90.
    // The left one ends at 100 - 90 = 10 and the right one begins at 30.
    const float posA = GetWidth(left) - (GetWidth(left) + leftPadding + GetWidth(right)) / 2;
    return {posA, posA + leftPadding};
}

}  // namespace Ext::Quelt3D::RectTransformExtension

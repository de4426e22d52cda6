#pragma once

#include <string>

#include "toolkit/engine/receiver.h"

namespace Ext::Quelt3D {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch,  ///< Leaves the anchors as they are.
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

namespace RectTransformExtension {

using RectRef = Engine::Ref<Engine::RectTransform>;

enum class Edge { Left, Right, Top, Bottom };

struct CenterPositionAB {
    float posA = 0;  ///< The right edge of the left rectangle.
    float posB = 0;  ///< The left edge of the right one.
};

RectRef Create(std::string name, const QueltExtension::Receiver& parent, AnchorPresets anchor, PivotPresets pivot,
               Engine::Vec2 size, Engine::Vec2 position);

// These need a live transform.

/// Also sets the anchored position, to the offsets.
void SetAnchor(const RectRef& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
void SetPivot(const RectRef& source, PivotPresets preset);
void SetPivotAndAnchors(const RectRef& trans, Engine::Vec2 aVec);
void SetDefaultScale(const RectRef& trans);

/// The offsets that the rectangle has around its anchored position.
void GetOffsetWithPivot(const RectRef& trans, Engine::Vec2& offsetMax, Engine::Vec2& offsetMin);
/// Puts one edge `size` outside where those remembered offsets and that position have it.
void SetSizeWithEdge(const RectRef& trans, Edge edge, float size, Engine::Vec2 originOffsetMax,
                     Engine::Vec2 originOffsetMin, Engine::Vec2 originPosition);

// For a missing transform, the rest do nothing or give zero.

Engine::Vec2 GetSize(const RectRef& trans);
float GetWidth(const RectRef& trans);
float GetHeight(const RectRef& trans);

/// The pivot stays where it is.
void SetSize(const RectRef& trans, Engine::Vec2 newSize);
void SetWidth(const RectRef& trans, float newSize);
void SetHeight(const RectRef& trans, float newSize);

/// Each puts the named point on `newPos`, in the parent's space. An edge's point is its middle.
void SetPositionOfPivot(const RectRef& trans, Engine::Vec2 newPos);
void SetLeftBottomPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetLeftTopPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetRightBottomPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetRightTopPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetLeftPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetTopPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetRightPosition(const RectRef& trans, Engine::Vec2 newPos);
void SetBottomPosition(const RectRef& trans, Engine::Vec2 newPos);

/// Each puts the named edge on `newPos` and leaves the other axis alone.
void SetLeftPosition(const RectRef& trans, float newPos);
void SetTopPosition(const RectRef& trans, float newPos);
void SetRightPosition(const RectRef& trans, float newPos);
void SetBottomPosition(const RectRef& trans, float newPos);

/// Lays two rectangles side by side, `leftPadding` apart and together centred on 0.
CenterPositionAB CalculateCenterLeftRight(const RectRef& left, const RectRef& right, float leftPadding);

}  // namespace RectTransformExtension
}  // namespace Ext::Quelt3D

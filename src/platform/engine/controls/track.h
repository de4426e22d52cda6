#pragma once

#include "platform/engine/layout/axis.h"
#include "platform/engine/scene/node.h"

/// The geometry that sliders, scrollbars and scroll views share.
namespace Engine::Track {

Vec2 LocalPoint(RectTransform& rect, Vec2 screenPoint);
bool Covers(RectTransform& rect, Vec2 screenPoint);

/// How far along a rectangle a point lies: 0 at its left or bottom, 1 at the far edge, and unclamped.
float FractionAt(RectTransform& track, Axis axis, Vec2 screenPoint);

/// Anchors a part between two fractions of its parent.
void Span(RectTransform& part, Axis axis, float from, float to);

}  // namespace Engine::Track

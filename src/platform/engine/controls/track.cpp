/*
 * Converts screen points to fractions of a rectangle, by way of the world and the rectangle's
 * local space, and turns fractions back into anchors.
 */
#include "platform/engine/controls/track.h"

#include "platform/engine/graphics/camera.h"

namespace Engine::Track {

Vec2 LocalPoint(RectTransform& rect, Vec2 screenPoint) {
    return rect.ToLocal(Vec3(Camera::ScreenToWorld(screenPoint), 0));
}

bool Covers(RectTransform& rect, Vec2 screenPoint) {
    return rect.GetRect().Contains(LocalPoint(rect, screenPoint));
}

float FractionAt(RectTransform& track, Axis axis, Vec2 screenPoint) {
    const int i = Index(axis);
    const Rect area = track.GetRect();
    // A track from -50 to 50 puts local point 25 at 0.75; one without length gives 0 instead of
    // dividing by zero.
    return area.Size()[i] > 0 ? (LocalPoint(track, screenPoint)[i] - area.Min()[i]) / area.Size()[i] : 0;
}

void Span(RectTransform& part, Axis axis, float from, float to) {
    Vec2 min = part.AnchorMin(), max = part.AnchorMax();
    min[Index(axis)] = from;
    max[Index(axis)] = to;
    part.SetAnchors(min, max);
}

}  // namespace Engine::Track

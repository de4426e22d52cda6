/*
 * Shifts a row of elements each frame and recycles those that leave the line. UpdatePositions
 * moves the first element of orderList_, lines the others up behind it at a fixed stride, and then
 * lets Wrap carry elements from one end of the list to the other. The list runs rear first and
 * keeps its order between frames, while the row's position is read back from the elements
 * themselves.
 */
#include "toolkit/animation/looped_scroll_animator.h"

#include "platform/engine/scene/time.h"

namespace Ext::Quelt3D::UI {
namespace {

using Engine::Vec2;

float SquaredLength(Vec2 v) {
    return glm::dot(v, v);
}

/// Whether `point` lies farther from `origin` than `path` is long, on the side to which `path` points.
bool IsBeyond(Vec2 point, Vec2 origin, Vec2 path) {
    const Vec2 offset = point - origin;
    return glm::dot(offset, path) >= 0 && SquaredLength(offset) > SquaredLength(path);
}

}  // namespace

void LoopedScrollAnimator::UpdatePositions() {
    if (!setupOrderList_) ResetOrderList();
    if (orderList_.Count() == 0) return;

    LineUpFrom(orderList_.First()->value->AnchoredPosition() + (end - start) * speed * Engine::Time::Delta());
    Wrap();
}

void LoopedScrollAnimator::ResetPositions() {
    ResetOrderList();
    LineUpFrom(start);
}

// Copies `transforms` afresh, which discards the order that wrapping has produced. Later changes
// to `transforms` reach the row only through this call.
void LoopedScrollAnimator::ResetOrderList() {
    setupOrderList_ = true;
    orderList_.Clear();
    for (const Element& element : transforms) orderList_.AddLast(element);
}

void LoopedScrollAnimator::WhenCreated() {
    if (!setupOrderList_) ResetOrderList();
}

void LoopedScrollAnimator::EachFrame() {
    if (isPlaying) UpdatePositions();
}

Vec2 LoopedScrollAnimator::Stride() const {
    // Normalising the zero vector of a line without length would give NaN positions.
    return start == end ? Vec2(0) : glm::normalize(end - start) * glm::length(size + padd);
}

void LoopedScrollAnimator::LineUpFrom(Vec2 rear) {
    const Vec2 stride = Stride();
    float place = 0;
    for (const Element& element : orderList_) element->SetAnchoredPosition(rear + stride * place++);
}

void LoopedScrollAnimator::Wrap() {
    // With `start` nearer the origin, a positive speed gives false: the walk goes from the front
    // element towards the rear, and those past `end` move behind the rear. For a line from 0 to
    // 300 and a stride of 120, elements at 70, 190 and 310 become -50, 70 and 190.
    const bool rearFirst = (speed > 0) != (SquaredLength(start) < SquaredLength(end));
    const Vec2 origin = rearFirst ? end : start;
    const Vec2 path = rearFirst ? start - end : end - start;
    const Vec2 stride = rearFirst ? Stride() : -Stride();

    // The walk ends at this element, which itself stays put. Wrapped elements land on its far
    // side, so none is visited twice.
    const Order::Node* const opposite = rearFirst ? orderList_.Last() : orderList_.First();
    Vec2 place = opposite->value->AnchoredPosition();

    for (Order::Node* next = rearFirst ? orderList_.First() : orderList_.Last(); next != opposite;) {
        // Steps on before the candidate is removed from the list, since its links are of no use
        // afterwards.
        Order::Node* const candidate = std::exchange(next, rearFirst ? next->Next() : next->Previous());
        const Element element = candidate->value;
        if (!IsBeyond(element->AnchoredPosition(), origin, path)) continue;

        // Accumulates, so several elements that wrap in one frame land one stride apart.
        place += stride;
        element->SetAnchoredPosition(place);
        orderList_.Remove(candidate);
        rearFirst ? orderList_.AddLast(element) : orderList_.AddFirst(element);
    }
}

}  // namespace Ext::Quelt3D::UI

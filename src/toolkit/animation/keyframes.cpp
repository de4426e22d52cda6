/*
 * Each method that takes keys ends in AddCurve, which checks the keys, stores them and refreshes
 * the total duration, then returns the new curve so that the caller can attach its target. Loop,
 * PingPong and PlayAutomatically set flags on the animation directly. The methods are const and
 * return a copy of a Keyframes that holds only a pointer, so every link of a chain edits the same
 * UIAnim.
 */
#include "toolkit/animation/keyframes.h"

#include <algorithm>
#include <cmath>

namespace Ext::Quelt3D::UI {

using Formula = UIAnim::Formula;

Keyframes Keyframes::Place(Formula formula, RectRef target, Keys keys) const {
    AddCurve(formula, std::move(keys)).transform = target;
    return *this;
}

Keyframes Keyframes::X(RectRef target, Keys keys) const {
    return Place(Formula::AnchoredX, target, std::move(keys));
}

Keyframes Keyframes::Y(RectRef target, Keys keys) const {
    return Place(Formula::AnchoredY, target, std::move(keys));
}

Keyframes Keyframes::Scale(RectRef target, Keys keys) const {
    return Place(Formula::ScaleXY, target, std::move(keys));
}

// Converts the keys in its own by-value copy, so the caller's list keeps its degrees. A key of 90
// becomes tan(45°) = 1 and -90 becomes -1; towards 180 the tangent grows without bound, hence the
// open range.
Keyframes Keyframes::Tilt(RectRef target, Keys keys) const {
    // While w stays 1, the quaternion's z is the tangent of half the angle.
    for (auto& key : keys) key.value = std::tan(glm::radians(key.value) / 2);
    return Place(Formula::RotateZ, target, std::move(keys));
}

Keyframes Keyframes::Paint(Formula formula, GraphicRef target, Keys keys) const {
    AddCurve(formula, std::move(keys)).graphic = target;
    return *this;
}

Keyframes Keyframes::Alpha(GraphicRef target, Keys keys) const {
    return Paint(Formula::ColorA, target, std::move(keys));
}

Keyframes Keyframes::Index(Engine::Ref<IndexableComponent> target, Keys keys) const {
    AddCurve(Formula::Index, std::move(keys)).indexable = target;
    return *this;
}

Keyframes Keyframes::Sprite(Engine::Ref<SpriteAnimation> target, Keys keys) const {
    AddCurve(Formula::Sprite, std::move(keys)).spa = target;
    return *this;
}

Keyframes Keyframes::Extra(int customId, Keys keys) const {
    AddCurve(Formula::Extra, std::move(keys)).customId = customId;
    return *this;
}

Keyframes Keyframes::Nest(Engine::Ref<UIAnim> target, Keys keys) const {
    AddCurve(Formula::Anim, std::move(keys)).subAnim = target;
    return *this;
}

Keyframes Keyframes::Loop() const {
    anim_->loop = true;
    return *this;
}

Keyframes Keyframes::PingPong() const {
    anim_->pingpong = true;
    return *this;
}

Keyframes Keyframes::PlayAutomatically() const {
    anim_->playAutomatically = true;
    return *this;
}

// Throws before the animation is touched, so refused keys leave no half-made curve behind. Equal
// times pass, which allows a jump: 0, 0.2, 0.2 is accepted, while 0, 0.3, 0.2 throws. An empty
// list passes too.
UIAnim::Curve& Keyframes::AddCurve(Formula formula, Keys keys) const {
    if (!std::ranges::is_sorted(keys, {}, &UIAnim::Curve::Point::time)) {
        throw Engine::ArgumentError("The keyframes of " + anim_->GetNode().Path() + " are not in time order.");
    }

    UIAnim::Curve& curve = anim_->curves.emplace_back();
    curve.formula = formula;
    curve.points = std::move(keys);
    // Must follow the storing of the points, or the total would miss the new curve.
    anim_->UpdateTotalDuration();
    return curve;
}

}  // namespace Ext::Quelt3D::UI

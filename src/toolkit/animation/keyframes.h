#pragma once

#include <vector>

#include "platform/engine/scene/builder.h"
#include "toolkit/animation/ui_anim.h"

namespace Ext::Quelt3D::UI {

/// Adds a UIAnim to a node and describes its curves. A key is {seconds, value} or {seconds, value, easing}, and the
/// easing is that of the way to the next key.
///
///     view.pop = Keyframes(star)
///                    .Scale(star, {{0, 1.6f, Easing::QuadEaseOut}, {0.2f, 1}})
///                    .Alpha(glow, {{0, 1}, {0.1f, 1}, {0.4f, 0}});
class Keyframes {
public:
    using Keys = std::vector<UIAnim::Curve::Point>;
    using RectRef = Engine::Ref<Engine::RectTransform>;
    using GraphicRef = Engine::Ref<Engine::Graphic>;

    explicit Keyframes(Engine::Builder node) : anim_(&node.Add<UIAnim>()) {}

    UIAnim& Anim() const { return *anim_; }
    operator Engine::Ref<UIAnim>() const { return anim_; }

    /// Any of the Anchored, Scale and Rotate formulas.
    Keyframes Place(UIAnim::Formula formula, RectRef target, Keys keys) const;
    Keyframes X(RectRef target, Keys keys) const;
    Keyframes Y(RectRef target, Keys keys) const;
    Keyframes Scale(RectRef target, Keys keys) const;
    /// Degrees anticlockwise, strictly between -180 and 180, on a target that the scene leaves unrotated.
    Keyframes Tilt(RectRef target, Keys keys) const;

    /// Any of the Color formulas.
    Keyframes Paint(UIAnim::Formula formula, GraphicRef target, Keys keys) const;
    Keyframes Alpha(GraphicRef target, Keys keys) const;

    Keyframes Index(Engine::Ref<IndexableComponent> target, Keys keys) const;
    Keyframes Sprite(Engine::Ref<SpriteAnimation> target, Keys keys) const;
    /// Hands the values to the animation's extra listener.
    Keyframes Extra(int customId, Keys keys) const;
    /// The values are the normalised time of `target`.
    Keyframes Nest(Engine::Ref<UIAnim> target, Keys keys) const;

    Keyframes Loop() const;
    Keyframes PingPong() const;
    Keyframes PlayAutomatically() const;

private:
    UIAnim::Curve& AddCurve(UIAnim::Formula formula, Keys keys) const;

    UIAnim* anim_;
};

}  // namespace Ext::Quelt3D::UI

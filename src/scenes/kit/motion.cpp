#include "scenes/kit/motion.h"

#include <algorithm>

#include "platform/engine/animation/keys.h"
#include "platform/engine/scene/time.h"

namespace Kit {

namespace {

/// The frame that builds a page is a long one; it must not use up the page's entrance.
constexpr float LONGEST_STEP = 1.0f / 20;

}  // namespace

void Entrance::Play() {
    elapsed_ = 0;
    Pose(0);
}

void Entrance::EachFrame() {
    if (progress_ == 1) return;

    elapsed_ += std::min(Engine::Time::UnscaledDelta(), LONGEST_STEP);
    Pose(approach.seconds > 0 ? Engine::Clamp01((elapsed_ - approach.delay) / approach.seconds) : 1);
}

void Entrance::Pose(float progress) {
    progress_ = progress;
    const float eased = Engine::Eased(Engine::Easing::Out, progress);
    if (group) group->SetAlpha(eased);

    Engine::RectTransform& rect = GetRectTransform();
    if (approach.scale != 1) rect.SetLocalScale(Engine::Vec3(Engine::Lerp(approach.scale, 1.0f, eased)));

    // Whole units, so that the node ends exactly where it began.
    const Vec2 offset = glm::round(approach.from * (1 - eased));
    if (offset != offset_) rect.SetAnchoredPosition(rect.AnchoredPosition() + offset - offset_);
    offset_ = offset;
}

Builder EaseIn(Builder node, Approach approach) {
    auto& entrance = node.Add<Entrance>();
    entrance.approach = approach;
    entrance.group = node.Ensure<Engine::GroupAlpha>();
    return node;
}

Builder FadeIn(Builder node, float delay) {
    return EaseIn(node, {.delay = delay, .from = {0, 0}});
}

}  // namespace Kit

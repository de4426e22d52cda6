/*
 * Picks a reward's look by index and drives its intro clips. One index switches the looks of all
 * components together, and the intros are started, finished and queried as a group.
 */
#include "screens/labels/reward_object.h"

#include <algorithm>

#include "platform/engine/animation/clip_player.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Common {

using Ext::Quelt3D::UI::UICache;

int RewardObject::Index() const {
    return IndexableComponent::GetIndexIterate(components);
}

void RewardObject::SetIndex(int index) {
    IndexableComponent::SetIndexIterate(components, index);
}

int RewardObject::Count() const {
    return IndexableComponent::GetCountIterate(components);
}

void RewardObject::SetIcon(Icon icon) {
    // None is -1, which is no look's index, so the object is hidden and its last look stays
    // selected underneath.
    SetVisible(icon != Icon::None);
    if (icon != Icon::None) SetIndex(static_cast<int>(icon));
}

void RewardObject::PlayIntro() {
    for (UICache& intro : introAnimObjs) intro.AnimationPlayAndShow(true);
}

void RewardObject::StopIntro() {
    for (const UICache& intro : introAnimObjs) FinishClip(intro.Animation());
}

bool RewardObject::IsPlaying() const {
    // One running intro is enough. An intro without an animation counts as not playing, and an
    // empty list gives false.
    return std::ranges::any_of(
        introAnimObjs, [](const UICache& intro) { return intro.Animation() && intro.Animation()->IsPlaying(); });
}

void RewardObject::WhenCreated() {
    ManagedUIComponent::WhenCreated();
    for (UICache& intro : introAnimObjs) UICache::OptimizeAnimPairOnetime(intro);
}

}  // namespace Program::View::Common

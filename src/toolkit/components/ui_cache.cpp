/*
 * Binds a handle to one element's status, and shows, hides, plays and scrubs its clips. Assign
 * finds the clip player and graphic, pairs each clip state with its clip, and makes the default
 * clip's pair current. Readers of the pairs collect them first while isOptimizedAnimPair_ is
 * false. Scrubbing starts with AnimationSampleInit, since AnimationSample needs a playing clip,
 * and ends by handing the returned speed to AnimationSampleClear.
 */
#include "toolkit/components/ui_cache.h"

#include <algorithm>

#include "platform/runtime/log.h"
#include "toolkit/components/entry_at.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/engine/engine_text.h"

namespace Ext::Quelt3D::UI {

using Engine::Ref;
using Engine::Shared;

namespace {

// The member pointer picks the field to compare, so one search serves both clips and states.
template <class T>
int IndexOf(const std::vector<UICache::AnimPair>& pairs, T UICache::AnimPair::* field, const T& wanted) {
    const auto found = std::ranges::find_if(pairs, [&](const auto& pair) { return pair.*field == wanted; });
    return found == pairs.end() ? -1 : static_cast<int>(found - pairs.begin());
}

std::string DefaultClipText(const Ref<Engine::ClipPlayer>& player) {
    if (!player) return "null";
    return player->DefaultClip() ? player->DefaultClip()->Name() : "None";
}

}  // namespace

// The delegated constructor has already set the flag; lowering it makes the next reader collect
// the pairs again.
UICache::UICache(Engine::Builder node) : UICache(Ref(SharedStatus::Of(node))) {
    // The recipe may still add clips to a player that has none yet.
    if (animation_ && animPairs_.empty()) isOptimizedAnimPair_ = false;
}

void UICache::Assign(const Ref<SharedStatus>& status) {
    if (!status) {
        sharedStatus_ = nullptr;
        animation_ = nullptr;
        graphic_ = nullptr;
        currentAnimPair_ = {};
        return;
    }

    sharedStatus_ = status;
    // The player must be stored before OptimizeAnimPair runs, because the pairs are read from
    // animation_.
    animation_ = status->GetNode().Get<Engine::ClipPlayer>();
    OptimizeAnimPair();
    graphic_ = status->GetNode().Get<Engine::Graphic>();
}

void UICache::Rebuild() {
    Assign(Status());
}

void UICache::Rebuild(bool visible) {
    Rebuild();
    if (sharedStatus_) SetVisible(visible);
}

Ref<Engine::Node> UICache::GameObject() const {
    return sharedStatus_ ? &sharedStatus_->GetNode() : nullptr;
}

// An empty handle is passed over. A standard exception ends as a logged warning, so the caller
// cannot tell that the call failed.
void UICache::Destroy(const UICache& cache, float delay) {
    try {
        if (cache) cache.GameObject()->Destroy(delay);
    } catch (const std::exception& exception) {
        Engine::Log::Warning(exception.what());
    }
}

void UICache::OptimizeAnimPair() {
    // Raised before collecting, because FindAnimPair below reads through AnimPairs, which would
    // call back into this method without end while the flag is down.
    isOptimizedAnimPair_ = true;
    if (!sharedStatus_) return;

    animPairs_.clear();
    currentAnimPair_ = {};
    if (!animation_) return;

    for (const auto& state : animation_->States()) animPairs_.push_back({state, state->GetClip()});
    currentAnimPair_ = GetAnimPair(FindAnimPair(animation_->DefaultClip()));
}

void UICache::OptimizeAnimPairOnetime(UICache& cache) {
    if (cache && !cache.isOptimizedAnimPair_) cache.OptimizeAnimPair();
}

const std::vector<UICache::AnimPair>& UICache::AnimPairs() {
    if (!isOptimizedAnimPair_) OptimizeAnimPair();
    return animPairs_;
}

int UICache::FindAnimPair(const Shared<Engine::Clip>& clip) {
    return IndexOf(AnimPairs(), &AnimPair::clip, clip);
}

int UICache::FindAnimPair(const Shared<Engine::ClipState>& state) {
    return IndexOf(AnimPairs(), &AnimPair::state, state);
}

UICache::AnimPair UICache::GetAnimPair(int index) {
    return EntryAt(AnimPairs(), index);
}

bool UICache::SetCurrentAnimPair(int index) {
    // AnimPairs() collects the pairs if need be, so animPairs_ can be indexed directly afterwards.
    if (!HasEntry(AnimPairs(), index) || !animation_) return false;

    currentAnimPair_ = animPairs_[index];
    animation_->SetDefaultClip(currentAnimPair_.clip);
    return true;
}

const UICache::AnimPair& UICache::CurrentAnimPair() {
    if (!isOptimizedAnimPair_) OptimizeAnimPair();
    return currentAnimPair_;
}

void UICache::SwitchVisible(bool visible) {
    if (sharedStatus_ && IsVisibled() != visible) SetVisible(visible);
}

// The element is shown before its clip is started, since by default Visible is what switches the
// node on.
void UICache::AnimationPlayAndShow(bool play, bool isRewind) {
    SwitchVisible(play);
    if (play && (isRewind || !IsPlaying())) QueltExtension::ForcePlay(animation_, true);
}

// Pass a real float such as 0.5f: an int or double converts to bool and float equally well, so the
// call would be ambiguous.
void UICache::AnimationPlayAndShow(bool play, float time) {
    SwitchVisible(play);
    if (play) QueltExtension::ForcePlay(animation_, time);
}

bool UICache::AnimationAutoHide() {
    if (!sharedStatus_ || !IsVisibled()) return false;

    // Either an idle player or a normalized time of 1 or more counts as ended. With neither a
    // player nor a current state the sample is 0, and the element stays visible.
    const bool ended = (animation_ && !IsPlaying()) || GetAnimationSample() >= 1;
    if (ended) SetVisible(false);
    return ended;
}

float UICache::AnimationSampleInit() {
    const auto state = CurrentAnimState();
    if (!state || !animation_) return 0;

    // Speed 0 stops the clip from advancing by itself, while Play keeps it in the playing state
    // that AnimationSample requires. A second call before AnimationSampleClear returns this 0, so
    // keep the value from the first.
    const float oldSpeed = state->Speed();
    state->SetSpeed(0);
    animation_->Play();
    return oldSpeed;
}

float UICache::AnimationSampleInit(int index) {
    return SetCurrentAnimPair(index) ? AnimationSampleInit() : 0;
}

bool UICache::AnimationSample(float progress) {
    const auto state = CurrentAnimState();
    if (!state || !IsPlaying()) return false;

    // The time is set first, since Sample then applies the pose for it without waiting for the
    // player's own update.
    state->SetNormalizedTime(progress);
    animation_->Sample();
    return true;
}

float UICache::GetAnimationSample() {
    const auto state = CurrentAnimState();
    return state ? state->NormalizedTime() : 0;
}

// The current pair must be the one that AnimationSampleInit held, or the speed goes to another
// state. Stopping first leaves no running clip for the restored speed to move.
void UICache::AnimationSampleClear(float oldSpeed) {
    const auto state = CurrentAnimState();
    if (!state || !animation_) return;

    animation_->Stop();
    state->SetSpeed(oldSpeed);
}

// Being const, this reads currentAnimPair_ without collecting, so ANIM_S may lag behind the
// player's clips.
std::string UICache::ToString() const {
    return Engine::Format("{{STATUS:{0}, NAME:{1}, TRANS:{2}, GH:{3}, ANIM:{4}, ANIM_S:{5}}}",
                          TextOrNull(sharedStatus_), TextOrNull(GameObject()), TextOrNull(CachedRectTransform()),
                          TextOrNull(graphic_), DefaultClipText(animation_), TextOrNull(currentAnimPair_.state));
}

}  // namespace Ext::Quelt3D::UI

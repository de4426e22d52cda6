/*
 * Gathers the player's clips while building, looks up their states once, and swaps the player's
 * default clip when the look is applied.
 */
#include "toolkit/components/indexed/indexed_animation.h"

#include <utility>

#include "platform/runtime/format.h"

namespace Ext::Quelt3D {

void IndexedAnimation::WhenBuilt() {
    if (!anim) anim = GetNode().Get<Engine::ClipPlayer>();
    if (!anim || !clips.empty()) return;

    for (const auto& state : anim->States()) clips.push_back(state->GetClip());
}

void IndexedAnimation::Setup() {
    if (std::exchange(setup_, true) || !anim) return;

    // A missing clip still takes a place, so states_ and clips share the same indexes.
    for (const auto& clip : clips) states_.push_back(clip ? anim->State(clip->Name()) : nullptr);
}

const std::vector<Engine::Shared<Engine::ClipState>>& IndexedAnimation::States() {
    Setup();
    return states_;
}

void IndexedAnimation::OnApply() {
    const auto clip = SelectedClip();
    // Compares clips, not indexes: two entries with the same clip leave the player undisturbed.
    if (!anim || anim->DefaultClip() == clip) return;

    if (anim->DefaultClip()) anim->Stop();
    anim->SetDefaultClip(clip);
    if (clip) anim->Rewind();
}

std::string IndexedAnimation::ToString() const {
    return Engine::Format("{{{0}, anim:{1}, index:{2}, count:{3}}}", Component::ToString(), anim, index, Count());
}

}  // namespace Ext::Quelt3D

/*
 * Puts a clip player into a known pose and play state through fixed sequences of calls. The
 * stopping sequences switch automatic play off first, do any sampling while the player still
 * plays, and only then stop it. Those that disable the player do so last.
 */
#include "toolkit/engine/clip_helpers.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::ClipPlayer;
using Engine::Ref;

namespace {

void ShowFirstFrame(ClipPlayer& anim) {
    anim.Rewind();
    anim.Play();
    anim.Sample();
}

}  // namespace

// Playing comes before sampling, so that the pose shown is the default clip's and not that of one it replaces.
void ForcePlay(const Ref<ClipPlayer>& anim, bool rewind) {
    if (!anim) return;

    anim->SetEnabled(true);
    if (rewind) anim->Rewind();
    anim->Play();
    anim->Sample();
}

void ForcePlay(const Ref<ClipPlayer>& anim, float time) {
    if (!anim) return;

    anim->SetEnabled(true);
    anim->Play();
    anim->DefaultState()->SetTime(time);
    anim->Sample();
}

void ForceStop(const Ref<ClipPlayer>& anim, bool rewind) {
    if (!anim) return;

    anim->SetPlaysAutomatically(false);
    if (rewind) ShowFirstFrame(*anim);
    anim->Stop();
    anim->SetEnabled(false);
}

void ForceStopWithFF(const Ref<ClipPlayer>& anim, Engine::Shared<Engine::ClipState> state) {
    if (!anim) return;

    anim->SetPlaysAutomatically(false);
    // An empty state falls back to the default clip's. With neither, the player is still sampled,
    // stopped and disabled.
    if (!state) state = anim->DefaultState();
    if (state) {
        anim->Play(state->Name());
        state->SetNormalizedTime(1);
    }
    anim->Sample();
    anim->Stop();
    anim->SetEnabled(false);
}

void RewindAndSample(const Ref<ClipPlayer>& anim) {
    if (!anim) return;

    // Read before it is overwritten, so that the caller's setting survives the sequence.
    const bool playsAutomatically = anim->PlaysAutomatically();
    anim->SetPlaysAutomatically(false);
    ShowFirstFrame(*anim);
    anim->Stop();
    anim->SetPlaysAutomatically(playsAutomatically);
}

}  // namespace Ext::Quelt3D::QueltExtension

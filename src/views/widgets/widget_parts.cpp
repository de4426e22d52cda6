/*
 * Carries out the layout and clip steps that widgets share. FinishClip only decides whether the
 * clip may be ended, and leaves the work to EndClip.
 */
#include "views/widgets/widget_parts.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/layout/size_fitter.h"
#include "toolkit/layout/rect_box.h"

namespace Program::View::Common {

void FitToContent(const Ref<Engine::SizeFitter>& fitter) {
    if (!fitter) return;
    fitter->FitHorizontal();
    fitter->FitVertical();
}

void FitToContent(std::span<const Ref<Engine::SizeFitter>> fitters) {
    for (const Ref<Engine::SizeFitter>& fitter : fitters) FitToContent(fitter);
}

void Realign(const Ref<RectBox>& box) {
    if (box) box->UpdateAlignment();
}

void FinishClip(const Ref<Engine::ClipPlayer>& anim) {
    if (anim && anim->DefaultClip() && !anim->DefaultClip()->Loops()) EndClip(anim);
}

void EndClip(const Ref<Engine::ClipPlayer>& anim) {
    if (!anim || !anim->DefaultClip()) return;

    // The order matters: the clip plays so that its state counts, time 1 is its end, the sample
    // applies that pose, and only then does it stop.
    anim->Play();
    anim->DefaultState()->SetNormalizedTime(1);
    anim->Sample();
    anim->Stop();
}

}  // namespace Program::View::Common

#include "views/background/background_animator.h"

#include "platform/engine/graphics/image.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/layout/responsive.h"
#include "views/base/elements.h"

namespace Program::View {

Shared<Engine::Sprite> BackgroundAnimator::Sprite() const {
    const Ref<Engine::Image> first = Elements::At(images, 0);
    return first ? first->GetSprite() : nullptr;
}

void BackgroundAnimator::SetSprite(const Shared<Engine::Sprite>& sprite) {
    for (const auto& image : images) {
        if (image) image->SetSprite(sprite);
    }
    for (const auto& responsive : responsives) {
        if (responsive) responsive->UpdateResize();
    }
}

bool BackgroundAnimator::Animate() const {
    return anim->IsPlaying();
}

void BackgroundAnimator::SetAnimate(bool animate) {
    if (animate == anim->IsPlaying()) return;

    if (animate) {
        anim->Play();
    } else {
        anim->Stop();
    }
}

float BackgroundAnimator::Progress() const {
    return anim->NormalizedTime();
}

void BackgroundAnimator::SetProgress(float progress) {
    anim->SetNormalizedTime(progress);
    anim->Sample();
}

float BackgroundAnimator::Speed() const {
    return anim->Speed();
}

void BackgroundAnimator::SetSpeed(float speed) {
    anim->SetSpeed(speed);
}

}  // namespace Program::View

#include "views/background/background_animate_image.h"

#include "toolkit/sprites/sprites_component.h"
#include "views/background/background_animator.h"

namespace Program::View {

namespace {

using Background = BackgroundAnimateImage::Background;

bool IsNamed(Background bg) {
    return bg >= Background::Basic && bg <= Background::Benefits;
}

Ref<BackgroundAnimator> Animator() {
    const auto background = BackgroundAnimateImage::Instance();
    return background ? background->animator : nullptr;
}

}  // namespace

void BackgroundAnimateImage::SetBackground(Background bg) {
    if (bg == Background::Unknown) return;

    SetImageIndex(static_cast<int>(IsNamed(bg) ? bg : Background::Basic));
    Play(true);
}

Background BackgroundAnimateImage::GetBackground() {
    const auto selected = static_cast<Background>(GetImageIndex());
    const Shared<Engine::Sprite> sprite = GetSprite(GetImageIndex());
    return IsNamed(selected) && sprite && sprite == GetCurrentSprite() ? selected : Background::Unknown;
}

void BackgroundAnimateImage::SetImageIndex(int index) {
    if (!Instance()) return;

    Instance()->index_ = index;
    SetCurrentSprite(GetSprite(index));
}

int BackgroundAnimateImage::GetImageIndex() {
    return Instance() ? Instance()->index_ : -1;
}

void BackgroundAnimateImage::Play(bool value) {
    if (!Instance()) return;

    Instance()->SetActive(value);
    SetAnimate(true);
}

bool BackgroundAnimateImage::IsPlaying() {
    return Instance() && Instance()->IsActivated() && GetAnimate();
}

void BackgroundAnimateImage::SetCurrentSprite(Shared<Engine::Sprite> sprite) {
    if (Animator()) Animator()->SetSprite(sprite);
}

Shared<Engine::Sprite> BackgroundAnimateImage::GetCurrentSprite() {
    return Animator() ? Animator()->Sprite() : nullptr;
}

Shared<Engine::Sprite> BackgroundAnimateImage::GetSprite(int index) {
    return Instance() && Instance()->sprites ? Instance()->sprites->SpriteAt(index) : nullptr;
}

void BackgroundAnimateImage::SetAnimate(bool value) {
    if (Animator()) Animator()->SetAnimate(value);
}

bool BackgroundAnimateImage::GetAnimate() {
    return Animator() && Animator()->Animate();
}

void BackgroundAnimateImage::SetProgress(float value) {
    if (Animator()) Animator()->SetProgress(value);
}

float BackgroundAnimateImage::GetProgress() {
    return Animator() ? Animator()->Progress() : 0;
}

int BackgroundAnimateImage::Count() const {
    return sprites ? sprites->Count() : 0;
}

void BackgroundAnimateImage::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
}

}  // namespace Program::View

/*
 * Drives three separate effects: the looping screen animation, the miss flash with its danger
 * warning, and the floor's pose. The flash is a countdown in seconds that UpdateMissEffect turns
 * into alpha. The warning animates the same graphic, so the countdown gives way while it plays.
 */
#include "play/views/game_background.h"

#include "platform/engine/graphics/raw_image.h"
#include "platform/engine/scene/time.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/engine/ui_extension.h"

namespace Program::View::Content::Ingame::Play {

bool GameBackground::PlayScreenAnimation() const {
    return screen->IsPlaying();
}

void GameBackground::SetPlayScreenAnimation(bool play) {
    if (play) {
        screen->Play();
    } else {
        screen->Stop();
    }
}

void GameBackground::ResetScreenAnimation() {
    screen->RewindStop();
}

float GameBackground::ScreenAnimationSpeed() const {
    return screen->Speed();
}

void GameBackground::SetScreenAnimationSpeed(float speed) {
    if (speed != screen->Speed()) screen->SetSpeed(speed);
}

void GameBackground::SetMissEffect(float value) {
    Ext::Quelt3D::UI::UIExtension::SetAlpha(missEffect.Graphic(), missEffectAlphaMax * value);
}

void GameBackground::SetPlayMissEffect(bool play) {
    // The warning restarts from its beginning and the countdown is left alone.
    if (play && Danger()) {
        dangerAnim->RewindPlay();
    } else {
        // Switching off passes 0, which ends the countdown and clears the alpha at once.
        OnPlayMissEffect(play ? 1 : 0);
    }
}

void GameBackground::OnPlayMissEffect(float startAlpha) {
    // Length and strength shrink together, so the fade is equally steep from any start. With 0.5
    // seconds in full, a start at 0.5 leaves 0.25 seconds, and 0.25 / 0.5 is again 0.5.
    missEffectAnimSecRemain_ = missEffectAnimSec * startAlpha;
    SetMissEffect(startAlpha);
}

void GameBackground::UpdateMissEffect() {
    // In danger the countdown stands still, as writing the alpha here would fight the warning's
    // animation.
    if (!PlayMissEffect() || Danger()) return;

    // Stopping at exactly 0 makes PlayMissEffect false, so the last write is an alpha of 0.
    missEffectAnimSecRemain_ = std::max(0.0f, missEffectAnimSecRemain_ - Engine::Time::Delta());
    SetMissEffect(Engine::Clamp01(missEffectAnimSecRemain_ / missEffectAnimSec));
}

bool GameBackground::Danger() const {
    return dangerAnim->IsPlaying();
}

void GameBackground::SetDanger(bool danger) {
    if (danger) return dangerAnim->Play();

    dangerAnim->Stop();
    OnPlayMissEffect(missEffect.Graphic()->GetColor().a);
}

void GameBackground::UpdateFloorEffect(float value) {
    // Setting the time only chooses the point; sampling applies the pose there.
    floorFXAnim->SetNormalizedTime(value);
    floorFXAnim->Sample();
}

void GameBackground::SetFloorWideSideColor(Engine::Color color) {
    for (const auto& side : floorWideSides) {
        // The sides and the notch are optional, so empty references are passed over.
        if (side) side->SetColor(color);
    }
    if (floorNotchBottom) floorNotchBottom->SetColor(color);
}

}  // namespace Program::View::Content::Ingame::Play

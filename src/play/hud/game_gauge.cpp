/*
 * Glides a gauge's fill to a target and runs its sprite frames. PlayValue starts fillFactor,
 * EachFrame shows its current value while it runs, and SetFillAmount jumps without a glide. Values
 * reach the gauge through FillGauge, whose two virtual steps let a subclass spread them over more
 * gauges.
 */
#include "play/hud/game_gauge.h"

#include "toolkit/animation/normalized_action.h"
#include "toolkit/sprites/sprite_animated_gauge.h"

namespace Program::View::Content::Ingame::Play::Unit {
namespace {

constexpr int RISING = 0;
constexpr int FALLING = 1;

}  // namespace

float GameGauge::FillAmount() const {
    return fillFactor->Value();
}

void GameGauge::SetFillAmount(float value) {
    fillFactor->SetValue(value);
    isDone_ = true;
    FillGauge(value, true);
}

void GameGauge::PlayValue(float target) {
    fillFactor->Play(target > FillAmount() ? RISING : FALLING, target);
    isDone_ = false;
}

void GameGauge::FillGauge(float value, bool force) {
    if (force || CheckForFill(value)) OnFillGauge(value);
}

void GameGauge::Optimize() {
    SetNormalizedAnimIndex(0);
    fillFactor->SetValue(gauge->FillAmount());
}

bool GameGauge::CheckForFill(float value) const {
    // A value of 1.2 counts as 1, so a gauge that is already full is not filled again.
    return Engine::Clamp01(value) != gauge->FillAmount();
}

void GameGauge::OnFillGauge(float value) {
    gauge->SetFillAmount(value);
}

bool GameGauge::OnIsPlaying() const {
    return gauge->IsPlaying();
}

float GameGauge::OnGetNormalizedTime() const {
    return gauge->NormalizedTime();
}

void GameGauge::PlayFrames(const GaugeRef& frames, bool play) {
    if (play) {
        frames->Play(frames->AnimationStart());
    } else {
        frames->Stop();
    }
}

void GameGauge::SeekFrames(const GaugeRef& frames, float normalizedTime) {
    frames->SetPausedIndex(-1);
    frames->SetNormalizedTime(normalizedTime);
}

void GameGauge::EachFrame() {
    if (fillFactor->IsPlaying()) {
        FillGauge(fillFactor->CurrentValue(), false);
    } else if (!isDone_) {
        // The glide may end between two frames, short of the target in what was last shown. The
        // target is therefore shown once more, and isDone_ keeps that from repeating.
        isDone_ = true;
        FillGauge(FillAmount(), false);
    }
}

}  // namespace Program::View::Content::Ingame::Play::Unit

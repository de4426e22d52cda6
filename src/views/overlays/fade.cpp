#include "views/overlays/fade.h"

#include <utility>

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/scene/time.h"
#include "views/overlays/screen_lock.h"

namespace Program::View {

void Fade::Out(Engine::Color color, float timeLength, Action callback) {
    const Ref<Fade> fade = Instance();
    if (!fade) return;

    fade->fill->SetColor(color);
    fade->Begin(State::FadeOut, timeLength, std::move(callback));
}

void Fade::In(float timeLength, Action callback) {
    if (IsActive()) {
        Instance()->Begin(State::FadeIn, timeLength, std::move(callback));
    } else {
        callback();
    }
}

void Fade::Close() {
    if (!IsActive()) return;

    Instance()->callback_ = nullptr;
    Instance()->state_ = State::None;
    SetIsActive(false);
}

bool Fade::IsActive() {
    return Instance() && Instance()->GetNode().IsActive();
}

void Fade::SetIsActive(bool active) {
    if (!Instance() || IsActive() == active) return;

    Instance()->GetNode().SetActive(active);
    ScreenLockChannel::Notify(SCREEN_LOCK, active);
}

Fade::State Fade::GetState() {
    return Instance() ? Instance()->state_ : State::None;
}

Engine::Color Fade::Color() {
    return Instance() ? Instance()->fill->GetColor() : Engine::Color::Black();
}

float Fade::TimeStart() {
    return Instance() ? Instance()->timeStart_ : 0;
}

float Fade::TimeLength() {
    return Instance() ? Instance()->timeLength_ : 0;
}

Action Fade::Callback() {
    return Instance() ? Instance()->callback_ : Action();
}

void Fade::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
}

void Fade::EachFrame() {
    Advance();
}

void Fade::Begin(State state, float timeLength, Action callback) {
    state_ = state;
    timeStart_ = Engine::Time::RealNow();
    timeLength_ = timeLength;
    callback_ = std::move(callback);

    SetIsActive(true);
    Advance();
}

void Fade::Advance() {
    if (state_ == State::None) return;

    const float t = timeLength_ > 0 ? Engine::Clamp01((Engine::Time::RealNow() - timeStart_) / timeLength_) : 1;
    fill->SetColor(fill->GetColor().WithAlpha(state_ == State::FadeOut ? t : 1 - t));
    if (t < 1) return;

    const State ended = std::exchange(state_, State::None);
    const Action callback = std::exchange(callback_, nullptr);
    if (ended == State::FadeIn) SetIsActive(false);
    callback();
}

}  // namespace Program::View

#include "views/overlays/loading_indicator.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene/time.h"
#include "toolkit/engine/clip_helpers.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "views/overlays/screen_lock.h"

namespace Program::View {

using Ext::Quelt3D::QueltExtension::ForcePlay;

namespace {

constexpr int INTRO = 0;
constexpr int OUTRO = 1;

}  // namespace

void LoadingIndicator::On(IsDoneCallback callback, float delay) {
    if (!callback) throw Engine::ArgumentError("LOADING_INDICATOR:ON:EXCEPT:BAD_CALLBACK");
    if (!Instance()) return;

    Instance()->list_.push_back(MakeShared<IsDoneCallback>(std::move(callback)));
    Instance()->Request(true, delay);
}

void LoadingIndicator::Close(bool immediate) {
    if (!Instance()) return;

    Instance()->list_.clear();
    if (immediate) Instance()->Request(false, 0);
}

bool LoadingIndicator::IsActive() {
    return Instance() && Instance()->activate_;
}

Action LoadingIndicator::IntroDone() {
    return Instance() ? Instance()->introDone_ : Action();
}

void LoadingIndicator::SetIntroDone(Action callback) {
    if (Instance()) Instance()->introDone_ = std::move(callback);
}

Action LoadingIndicator::OutroDone() {
    return Instance() ? Instance()->outroDone_ : Action();
}

void LoadingIndicator::SetOutroDone(Action callback) {
    if (Instance()) Instance()->outroDone_ = std::move(callback);
}

void LoadingIndicator::WhenCreated() {
    BaseView::WhenCreated();
    RegisterInstance();
}

void LoadingIndicator::EachFrame() {
    if (activate_ && CheckDone()) Request(false, 0);
}

void LoadingIndicator::LateEachFrame() {
    if (!inOutAction_ || introOutro.Animation()->IsPlaying()) return;

    inOutAction_ = false;
    (activate_ ? introDone_ : outroDone_)();

    // The callback may have queued more work.
    if (!activate_ && !inOutAction_) GetNode().SetActive(false);
}

Engine::Routine LoadingIndicator::ShowAfterDelay(Ref<LoadingIndicator> indicator, int generation) {
    float lastStep = Engine::Time::RealNow();
    while (true) {
        co_yield Engine::NextFrame{};

        // After a switch, any pending delay is a later routine's.
        if (!indicator || indicator->generation_ != generation) co_return;
        if (indicator->CheckDone()) {
            indicator->waitForDelay_ = 0;
            co_return;
        }

        const float now = Engine::Time::RealNow();
        indicator->waitForDelay_ = std::max(0.0f, indicator->waitForDelay_ - (now - std::exchange(lastStep, now)));
        if (indicator->waitForDelay_ == 0) {
            indicator->Request(true, 0);
            co_return;
        }
    }
}

void LoadingIndicator::Request(bool value, float delay) {
    if (activate_ == value) return;

    if (!value || delay <= 0) {
        Switch(value);
    } else if (waitForDelay_ > 0) {
        waitForDelay_ = std::min(waitForDelay_, delay);
    } else {
        waitForDelay_ = delay;
        Ext::Quelt3D::CoroutineTaskManager::AddTask(ShowAfterDelay(this, generation_));
    }
}

void LoadingIndicator::Switch(bool value) {
    ++generation_;
    waitForDelay_ = 0;
    activate_ = value;
    ScreenLockChannel::Notify(SCREEN_LOCK, value);

    const bool animated = introOutro && introOutro.Animation();
    inOutAction_ = animated;
    if (value || !animated) GetNode().SetActive(value);
    if (value) ForcePlay(objectAnim);
    if (animated) PlayIntroOrOutro(value);
}

void LoadingIndicator::PlayIntroOrOutro(bool intro) {
    const Ref<Engine::ClipPlayer> player = introOutro.Animation();
    const bool interrupts = player->IsPlaying();
    const float mirrored = interrupts ? 1 - introOutro.GetAnimationSample() : 0;

    introOutro.SetCurrentAnimPair(intro ? INTRO : OUTRO);
    ForcePlay(player);
    if (mirrored > 0) introOutro.AnimationSample(mirrored);

    // Last, since it may switch the indicator again.
    if (interrupts) (intro ? outroDone_ : introDone_)();
}

bool LoadingIndicator::CheckDone() {
    walked_ = list_;
    for (const Shared<IsDoneCallback>& isDone : walked_) {
        if ((*isDone)()) std::erase(list_, isDone);
    }
    walked_.clear();
    return list_.empty();
}

}  // namespace Program::View

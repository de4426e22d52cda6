#include "views/overlays/wait.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene/time.h"
#include "platform/engine/text/text.h"
#include "views/overlays/screen_lock.h"

namespace Program::View {

Wait::Handle::Handle(float timeLength, bool locked, bool useProgress, OnProgressCallback callback)
    : timeStart_(Engine::Time::RealNow()),
      timeLength_(timeLength),
      locked_(locked),
      useProgress_(useProgress),
      callback_(std::move(callback)) {}

void Wait::Handle::Complete() {
    progress_ = 1;
    callback_(*this);
}

Shared<Wait::Handle> Wait::Active(float timeLength, bool locked, OnProgressCallback callback) {
    return Start(timeLength, locked, false, std::move(callback));
}

Shared<Wait::Handle> Wait::ActiveWithProgress(float timeLength, bool locked, OnProgressCallback callback) {
    return Start(timeLength, locked, true, std::move(callback));
}

bool Wait::Stop(Shared<Handle> handle, bool isCompleted, bool immediate) {
    const Ref<Wait> wait = Instance();
    if (!wait || !wait->Remove(handle)) return false;

    if (immediate && wait->list_.empty()) SetIsActive(false);
    if (isCompleted) handle->Complete();
    return true;
}

void Wait::StopAll(bool isComplete, bool immediate) {
    const Ref<Wait> wait = Instance();
    if (!wait) return;

    const std::vector<Shared<Handle>> stopped = std::exchange(wait->list_, {});
    wait->ClearLock();
    if (immediate) SetIsActive(false);
    if (!isComplete) return;

    for (const Shared<Handle>& handle : stopped) handle->Complete();
}

bool Wait::IsActive() {
    return Instance() && Instance()->GetNode().IsActive();
}

void Wait::SetIsActive(bool active) {
    if (Instance()) Instance()->GetNode().SetActive(active);
}

void Wait::WhenCreated() {
    RegisterInstance();
}

void Wait::EachFrame() {
    walked_ = list_;
    for (const Shared<Handle>& handle : walked_) {
        if (std::ranges::find(list_, handle) != list_.end()) Advance(handle);
    }
    walked_.clear();

    if (list_.empty()) GetNode().SetActive(false);
}

Shared<Wait::Handle> Wait::Start(float timeLength, bool locked, bool useProgress, OnProgressCallback callback) {
    const Ref<Wait> wait = Instance();
    if (!wait) return nullptr;

    const auto handle = MakeShared<Handle>(timeLength, locked, useProgress, std::move(callback));
    wait->list_.push_back(handle);
    if (locked) wait->TakeLock();
    SetIsActive(true);
    return handle;
}

void Wait::Advance(const Shared<Handle>& handle) {
    const float elapsed = Engine::Time::RealNow() - handle->TimeStart();
    handle->SetProgress(handle->TimeLength() > 0 ? Engine::Clamp01(elapsed / handle->TimeLength()) : 1);

    if (handle->Progress() >= 1) {
        Remove(handle);
        handle->Complete();
    } else if (handle->UseProgress()) {
        handle->Callback()(*handle);
    }
}

bool Wait::Remove(const Shared<Handle>& handle) {
    if (std::erase(list_, handle) == 0) return false;

    if (handle->Locked() && --lockCount_ <= 0) ClearLock();
    return true;
}

void Wait::TakeLock() {
    ++lockCount_;
    if (lockObject->IsEnabled()) return;

    lockObject->SetEnabled(true);
    ScreenLockChannel::Notify(SCREEN_LOCK, true);
}

void Wait::ClearLock() {
    lockCount_ = 0;
    lockObject->SetEnabled(false);
    ScreenLockChannel::Notify(SCREEN_LOCK, false);
}

}  // namespace Program::View

#include "foundation/async/abstract_async_handler.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/class_name.h"
#include "platform/runtime/error.h"

namespace Ext::Async {

void AbstractAsyncHandler::Start(Engine::Shared<Input> input, ResultCallback resultCallback,
                                 ProgressCallback updateProgressCallback) {
    if (isStarted_) {
        throw Engine::StateError("ABS_ASYNC_HANDLER_DUPLICATED_START_EXCEPT:" + Engine::ClassName(typeid(*this)));
    }

    isStarted_ = true;
    resultCallback_ = std::move(resultCallback);
    updateProgressCallback_ = std::move(updateProgressCallback);
    input_ = std::move(input);

    const auto keepAlive = weak_from_this().lock();
    output_ = OnCreateOutput();
    OnStart();
}

void AbstractAsyncHandler::Cancel() {
    if (isDone_) return;

    isCanceled_ = true;
    if (input_ && !CancellableSignal::IsCancelled(input_->signal)) CancellableSignal::Cancel(input_->signal);
}

void AbstractAsyncHandler::Done() {
    if (isDone_) {
        throw Engine::StateError("ABS_ASYNC_HANDLER_DUPLICATED_DONE_EXCEPT:" + Engine::ClassName(typeid(*this)));
    }

    const auto keepAlive = weak_from_this().lock();
    isDone_ = true;
    SetProgress(1);
    Update();
    ReportResult(true);
    Clear();
}

void AbstractAsyncHandler::OnCancelDone() {
    const auto keepAlive = weak_from_this().lock();
    isDone_ = true;
    ReportResult(false);
    Destroy();
}

void AbstractAsyncHandler::Update() {
    if (std::exchange(isModifyProgress_, false)) updateProgressCallback_(progress_);
}

void AbstractAsyncHandler::SetProgress(float value) {
    const float next = Clamp01(std::max(progress_, value));
    if (next == progress_) return;

    progress_ = next;
    isModifyProgress_ = true;
}

void AbstractAsyncHandler::SetSubProgressRange(float next) {
    subProgressMin_ = progress_;
    subProgressRange_ = Clamp01(std::max(progress_, next)) - subProgressMin_;
}

void AbstractAsyncHandler::SetSubProgress(float t) {
    SetProgress(subProgressMin_ + subProgressRange_ * t);
}

float AbstractAsyncHandler::GetSubProgress() const {
    const float covered = progress_ - subProgressMin_;
    return subProgressRange_ > 0 && covered > 0 ? covered / subProgressRange_ : 0;
}

float AbstractAsyncHandler::Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

void AbstractAsyncHandler::ReportResult(bool succeeded) {
    const ResultCallback report = std::exchange(resultCallback_, nullptr);
    report(succeeded);
}

void AbstractAsyncHandler::Destroy() {
    if (!isDone_ || isDestroyed_) return;

    isDestroyed_ = true;
    OnDestroy();
    Clear();
}

void AbstractAsyncHandler::Clear() {
    input_ = nullptr;
    resultCallback_ = nullptr;
    updateProgressCallback_ = nullptr;
}

}  // namespace Ext::Async

#pragma once

#include <memory>

#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Ext::Async {

/// The base of a staged job: started once, it moves its progress from 0 to 1 and ends once, done or cancelled.
///
/// A job that is held by a `Shared` stays alive through its own callbacks, even when they drop the last reference.
class AbstractAsyncHandler : public std::enable_shared_from_this<AbstractAsyncHandler> {
public:
    struct Input {
        virtual ~Input() = default;

        Engine::Shared<CancellableSignal> signal;  ///< Without one, the job cannot be cancelled through its input.
    };

    struct Output {
        virtual ~Output() = default;
    };

    using ResultCallback = Engine::Delegate<void(bool succeeded)>;
    using ProgressCallback = Engine::Delegate<void(float progress)>;

    AbstractAsyncHandler() = default;
    AbstractAsyncHandler(const AbstractAsyncHandler&) = delete;
    AbstractAsyncHandler& operator=(const AbstractAsyncHandler&) = delete;
    virtual ~AbstractAsyncHandler() = default;

    /// Throws when the job has been started before.
    void Start(Engine::Shared<Input> input, ResultCallback resultCallback = nullptr,
               ProgressCallback updateProgressCallback = nullptr);

    /// Asks the job to stop. It sees its signal at the next step and then ends through `OnCancelDone`.
    void Cancel();

    bool IsStarted() const { return isStarted_; }
    bool IsDone() const { return isDone_; }
    bool IsCanceled() const { return isCanceled_; }
    bool IsDestroyed() const { return isDestroyed_; }

    float Progress() const { return progress_; }
    bool IsModifyProgress() const { return isModifyProgress_; }

    /// Null once the job has ended.
    const Engine::Shared<Input>& In() const { return input_; }

    /// Stays after the job has ended; after a success, what it holds belongs to the reader.
    const Engine::Shared<Output>& Out() const { return output_; }

    static float Clamp01(float value);

    /// Not clamped.
    static float Lerp(float from, float to, float t) { return from + (to - from) * t; }

protected:
    virtual Engine::Shared<Output> OnCreateOutput() = 0;
    virtual void OnStart() = 0;

    /// Cleans up after a cancellation. A successful job never gets here.
    virtual void OnDestroy() {}

    /// Ends the job successfully, with a last report of 1. Throws when it has ended already.
    void Done();

    /// Ends the job as cancelled, leaving the progress where it is.
    void OnCancelDone();

    /// Reports the progress if it has changed since the last report. Call once per step.
    void Update();

    /// The progress never goes down and never passes 1.
    void SetProgress(float value);

    /// Gives the coming stage the slice from the current progress to `next`.
    void SetSubProgressRange(float next);

    /// Sets the progress from the stage's own fraction `t`.
    void SetSubProgress(float t);

    /// The stage's own fraction, which exceeds 1 once the progress has left the slice.
    float GetSubProgress() const;

private:
    void ReportResult(bool succeeded);
    void Destroy();
    void Clear();

    bool isStarted_ = false;
    bool isDone_ = false;
    bool isCanceled_ = false;
    bool isDestroyed_ = false;

    Engine::Shared<Input> input_;
    Engine::Shared<Output> output_;
    ResultCallback resultCallback_;
    ProgressCallback updateProgressCallback_;

    float progress_ = 0;
    bool isModifyProgress_ = false;
    float subProgressMin_ = 0;
    float subProgressRange_ = 0;
};

}  // namespace Ext::Async

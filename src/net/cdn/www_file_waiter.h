#pragma once

#include <list>
#include <memory>

#include "foundation/async/cancellable_signal.h"
#include "net/cdn/www_file.h"
#include "platform/engine/scene/task.h"

namespace Ext::Quelt3D::Cdn {

/// Waits for a set of loads, whether they succeed or fail, and reports their combined progress. Make it with
/// MakeShared: while it runs it keeps itself alive.
class WWWFileWaiter : public std::enable_shared_from_this<WWWFileWaiter> {
public:
    using OnDoneCallback = Engine::Delegate<void(WWWFileWaiter&)>;
    using OnProgressCallback = Engine::Delegate<void(float)>;
    using Handles = std::list<Engine::Shared<WWWFile::Handle>>;

    /// Also while it runs.
    void Add(Engine::Shared<WWWFile::Handle> handle);

    /// Starts the loads that wait for their start. The task is empty when it runs already or has nothing to wait for.
    /// A cancelled signal ends it silently.
    Engine::Task Start(Engine::Shared<Async::CancellableSignal> signal = nullptr);
    /// Cancels the unfinished loads, and clears.
    void Cancel();
    void Clear();

    bool IsDone() const { return count_ == doneCount_; }
    int Count() const { return count_; }
    int DoneCount() const { return doneCount_; }
    bool IsUpdating() const { return updating_; }
    float Progress() const { return progress_; }
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    /// The unfinished loads.
    const Handles& Waits() const { return waitList_; }

    const OnDoneCallback& OnComplete() const { return onComplete_; }
    void SetOnComplete(OnDoneCallback callback) { onComplete_ = std::move(callback); }
    const OnProgressCallback& OnProgress() const { return onProgress_; }
    void SetOnProgress(OnProgressCallback callback) { onProgress_ = std::move(callback); }

private:
    static Engine::Routine Run(Engine::Shared<WWWFileWaiter> self, Engine::Shared<Async::CancellableSignal> signal);
    void StartWaitingLoads();
    void Poll();

    OnDoneCallback onComplete_;
    OnProgressCallback onProgress_;
    Handles waitList_;
    int count_ = 0;
    int doneCount_ = 0;
    int runs_ = 0;  ///< Tells a routine that a later one has taken over.
    bool updating_ = false;
    bool paused_ = false;
    float progress_ = 1;
};

}  // namespace Ext::Quelt3D::Cdn

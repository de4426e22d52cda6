#pragma once

#include <exception>
#include <string>

#include "foundation/async/cancellable_signal.h"
#include "net/cdn/www_file_waiter.h"
#include "platform/runtime/routine.h"

namespace Program::Model::Service::Pipeline {

/// Why a step failed: a text for the player's popup, and a longer one for the log.
struct Failure {
    std::string log, detail;
    bool diskFull = false;  ///< A file could not be stored for want of room.

    /// The first failure of a load that did not succeed.
    static Failure Of(const Ext::Quelt3D::Cdn::WWWFile::Data& load);
    /// The error's type name and its message.
    static Failure Of(const std::exception_ptr& error);
};

/// What a step knows of the run that it is part of.
struct StepContext {
    Engine::Shared<Ext::Async::CancellableSignal> signal;
    /// 0..1 of this step.
    Engine::Delegate<void(float)> onProgress;
    /// Must cancel the signal.
    Engine::Delegate<void(const Failure&)> onFailure;

    bool IsCancelled() const { return Ext::Async::CancellableSignal::IsCancelled(signal); }

    // Both are ignored once the run is over, so a late callback cannot disturb the next one.
    void Report(float progress) const;
    void Fail(const Failure& failure) const;
};

/// Starts the waiter, and waits until it is done or the signal is cancelled, which cancels the unfinished loads.
Engine::Routine AwaitLoads(Engine::Shared<Ext::Quelt3D::Cdn::WWWFileWaiter> waiter,
                           Engine::Shared<Ext::Async::CancellableSignal> signal);

/// Removes a downloaded file that turned out unreadable from disk and memory, so that the next run fetches it anew.
void Discard(const Ext::Quelt3D::Cdn::WWWFile::Path& path);

}  // namespace Program::Model::Service::Pipeline

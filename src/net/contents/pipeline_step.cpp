/*
 * Holds what the pipeline's steps have in common: turning failed loads and exceptions into a
 * Failure, reporting to the run while it is alive, waiting for a group of loads, and dropping bad
 * files.
 */
#include "net/contents/pipeline_step.h"

#include <algorithm>

#include "net/cdn/www_exception.h"
#include "net/cdn/www_handle.h"
#include "platform/runtime/class_name.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;
using Ext::Async::CancellableSignal;

namespace Program::Model::Service::Pipeline {

Failure Failure::Of(const WWWFile::Data& load) {
    // A load that did not succeed but holds no exception was cancelled.
    if (!load.Excepted()) return {"Cancelled", "Cancelled, AT:" + load.GetPath()->NetworkUri()};
    const bool diskFull = std::ranges::any_of(load.Excepts(), [](const auto& except) {
        return dynamic_cast<const WWWFile::DiskFullException*>(except.get()) != nullptr;
    });
    return {load.ToExceptStringAtFirst(false), load.ToExceptStringAtFirst(true), diskFull};
}

Failure Failure::Of(const std::exception_ptr& error) {
    // Rethrowing is the way to get at the exception's type and message. The pointer must not be
    // null, and a thrown value not derived from std::exception passes through to the caller.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return {ClassName(typeid(caught)), caught.what()};
    }
}

void StepContext::Report(float progress) const {
    if (!IsCancelled()) onProgress(progress);
}

void StepContext::Fail(const Failure& failure) const {
    if (!IsCancelled()) onFailure(failure);
}

Routine AwaitLoads(Shared<WWWFileWaiter> waiter, Shared<CancellableSignal> signal) {
    // If the signal is already cancelled, the waiter is never started and goes straight to Cancel
    // below.
    if (!CancellableSignal::IsCancelled(signal)) waiter->Start(signal);
    while (!waiter->IsDone() && !CancellableSignal::IsCancelled(signal)) co_yield NextFrame{};

    if (!waiter->IsDone()) waiter->Cancel();
}

void Discard(const WWWFile::Path& path) {
    WWWFile::RemoveFile(path.Filename());
    WWWFile::RemoveRamCache(path.NetworkUri());
}

}  // namespace Program::Model::Service::Pipeline

/*
 * Runs one transform on a thread of its own and publishes the progress, the result and the
 * exception through a block that the handle and the thread share. The worker fills in the outcome
 * first and sets the progress to 1 last, and readers touch the outcome only after they have seen
 * that 1. Cancelling takes effect between steps.
 */
#include "core/cipher/cipher_job.h"

#include <atomic>

#include "platform/runtime/log.h"

using namespace Engine;
using Ext::Async::CancellableSignal;

namespace Program::Core {

struct CipherJob::AsyncInternalData {
    Shared<CancellableSignal> signal;
    std::atomic<float> progress = 0;

    // The worker's alone until the progress is 1.
    std::optional<std::string> result;
    std::exception_ptr except;

    void Run(const AsyncArgument& argument) {
        try {
            result = Work(argument);
        } catch (const std::exception&) {
            except = std::current_exception();
        }

        const bool finished = result || except;
        // Must come after the writes above, because from here on other threads may read them.
        progress = 1;
        if (finished && !CancellableSignal::IsCancelled(signal) && argument.callback) {
            Log::Guard([&] { argument.callback(result, except); });
        }
    }

    /// Nothing when the job is cancelled on the way.
    std::optional<std::string> Work(const AsyncArgument& argument) {
        for (float mark : argument.progressBefore) {
            if (!Pass(mark)) return std::nullopt;
        }

        const Bytes bytes = argument.transform(argument.dataBin);
        // A running transform is not interrupted; a cancel that arrives during it is noticed here
        // and its bytes are dropped.
        if (!Pass(0.6f) || !Pass(0.8f)) return std::nullopt;
        return argument.toText(bytes);
    }

    bool Pass(float mark) {
        progress = mark;
        return !CancellableSignal::IsCancelled(signal);
    }
};

CipherJob::CipherJob(Shared<CancellableSignal> signal, AsyncArgument argument) : ai_(MakeShared<AsyncInternalData>()) {
    ai_->signal = std::move(signal);
    // The thread captures the shared block and not the handle, so it can go on after the handle is
    // gone.
    thread_ = std::thread([ai = ai_, argument = std::move(argument)] { ai->Run(argument); });
}

CipherJob::~CipherJob() {
    // Destroying a std::thread that is still joinable would terminate the program.
    if (thread_.joinable()) thread_.detach();
}

const Shared<CancellableSignal>& CipherJob::Signal() const {
    return ai_->signal;
}

float CipherJob::Progress() const {
    return ai_->progress;
}

std::optional<std::string> CipherJob::Result() const {
    return Progress() == 1 ? ai_->result : std::nullopt;
}

std::exception_ptr CipherJob::Except() const {
    return Progress() == 1 ? ai_->except : nullptr;
}

}  // namespace Program::Core

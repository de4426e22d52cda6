#pragma once

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/bytes.h"
#include "platform/runtime/shared.h"

namespace Program::Core {

/// The handle of one message that a worker thread enciphers or deciphers. Dropping it does not stop the job.
class CipherJob {
public:
    /// Runs on the worker thread, with a result or an exception; never once the job is cancelled.
    using Callback = std::function<void(const std::optional<std::string>& result, const std::exception_ptr& except)>;
    using Transform = std::function<Engine::Bytes(Engine::ByteSpan)>;

    struct AsyncArgument {
        Engine::Bytes dataBin;
        Transform transform;
        std::array<float, 3> progressBefore;  ///< The marks that the job passes before it transforms.
        std::string (*toText)(Engine::ByteSpan);
        Callback callback;
    };

    /// Starts the thread.
    CipherJob(Engine::Shared<Ext::Async::CancellableSignal> signal, AsyncArgument argument);
    ~CipherJob();

    const Engine::Shared<Ext::Async::CancellableSignal>& Signal() const;
    /// Joining it waits for the callback too.
    std::thread& Thread() { return thread_; }

    /// 1 marks the end, however it came. Result and Except are empty until then.
    float Progress() const;
    std::optional<std::string> Result() const;
    std::exception_ptr Except() const;

private:
    struct AsyncInternalData;

    Engine::Shared<AsyncInternalData> ai_;
    std::thread thread_;
};

}  // namespace Program::Core

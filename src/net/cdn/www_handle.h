#pragma once

#include <memory>
#include <string>

#include "foundation/containers/pool_dictionary_auto_obj.h"
#include "net/cdn/www_data.h"
#include "platform/runtime/routine.h"

namespace Ext::Quelt3D::Cdn {

/// One caller's reference to a load; `Value()` is the load's Data:
///
///     if (handle->Valid() && handle->Value()->Succeed()) Show(handle->Value()->Texture());
///
/// The entry stays in the memory cache at least as long as a handle does.
class WWWFile::Handle final : public Collection::PoolDictionaryAutoObj<std::string, Engine::Shared<Data>>,
                              public std::enable_shared_from_this<Handle> {
public:
    using PoolDictionaryAutoObj::PoolDictionaryAutoObj;
    ~Handle() override;

    /// False once it is cancelled or disposed, or its entry is shut down or dropped from the cache.
    bool Valid() const override;
    bool CanRecycle() const override { return !Value()->Shutdown(); }
    bool HasOption(uint32_t anyOf) const { return Value() && Value()->HasOption(anyOf); }

    const OnResultCallback& Callback() const { return callback_; }
    void SetCallback(OnResultCallback callback) { callback_ = std::move(callback); }

    /// Queues a load that was made with OPTION_WAIT_FOR_START. False when it was not waiting.
    bool Start();
    /// While the load runs: calls back at once, and stops the load unless another handle shares it.
    void Cancel();

    bool IsWaitForStart() const { return waitForStart_; }
    /// Whether it shares another handle's load, and has not yet heard of its end.
    bool IsWaitForAnother() const { return waitForAnother_; }

    // For the loader.

    void SetComplete(Object raw, std::string effectiveUri);
    void SetFailed();
    /// Aborts `request`, if there is one, and records the failure.
    void PutExcept(const Engine::Shared<WWWException>& except, Engine::WebRequest* request, std::string at);

    /// A load that only stores its file has failed when a write has.
    bool IsWriteError() const { return setWriteError_; }
    void SetWriteError() { setWriteError_ = true; }
    void ClearWriteError() { setWriteError_ = false; }

    /// Makes the routine that the queue runs next for this handle; null when there is nothing left to do.
    using Algorithm = Engine::Routine (*)(Engine::Shared<Handle>);
    Algorithm TaskAlgorithm() const { return taskAlgorithm_; }
    void SetTaskAlgorithm(Algorithm algorithm) { taskAlgorithm_ = algorithm; }
    void ClearTaskAlgorithm() { taskAlgorithm_ = nullptr; }

private:
    friend class WWWFile;

    void CallBack();

    OnResultCallback callback_;
    Algorithm taskAlgorithm_ = nullptr;
    ORDER waitForStartOrder_ = ORDER::Default;
    bool markAsCancelled_ = false;
    bool waitForAnother_ = false;
    bool waitForStart_ = false;
    bool setWriteError_ = false;
};

}  // namespace Ext::Quelt3D::Cdn

#pragma once

#include <any>
#include <string>

#include "net/download/result.h"
#include "platform/runtime/delegate.h"

namespace ZARN::Multiplexer {

class Task;

/// One address to download, into a file, into memory, or both. It waits from its creation until it is completed,
/// cancelled or detached.
class Target {
public:
    using Callback = Engine::Delegate<void(Target&)>;

    explicit Target(std::string uri) : uri_(std::move(uri)) {}

    const std::string& Uri() const { return uri_; }
    bool IsUnavailable() const { return uri_.empty(); }
    /// Null while detached.
    Task* GetTask() const { return task_; }
    /// -1 until a task has taken it.
    int TargetIndex() const { return targetIndex_; }

    const std::string& Filename() const { return filename_; }
    void SetFilename(std::string filename) { filename_ = std::move(filename); }
    bool UseFile() const { return !filename_.empty(); }
    bool UseInMemory() const { return useStream_; }
    void SetInMemory(bool use) { useStream_ = use; }

    std::any& UserData() { return userData_; }
    void SetUserData(std::any data) { userData_ = std::move(data); }
    /// Called once, on the main thread, when the target completes or is cancelled.
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

    const Result& GetResult() const { return result_; }
    void SetResult(Result result) { result_ = std::move(result); }
    bool IsWait() const { return wait_; }

    void Initiate(Task* task, int index) {
        task_ = task;
        targetIndex_ = index;
    }

    void Complete() {
        wait_ = false;
        callback_(*this);
    }

    void Cancel() {
        result_ = Result(::zarn::RESULT_CANCELLED);
        Complete();
    }

    /// Detaches it from its task.
    void Dispose() {
        task_ = nullptr;
        wait_ = false;
    }

private:
    const std::string uri_;
    Task* task_ = nullptr;
    int targetIndex_ = -1;
    std::string filename_;
    bool useStream_ = false;
    std::any userData_;
    Callback callback_;
    Result result_;
    bool wait_ = true;
};

}  // namespace ZARN::Multiplexer

#pragma once

#include <algorithm>
#include <any>
#include <exception>

#include "net/contents/asset.h"

namespace Program::Model::Service {

/// How a step of the pipeline hands work to a content manager, and hears how it goes.
struct Asset::SubTaskHandle {
    Engine::Shared<Ext::Async::CancellableSignal> signal;
    std::any inData;
    std::any exData;  ///< The sub-task's own.
    bool isDone = false;
    float progress = 0;
    std::exception_ptr except;

    bool IsError() const { return except != nullptr; }
    bool IsCancelled() const { return Ext::Async::CancellableSignal::IsCancelled(signal); }

    void Clear() {
        except = nullptr;
        isDone = false;
        progress = 0;
    }

    void Complete() {
        isDone = true;
        progress = 1;
    }

    /// Never falls.
    void SetProgress(float value) { progress = std::max(progress, value); }

    void SetFailed(std::exception_ptr error) {
        except = std::move(error);
        isDone = true;
    }

    void SkipError() {
        except = nullptr;
        if (progress < 1) isDone = false;
    }
};

}  // namespace Program::Model::Service

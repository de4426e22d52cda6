#pragma once

#include <mutex>
#include <thread>

#include "native/common/log_file.h"
#include "native/common/package.h"
#include "native/vrinaudio/session.h"
#include "native/vrinaudio/vrinaudio.h"

namespace Vrin::Mixing {

/// Everything behind the vrin_ functions.
struct Library {
    std::recursive_mutex mutex;
    std::unique_ptr<Session> session;
    bool manualOutput = false;
    bool deviceBroken = false;
    std::vector<std::string> deviceNames;

    int32_t lastError = OK, lastSourceError = OK, lastDeviceError = OK;
    Native::Package package;
    Native::LogFile logFile;

    float defaultFramerate = 0, asyncFramerate = 0;
    std::jthread updater;

    /// Throws Failure with the given code while the engine is not started.
    Session& Started(Code otherwise = ERR_PLAY_BAD_CONTEXT) const;
    void Remember(Code failure);

    static Library& Instance();
};

/// Runs the body of a vrin_ function under the library's lock. A Failure becomes its code, or null for a pointer.
template <class Body>
auto Call(Body body) {
    Library& library = Library::Instance();
    using Answer = decltype(body(library));
    using Result = std::conditional_t<std::is_enum_v<Answer> || std::is_same_v<Answer, bool>, int32_t, Answer>;

    const std::lock_guard lock(library.mutex);
    try {
        return static_cast<Result>(body(library));
    } catch (const Failure& failure) {
        library.Remember(failure.code);
        if constexpr (std::is_pointer_v<Result>) {
            return Result{};
        } else {
            return static_cast<Result>(failure.code);
        }
    }
}

}  // namespace Vrin::Mixing

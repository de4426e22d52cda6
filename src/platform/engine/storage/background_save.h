#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "platform/engine/storage/key_values.h"

namespace Engine {

/// Writes KeyValues to their file on a thread of its own, so that a frame never waits for the disk. Values handed over
/// while an earlier write is under way wait for it, and the newest take the place of any that still wait: the file
/// always ends with the last values handed over. Started and read on the main thread only.
class BackgroundSave {
public:
    struct Outcome {
        KeyValues values;       ///< What the write held.
        std::error_code error;  ///< Empty when the file now holds them.
    };

    BackgroundSave() = default;
    BackgroundSave(const BackgroundSave&) = delete;
    /// Finishes what was handed over.
    ~BackgroundSave();

    void Start(std::string path, KeyValues values);
    /// The newest write that has finished since the last call, if any.
    std::optional<Outcome> TakeFinished();
    /// Until every write handed over has finished.
    void Wait();

private:
    struct Job {
        std::string path;
        KeyValues values;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> waiting_;  ///< Under the mutex, as are the three below.
    bool writing_ = false, stopping_ = false;
    std::optional<Outcome> finished_;
    std::thread thread_;  ///< Started with the first write.
};

}  // namespace Engine

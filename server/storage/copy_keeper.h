#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace Server {

namespace GoodCopies {
struct Run;
}

/// Makes the good copies of a saved game on a thread of its own, after the changes that it is told of, so that a kill
/// or a power cut loses at most the last moment. It reads the database through a connection of its own, from one
/// snapshot; in the database's log mode that never holds up a request, nor the game that shares the process.
///
/// A burst of changes makes one copy: a copy waits for a quiet moment, or for a second at most, and the changes that
/// come while it is made call for only one more.
class CopyKeeper {
public:
    /// The copies go on with `run`, which the owner keeps and uses again only once this is gone.
    CopyKeeper(std::filesystem::path file, GoodCopies::Run& run);
    /// A copy under way is finished; one that was only asked for is not, since a last copy follows the stop.
    ~CopyKeeper();

    /// Something has changed. Any thread; returns at once.
    void Request();

    // For tests.

    /// Waits until the copies asked for so far are made, or have failed.
    void Settle();
    /// How many copies were made.
    int64_t Made();
    /// Until Release, a copy stops once it holds its snapshot, before it writes anything.
    void Hold();
    void AwaitHeld();
    void Release();

private:
    void Run(const std::stop_token& stop);
    /// Waits for the moment to copy. False when the keeper stops.
    bool AwaitChanges(std::unique_lock<std::mutex>& lock, const std::stop_token& stop);
    void Copy(const std::stop_token& stop);
    void PassHold(const std::stop_token& stop);

    const std::filesystem::path file_;
    GoodCopies::Run& run_;
    std::mutex mutex_;
    std::condition_variable_any changed_, settled_;
    uint64_t asked_ = 0, done_ = 0;  ///< Requests counted, and the count that the last copy covered.
    int64_t made_ = 0;
    bool holding_ = false, held_ = false;
    std::jthread worker_;  ///< Last, since it uses all of the above.
};

}  // namespace Server

#pragma once

#include <array>
#include <chrono>
#include <list>
#include <optional>
#include <vector>

#include "server/http/request_reader.h"
#include "server/http/socket.h"

namespace Server {

/// The connections that the listener's own thread holds: those whose request is still arriving, and those whose
/// answer has gone and that are read until the peer closes, so that it gets the whole answer before the close.
class OpenConnections {
public:
    using Clock = std::chrono::steady_clock;

    /// How far a connection has come; it decides which one makes room for a new one.
    enum class Stage {
        Answered,  ///< Its answer or its refusal has gone; it is only read until it closes.
        Begun,     ///< Part of its request has come.
        Silent,    ///< It has sent nothing yet.
    };

    struct Connection {
        Socket socket;
        Stage stage = Stage::Silent;
        Clock::time_point lastHeard;  ///< Its opening, its answer, or the last byte that it sent.
        size_t heard = 0;             ///< Bytes that it sent for its request, or since its answer.
        RequestReader reader;
        bool continued = false;  ///< It was told to send its body.
    };
    using Entry = std::list<Connection>::iterator;

    explicit OpenConnections(Clock::duration idleLimit) : idleLimit_(idleLimit) {}

    /// A new connection is Silent, and one handed back after its answer Answered.
    Entry Add(Socket socket, Stage stage, Clock::time_point now);
    /// It sent `count` bytes just now.
    void Heard(Entry entry, size_t count, Clock::time_point now);
    /// Its refusal has gone: from now on it is only read until it closes.
    void Answered(Entry entry, Clock::time_point now);
    void Close(Entry entry) { ListOf(entry->stage).erase(entry); }

    /// Closes one to make room for a new connection: one that has had its answer; else one part of whose request has
    /// come, since the game's client sends its request at once, so a request that stops half way is stalled; else one
    /// that has sent nothing, the oldest first, since the newest may be about to send. Within a stage, the one quiet
    /// for longest. False when none is open.
    bool MakeRoom();
    /// Closes those quiet for the idle limit or more, telling one whose request has begun that it came too late (408).
    /// Returns how long until the next would be, if any is open.
    std::optional<Clock::duration> CloseIdle(Clock::time_point now);

    size_t Size() const;
    /// Puts every open one into `entries`.
    void Collect(std::vector<Entry>& entries);

private:
    std::list<Connection>& ListOf(Stage stage) { return stages_[static_cast<size_t>(stage)]; }
    /// Moves it to the end of its stage's list, which is kept in the order of when each was last heard.
    void MoveTo(Entry entry, Stage stage);

    const Clock::duration idleLimit_;
    std::array<std::list<Connection>, 3> stages_;  ///< One for each stage, in their order.
};

}  // namespace Server

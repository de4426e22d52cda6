/*
 * Sorts the open connections into one list for each stage, with the longest quiet at the front.
 * Entries join or move to the back whenever their time is set, so MakeRoom and CloseIdle need to
 * look only at the fronts; this holds as long as callers pass times that never go backwards.
 */
#include "server/http/open_connections.h"

#include "server/http/reply.h"

namespace Server {

using namespace std::chrono_literals;

OpenConnections::Entry OpenConnections::Add(Socket socket, Stage stage, Clock::time_point now) {
    std::list<Connection>& list = ListOf(stage);
    list.push_back({.socket = std::move(socket), .stage = stage, .lastHeard = now});
    return std::prev(list.end());
}

void OpenConnections::Heard(Entry entry, size_t count, Clock::time_point now) {
    entry->lastHeard = now;
    entry->heard += count;
    // Even when the stage stays the same, the move is needed to keep the list in order.
    MoveTo(entry, entry->stage == Stage::Silent ? Stage::Begun : entry->stage);
}

void OpenConnections::Answered(Entry entry, Clock::time_point now) {
    entry->lastHeard = now;
    entry->heard = 0;
    MoveTo(entry, Stage::Answered);
}

void OpenConnections::MoveTo(Entry entry, Stage stage) {
    // Splicing relinks the node, so iterators that callers hold stay valid. It must come before
    // the stage changes, since the old stage finds the source list.
    ListOf(stage).splice(ListOf(stage).end(), ListOf(entry->stage), entry);
    entry->stage = stage;
}

bool OpenConnections::MakeRoom() {
    for (std::list<Connection>& list : stages_) {
        if (list.empty()) continue;
        list.pop_front();
        return true;
    }
    return false;
}

std::optional<OpenConnections::Clock::duration> OpenConnections::CloseIdle(Clock::time_point now) {
    std::optional<Clock::time_point> next;
    for (std::list<Connection>& list : stages_) {
        while (!list.empty() && now - list.front().lastHeard >= idleLimit_) {
            const Connection& idle = list.front();
            // The zero limit keeps a full socket from holding up the thread.
            if (idle.stage == Stage::Begun) SendAll(idle.socket.Get(), FormatReply({.status = 408}), 0ms);
            list.pop_front();
        }
        if (!list.empty()) next = std::min(next.value_or(Clock::time_point::max()), list.front().lastHeard);
    }
    if (!next) return std::nullopt;
    // Heard at 400 ms with a limit of 1000 ms, at 900 ms this gives 500 ms.
    return *next + idleLimit_ - now;
}

size_t OpenConnections::Size() const {
    size_t size = 0;
    for (const std::list<Connection>& list : stages_) size += list.size();
    return size;
}

void OpenConnections::Collect(std::vector<Entry>& entries) {
    for (std::list<Connection>& list : stages_)
        for (auto entry = list.begin(); entry != list.end(); ++entry) entries.push_back(entry);
}

}  // namespace Server

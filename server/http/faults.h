#pragma once

#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Server {

/// One way for a request to go wrong.
struct Fault {
    enum class Kind { Status, Code, Reply, Body, Stall, LoseAnswer, Impostor };

    /// Answers with an HTTP status and no body.
    static Fault Status(int status = 500) { return {Kind::Status, status}; }
    /// Answers with a game code and no result.
    static Fault Code(int code) { return {Kind::Code, code}; }
    /// Answers with this JSON text, sealed as a reply is.
    static Fault Reply(std::string json) { return {Kind::Reply, 0, std::move(json)}; }
    /// Answers with these very bytes.
    static Fault Body(std::string bytes) { return {Kind::Body, 0, std::move(bytes)}; }
    /// Holds the request until the fault is cleared, and then serves it.
    static Fault Stall() { return {Kind::Stall}; }
    /// Serves the request, and breaks the connection half way through the answer.
    static Fault LoseAnswer() { return {Kind::LoseAnswer}; }
    /// Serves the request under a Server name that the manifest does not list.
    static Fault Impostor() { return {Kind::Impostor}; }

    /// The same fault for the next `count` requests only.
    Fault Times(int count) const { return {kind, number, text, count}; }
    Fault Once() const { return Times(1); }

    Kind kind;
    int number = 0;
    std::string text;
    int remaining = std::numeric_limits<int>::max();
};

/// Whether `target` names `path`: as its end ("Account/login", ".ver"), or as a folder in it ("cdn/res/", "manifest/").
bool Names(std::string_view target, std::string_view path);

/// The faults that tests have ordered, by the target that they strike (see Names). Safe on any thread.
class FaultPlan {
public:
    void Set(const std::string& target, Fault fault);
    void Clear(const std::string& target);
    void ClearAll();

    /// The fault that a request for `path` suffers, if any. A stall is suffered here: the call returns when it ends.
    std::optional<Fault> Take(std::string_view path);

private:
    std::mutex mutex_;
    std::condition_variable cleared_;
    std::map<std::string, Fault> faults_;
};

}  // namespace Server

#pragma once

#include <string>

namespace Program::Core::Web {
class HttpHandler;
}

namespace Program::Model::Service {

/// The outcome of the start-up call to the game server. A default one is empty.
struct ApiServerStatus {
    enum class State { None, Online, Maintenance, TimeOut, Updated, Error, Failed, Unknown };

    State state = State::None;
    int code = 0;  ///< Of the call; -1 when it reached no result.
    std::string error;

    static ApiServerStatus Empty() { return {}; }
    /// What a finished call says of the server.
    static ApiServerStatus Of(const Core::Web::HttpHandler& call);

    State GetState() const { return state; }
    int GetCode() const { return code; }
    std::string GetError() const { return error; }
    bool IsDone() const { return state != State::None; }
    bool IsValid() const { return state == State::Online; }
    bool IsError() const { return !error.empty(); }

    std::string ToString() const;
};

}  // namespace Program::Model::Service

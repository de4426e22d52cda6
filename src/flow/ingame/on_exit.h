#pragma once

#include <utility>

namespace Program::Presents::Helper {

/// Runs an action however its scope ends, which in a routine includes being dropped at a wait.
template <class Action>
class OnExit {
public:
    explicit OnExit(Action action) : action_(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { action_(); }

private:
    Action action_;
};

}  // namespace Program::Presents::Helper

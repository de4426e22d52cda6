#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

#include "platform/runtime/shared.h"

namespace Engine {

/// Work that ends in some later frame: a web request, a scene load, a running task.
class Operation {
public:
    virtual ~Operation() = default;
    virtual bool IsDone() const = 0;
};

struct NextFrame {};

/// Resumes after the frame is drawn.
struct EndOfFrame {};

/// Scaled frame time.
struct Seconds {
    float amount = 0;
};

/// Real time, whatever the time scale.
struct RealSeconds {
    float amount = 0;
};

class Routine;

/// What a routine waits for. A nested routine starts at once, and its caller goes on in the frame in which it ends.
/// A null operation is a wait for the next frame.
using Yield = std::variant<NextFrame, EndOfFrame, Seconds, RealSeconds, Routine, Shared<Operation>>;

/// A lazy coroutine: nothing runs until it is stepped, by hand or as a Task.
///
///     Routine Blink(Ref<Node> node) {
///         co_yield Seconds{0.5f};
///         if (!node) co_return;
///         co_yield FadeOut(node);
///     }
///
/// It takes its arguments by value, is never a capturing lambda, and checks its owner again after every wait.
class Routine {
public:
    struct promise_type;

    /// A routine that has already ended.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs to the next wait. False when the routine ended instead; what it throws comes out here.
    bool Step();

    /// What the last step stopped at.
    const Yield& Current() const;

    /// Hands over the current wait, to pass it on: `while (inner.Step()) co_yield inner.TakeYield();`
    Yield TakeYield();

    bool IsDone() const;

    /// False for a default or moved-from routine.
    explicit operator bool() const { return static_cast<bool>(frame_); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct Routine::promise_type {
    Yield current;
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Yield wait);
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
};

}  // namespace Engine

/*
 * Steps a coroutine by hand: a yield stores its wait in the promise, Step resumes the frame up to
 * the next wait or the end, and the caller then reads or takes that wait.
 */
#include "platform/runtime/routine.h"

namespace Engine {

std::suspend_always Routine::promise_type::yield_value(Yield wait) {
    current = std::move(wait);
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame goes to a local that destroys it on return, when frame_ already holds the new
    // one. Self-assignment keeps the frame.
    Routine replaced(std::exchange(frame_, std::exchange(other.frame_, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

bool Routine::Step() {
    if (IsDone()) return false;

    // The routine may move this object while it runs.
    const auto frame = frame_;
    frame.promise().current = NextFrame{};
    frame.resume();
    // Taken out of the promise, so it is thrown once; the frame is done by then and later steps
    // return false.
    if (auto exception = std::exchange(frame.promise().exception, nullptr)) std::rethrow_exception(exception);
    return !frame.done();
}

const Yield& Routine::Current() const {
    if (!frame_) ThrowNull("Routine::Current");
    return frame_.promise().current;
}

Yield Routine::TakeYield() {
    return frame_ ? std::exchange(frame_.promise().current, NextFrame{}) : NextFrame{};
}

bool Routine::IsDone() const {
    return !frame_ || frame_.done();
}

}  // namespace Engine

#include "platform/engine/animation/clip_state.h"

namespace Engine {

void ClipState::SetTime(float seconds) {
    time_ = seconds;
    playedOut_ = false;
    ++seeks_;
}

float ClipState::NormalizedTime() const {
    if (Length() > 0) return GetTime() / Length();
    return playedOut_ ? 1.0f : 0.0f;
}

void ClipState::Play() {
    if (playedOut_) SetTime(speed_ < 0 ? Length() : 0);
    playing_ = true;
}

void ClipState::Stop() {
    playing_ = false;
    SetTime(0);
}

void ClipState::Apply() const {
    const double length = Length();
    // The end of a turn shows as the end, not as the next turn's start, so that a loop can be sampled at 1.
    const bool wraps = clip_->Loops() && length > 0 && (time_ < 0 || time_ > length);
    clip_->Apply(static_cast<float>(wraps ? time_ - std::floor(time_ / length) * length : time_));
}

void ClipState::Advance(float seconds) {
    const double length = Length();
    const double from = time_;
    const unsigned seeks = seeks_;
    time_ += static_cast<double>(seconds) * speed_;

    if (!clip_->Loops() || length == 0) {
        playedOut_ = !clip_->Loops() && (speed_ > 0 ? time_ >= length : speed_ < 0 && time_ <= 0);
        playing_ = !playedOut_;
        time_ = Clamp(time_, 0.0, length);
        Apply();
        if (seeks == seeks_) CallMarks(Clamp(from, 0.0, length), time_, playedOut_);
        return;
    }

    const double to = time_;
    Apply();
    const int step = to < from ? -1 : 1;
    const int lastTurn = FloorToInt(to / length);
    for (int turn = FloorToInt(from / length); seeks == seeks_; turn += step) {
        const double start = turn * length;
        CallMarks(Clamp(from - start, 0.0, length), Clamp(to - start, 0.0, length), turn != lastTurn);
        if (turn == lastTurn) break;
    }
}

/// Calls the marks from `from` up to `to`, in the order they are passed, until one of them stops or moves the clip.
void ClipState::CallMarks(double from, double to, bool includeEnd) {
    const auto marks = clip_->Marks();
    const unsigned seeks = seeks_;
    for (size_t i = 0; i < marks.size() && seeks == seeks_; ++i) {
        const auto& [time, action] = marks[to < from ? marks.size() - 1 - i : i];
        const bool between = time >= std::min(from, to) && time <= std::max(from, to);
        if (between && (includeEnd || time != to)) action();
    }
}

}  // namespace Engine

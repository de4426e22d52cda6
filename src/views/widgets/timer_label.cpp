/*
 * Turns a timer's progress into the text of a clock. Once there is data, each late frame updates
 * the timer, derives the current time from the base time and the timer's delta, and hands it to
 * SetCurrentTime, which repaints only when the whole second differs from the one last shown. New
 * data and a new format clear that remembered second to force a repaint.
 */
#include "views/widgets/timer_label.h"

#include <cmath>

#include "platform/runtime/format.h"

namespace Program::View::Common {

using Engine::TimeSpan;

void TimerLabel::SetData(Data data) {
    data_ = std::move(data);
    hasData_ = true;
    SetState(State::Normal);
    MarkStale();
    UpdateTimer();
}

void TimerLabel::UpdateTimer() {
    if (data_.timer) data_.timer->Update();
    OnUpdateTimer();
}

void TimerLabel::SetState(State state) {
    state_ = state;
    SetClockStatus(static_cast<int>(state));
}

void TimerLabel::SetCurrentTime(double seconds) {
    currentTime_ = seconds;

    // Rounding to the millisecond comes first, so 59.9999 becomes 60000 ms and counts as second
    // 60, where cutting off the fraction would give 59.
    const int64_t second = SpanOf(seconds).Ticks() / TimeSpan::TICKS_PER_SECOND;
    if (second == shownSecond_) return;

    shownSecond_ = second;
    OnRepaint(seconds);
}

void TimerLabel::SetPaintFormat(std::optional<std::string> format) {
    paintFormat = std::move(format);
    MarkStale();
}

float TimerLabel::DeltaTime() const {
    return data_.timer ? static_cast<float>(Ext::Timer::ToSeconds(data_.timer->GetClampedDeltaMs())) : 0;
}

float TimerLabel::DurationTime() const {
    return data_.timer ? static_cast<float>(Ext::Timer::ToSeconds(data_.timer->GetDurationMs())) : 0;
}

float TimerLabel::Progress() const {
    return data_.timer ? static_cast<float>(data_.timer->GetProgress()) : 1;
}

TimeSpan TimerLabel::SpanOf(double seconds) {
    return TimeSpan::FromMilliseconds(std::round(seconds * 1000));
}

void TimerLabel::LateEachFrame() {
    if (hasData_) UpdateTimer();
}

void TimerLabel::OnRepaint(double currentTime) {
    if (!paintFormat) return;

    const TimeSpan span = SpanOf(currentTime);
    SetClock(Engine::Format(*paintFormat, span.Days(), span.Hours(), span.Minutes(), span.Seconds()));
}

void TimerLabel::OnUpdateTimer() {
    switch (data_.type) {
        case Type::Decrease: return SetCurrentTime(data_.baseTime - DeltaTime());
        case Type::Increase: return SetCurrentTime(data_.baseTime + DeltaTime());
    }
    // Reached only by a type that is neither of the two.
    SetCurrentTime(0);
}

}  // namespace Program::View::Common

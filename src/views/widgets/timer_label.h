#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "foundation/time/timer.h"
#include "platform/runtime/time_span.h"
#include "views/widgets/clocked_icon_label.h"

namespace Program::View::Common {

/// A clock that counts down or up with a timer. It paints when it is given data, and then whenever the second that it
/// shows changes.
class TimerLabel : public ClockedIconLabel {
public:
    enum class Type { Decrease, Increase };
    /// Also the index of the clock's look. Only SetState and SetData change it.
    enum class State { Normal, Tightening };

    struct Data {
        Shared<Ext::Timer> timer;  ///< Without one the label stands at `baseTime`.
        Type type = Type::Decrease;
        double baseTime = 0;  ///< Seconds.
    };

    // Set by the scene.
    std::optional<std::string> paintFormat;  ///< {0} days, {1} hours, {2} minutes, {3} seconds. None paints nothing.
    Ref<Engine::Button> button;

    void SetData(Data data);
    void SetData(Shared<Ext::Timer> timer, Type type, double baseTime) { SetData({std::move(timer), type, baseTime}); }
    Data GetData() const { return data_; }
    const Shared<Ext::Timer>& GetTimer() const { return data_.timer; }

    /// Brings the timer and the text up to date, as happens late in every frame.
    void UpdateTimer();

    State GetState() const { return state_; }
    void SetState(State state);

    /// Seconds; not a number until the label has had data.
    double CurrentTime() const { return currentTime_; }
    void SetCurrentTime(double seconds);

    const std::optional<std::string>& PaintFormat() const { return paintFormat; }
    /// Shows at the next update.
    void SetPaintFormat(std::optional<std::string> format);

    // Of the timer, in seconds; 0 without one.
    float DeltaTime() const;
    float DurationTime() const;
    /// From 0 to 1; 1 without a timer or a duration.
    float Progress() const;

    const Ref<Engine::Button>& Button() const { return button; }

protected:
    void LateEachFrame() override;

    virtual void OnRepaint(double currentTime);
    virtual void OnUpdateTimer();

    /// The time as it is painted: to the nearest millisecond.
    static Engine::TimeSpan SpanOf(double seconds);

    /// Has the next update paint, whatever the time.
    void MarkStale() { shownSecond_.reset(); }

private:
    State state_ = State::Normal;
    Data data_;
    bool hasData_ = false;
    double currentTime_ = std::numeric_limits<double>::quiet_NaN();
    std::optional<int64_t> shownSecond_;
};

}  // namespace Program::View::Common

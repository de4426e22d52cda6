#pragma once

#include <string>

#include "views/widgets/timer_label.h"

namespace Program::View::Common {

/// A timer label that words a time by its size: "3 hours ago", "1 minute ago", "Just now".
class FormattingTimerLabel : public TimerLabel {
public:
    // Set by the scene.
    std::string timeHoursFormat;    ///< From 2 hours.
    std::string timeHourFormat;     ///< From 1 hour.
    std::string timeMinutesFormat;  ///< From 2 minutes.
    std::string timeMinuteFormat;   ///< Below that.
    std::string timeFewAgoText;     ///< Unless empty, shown below `timeFewAgoSeconds`.
    float timeFewAgoSeconds = 60;

    // A change shows at the next update.
    const std::string& TimeHoursFormat() const { return timeHoursFormat; }
    void SetTimeHoursFormat(std::string format) { Change(timeHoursFormat, std::move(format)); }
    const std::string& TimeHourFormat() const { return timeHourFormat; }
    void SetTimeHourFormat(std::string format) { Change(timeHourFormat, std::move(format)); }
    const std::string& TimeMinutesFormat() const { return timeMinutesFormat; }
    void SetTimeMinutesFormat(std::string format) { Change(timeMinutesFormat, std::move(format)); }
    const std::string& TimeMinuteFormat() const { return timeMinuteFormat; }
    void SetTimeMinuteFormat(std::string format) { Change(timeMinuteFormat, std::move(format)); }
    const std::string& TimeFewAgoText() const { return timeFewAgoText; }
    void SetTimeFewAgoText(std::string value) { Change(timeFewAgoText, std::move(value)); }
    float TimeFewAgoSeconds() const { return timeFewAgoSeconds; }
    void SetTimeFewAgoSeconds(float seconds) { Change(timeFewAgoSeconds, seconds); }

protected:
    void OnRepaint(double currentTime) override;

private:
    template <class T>
    void Change(T& field, T value) {
        field = std::move(value);
        MarkStale();
    }

    const std::string& FormatFor(double seconds) const;
};

}  // namespace Program::View::Common

#include "views/widgets/formatting_timer_label.h"

namespace Program::View::Common {

void FormattingTimerLabel::OnRepaint(double currentTime) {
    // The wording goes by the time as it is painted, to the millisecond: 3599.9999 s is one hour, not 0 minutes.
    const double seconds = SpanOf(currentTime).TotalSeconds();

    if (!timeFewAgoText.empty() && seconds < timeFewAgoSeconds) {
        SetClock(timeFewAgoText);
        return;
    }

    paintFormat = FormatFor(seconds);
    TimerLabel::OnRepaint(seconds);
}

const std::string& FormattingTimerLabel::FormatFor(double seconds) const {
    constexpr double MINUTE = 60, HOUR = 3600;

    if (seconds >= 2 * HOUR) return timeHoursFormat;
    if (seconds >= HOUR) return timeHourFormat;
    return seconds >= 2 * MINUTE ? timeMinutesFormat : timeMinuteFormat;
}

}  // namespace Program::View::Common

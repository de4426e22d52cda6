/*
 * Draws a ticket count and its recharge clock on one label. When the count reaches the charge
 * maximum, the remaining time becomes FULLY_CHARGED, a marker that ShowClock draws as a text
 * instead of a time. All changes to the clock pass through ShowClock, so membership can blank it
 * in one place.
 */
#include "screens/top_bar/chargable_ticket_label.h"

#include <algorithm>
#include <utility>

#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "views/base/view_string.h"
#include "views/popups/view_helper.h"

namespace Program::View::Common {

namespace {

constexpr int LOOK_COUNTING = 0;
constexpr int LOOK_FULL = 1;

}  // namespace

void ChargableTicketLabel::SetValue(uint32_t count) {
    // The cut count is also what decides whether the charge is done.
    value_ = std::min(count, maximumValue);
    label->SetText(Ext::String::StringExtension::ToCommaSeparatedStringUI(value_));
    if (IsDoneCharge()) ShowFull();
}

void ChargableTicketLabel::SetChargeMaximumValue(uint32_t count) {
    chargeMaximumValue_ = count;
    if (IsDoneCharge()) ShowFull();
}

void ChargableTicketLabel::SetRemainSeconds(uint32_t seconds) {
    if (IsDoneCharge()) return ShowFull();

    remainSeconds_ = std::min(seconds, maximumMinute);
    ShowClock();
}

void ChargableTicketLabel::SetUnlimited(bool unlimited) {
    // Redraws only when the membership really changes.
    if (std::exchange(unlimited_, unlimited) != unlimited) ShowClock();
}

void ChargableTicketLabel::ShowFull() {
    remainSeconds_ = FULLY_CHARGED;
    ShowClock();
}

void ChargableTicketLabel::ShowClock() {
    // Only the text is emptied; the time is kept, so the clock can return when the membership
    // ends.
    if (unlimited_) return label->SetClock({});

    const bool full = remainSeconds_ == FULLY_CHARGED;
    // 125 seconds reads 02:05, and 3600 reads 60:00, as there is no hours part.
    label->SetClock(full ? ViewString<int64_t>::GetString(ViewHelper::VStrTicketMax, "MAX_")
                         : Engine::Format("{0:D2}:{1:D2}", remainSeconds_ / 60, remainSeconds_ % 60));
    label->SetClockStatus(full ? LOOK_FULL : LOOK_COUNTING);
}

}  // namespace Program::View::Common

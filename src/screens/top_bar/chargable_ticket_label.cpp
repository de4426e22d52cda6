#include "screens/top_bar/chargable_ticket_label.h"

#include <algorithm>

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
    label->SetClock(Engine::Format("{0:D2}:{1:D2}", remainSeconds_ / 60, remainSeconds_ % 60));
    label->SetClockStatus(LOOK_COUNTING);
}

void ChargableTicketLabel::ShowFull() {
    remainSeconds_ = FULLY_CHARGED;
    label->SetClock(ViewString<int64_t>::GetString(ViewHelper::VStrTicketMax, "MAX_"));
    label->SetClockStatus(LOOK_FULL);
}

}  // namespace Program::View::Common

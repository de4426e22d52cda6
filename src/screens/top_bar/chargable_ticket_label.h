#pragma once

#include <cstdint>
#include <limits>

#include "views/widgets/clocked_icon_label.h"

namespace Program::View::Common {

/// The tickets in hand, and a clock that counts down to the next one or says that they are full.
class ChargableTicketLabel : public ManagedUIComponent {
public:
    /// What RemainSeconds reads while no ticket is on its way.
    static constexpr uint32_t FULLY_CHARGED = std::numeric_limits<uint32_t>::max();

    // Set by the scene.
    Ref<ClockedIconLabel> label;    ///< The clock's look is 0 while it counts, and 1 when full.
    uint32_t maximumValue = 9999;   ///< The largest count that is shown.
    uint32_t maximumMinute = 3600;  ///< The longest time that is shown, in seconds.

    const Ref<ClockedIconLabel>& Label() const { return label; }

    uint32_t Value() const { return value_; }
    void SetValue(uint32_t count);
    /// The count up to which tickets recharge.
    uint32_t ChargeMaximumValue() const { return chargeMaximumValue_; }
    void SetChargeMaximumValue(uint32_t count);
    bool IsDoneCharge() const { return value_ >= chargeMaximumValue_; }

    uint32_t RemainSeconds() const { return remainSeconds_; }
    /// Only this starts a full clock again.
    void SetRemainSeconds(uint32_t seconds);

    /// A member plays for free, so the clock is not shown, though the count and the recharge go on.
    bool IsUnlimited() const { return unlimited_; }
    void SetUnlimited(bool unlimited);

    uint32_t MaximumValue() const { return maximumValue; }
    void SetMaximumValue(uint32_t count) { maximumValue = count; }
    uint32_t MaximumMinute() const { return maximumMinute; }
    void SetMaximumMinute(uint32_t seconds) { maximumMinute = seconds; }

private:
    void ShowFull();
    void ShowClock();

    uint32_t value_ = 0;
    uint32_t chargeMaximumValue_ = 0;
    uint32_t remainSeconds_ = 0;
    bool unlimited_ = false;
};

}  // namespace Program::View::Common

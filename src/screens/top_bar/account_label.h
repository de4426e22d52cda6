/*
 * Declares the account panel and the surface through which other code reads and sets it. Money and
 * cash are stored here after being cut to their maximums, while everything about tickets is
 * forwarded to the ticket label, which keeps that state. The private receivers serve the bus and
 * end in the same public setters, so a value set by hand lasts until the next message for its key.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/top_bar/chargable_ticket_label.h"

namespace Program::View::Common {

// Declared only, since this header merely holds references to them; code that calls their methods
// needs their own headers.
class ProfileLabel;
class StatLabel;
class VipLabel;

/// The player's name, stat, currencies and membership. It shows what the observer bus brings and never asks a model,
/// so it must be created while the bus is open.
class AccountLabel : public ManagedUIComponent {
public:
    // Set by the scene.
    Ref<ProfileLabel> profile;
    Ref<StatLabel> statLabel;
    Ref<RectBox> rectBox;  ///< Optional.
    // Must be set, as the ticket methods below use it without a test.
    Ref<ChargableTicketLabel> ticket;
    Ref<IconLabel> gameMoney, inAppCash;
    Ref<Engine::Button> ticketButton, gameMoneyButton, inAppCashButton;
    Ref<VipLabel> vipLabel;  ///< Optional.
    // An amount of 120,000,000 would be kept and shown as 99,999,999.
    uint32_t gameMoneyMaximumValue = 99'999'999;
    uint32_t inAppCashMaximumValue = 99'999'999;

    std::string Nickname() const;
    void SetNickname(std::string_view nickname);
    std::string StatText() const;
    void SetStatText(std::string_view text);
    // Also hides or brings back the ticket clock.
    void SetIsVIP(bool isMember);

    // Each amount is cut to its maximum.
    uint32_t GameMoney() const { return gameMoneyValue_; }
    void SetGameMoney(uint32_t amount);
    uint32_t GameMoneyMaximumValue() const { return gameMoneyMaximumValue; }
    // Applies from the next SetGameMoney; the amount already held is not cut again.
    void SetGameMoneyMaximumValue(uint32_t amount) { gameMoneyMaximumValue = amount; }
    uint32_t InAppCash() const { return inAppCashValue_; }
    void SetInAppCash(uint32_t amount);
    uint32_t InAppCashMaximumValue() const { return inAppCashMaximumValue; }
    void SetInAppCashMaximumValue(uint32_t amount) { inAppCashMaximumValue = amount; }

    uint32_t Ticket() const { return ticket->Value(); }
    void SetTicket(uint32_t count);
    uint32_t TicketRemainSeconds() const { return ticket->RemainSeconds(); }
    // While the tickets are full the time given is dropped, and TicketRemainSeconds reads
    // FULLY_CHARGED.
    void SetTicketRemainSeconds(uint32_t seconds) { ticket->SetRemainSeconds(seconds); }
    uint32_t TicketChargeMaximumValue() const { return ticket->ChargeMaximumValue(); }
    // Lowering this to the count in hand or below turns the clock to full at once.
    void SetTicketChargeMaximumValue(uint32_t count) { ticket->SetChargeMaximumValue(count); }
    uint32_t TicketMaximumValue() const { return ticket->MaximumValue(); }
    void SetTicketMaximumValue(uint32_t count) { ticket->SetMaximumValue(count); }
    uint32_t TicketMaximumMinute() const { return ticket->MaximumMinute(); }
    // Counted in seconds: the default of 3600 stops the clock at 60:00.
    void SetTicketMaximumMinute(uint32_t seconds) { ticket->SetMaximumMinute(seconds); }
    bool IsDoneTicketCharge() const { return ticket->IsDoneCharge(); }

    Ref<Engine::Button> TierButton() const;
    const Ref<Engine::Button>& TicketButton() const { return ticketButton; }
    const Ref<Engine::Button>& GameMoneyButton() const { return gameMoneyButton; }
    const Ref<Engine::Button>& InAppCashButton() const { return inAppCashButton; }

    // Call this after SetNickname or SetStatText, which change a text without aligning the panel.
    void UpdateAlignment();

protected:
    void WhenCreated() override;
    // Only marks the work; LateEachFrame does it, once the frame's other updates have run.
    void WhenEnabled() override { doLateUpdate_ = true; }
    void LateEachFrame() override;
    void WhenDestroyed() override;

private:
    /// Calls `visit(key, receiver)` for each key that the label follows.
    template <class Visit>
    void ForEachReceiver(Visit visit);

    void OnNickname(std::string nickname);
    void OnTicket(int count);
    // Takes milliseconds, while the setter it feeds takes seconds.
    void OnTicketRemaining(int64_t milliseconds);
    void OnTicketMaximum(int count);
    void OnGameMoney(int amount);
    void OnInAppCash(int amount);
    void OnTotalStat(int stat);

    // Set when the receivers are added, and decides whether destruction removes them.
    bool registedObserver_ = false;
    bool doLateUpdate_ = false;
    uint32_t gameMoneyValue_ = 0, inAppCashValue_ = 0;
};

}  // namespace Program::View::Common

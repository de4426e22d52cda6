/*
 * Keeps the account panel in step with the observer bus. On creation it subscribes one receiver to
 * each account key, and on destruction it removes the same set. The receivers bring signed values
 * into the unsigned range and pass them to the public setters, which store or forward the value
 * and update the text. Most of those changes move neighbouring items, so they end in
 * UpdateAlignment, which fits the labels first and the box around them last.
 */
#include "screens/top_bar/account_label.h"

#include <algorithm>
#include <utility>

#include "core/observer/observer.h"
#include "foundation/text/grouped_numbers.h"
#include "screens/labels/profile_label.h"
#include "screens/labels/stat_label.h"
#include "screens/labels/vip_label.h"
#include "views/base/view_string.h"
#include "views/popups/view_helper.h"

namespace Program::View::Common {

using Core::Observer;
using Ext::String::StringExtension::ToCommaSeparatedStringUI;

namespace {

// Clamps to the unsigned range instead of wrapping: -5 becomes 0, and 5,000,000,000 becomes
// 4,294,967,295.
uint32_t NotNegative(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint32_t>::max()));
}

}  // namespace

// The one table of keys, used both to add and to remove, so that the two cannot drift apart. The
// value type for each key is deduced from its receiver's parameter, so changing that parameter
// also changes the type subscribed with.
template <class Visit>
void AccountLabel::ForEachReceiver(Visit visit) {
    const auto follow = [&]<class T>(const char* key, void (AccountLabel::*receiver)(T)) {
        visit(key, Delegate<void(T)>(this, receiver));
    };
    follow("account.nickname", &AccountLabel::OnNickname);
    follow("account.ticket", &AccountLabel::OnTicket);
    follow("ticketcharger.updatedms", &AccountLabel::OnTicketRemaining);
    follow("ticketcharger.updatedmax", &AccountLabel::OnTicketMaximum);
    follow("account.gamemoney", &AccountLabel::OnGameMoney);
    follow("account.inappcash", &AccountLabel::OnInAppCash);
    follow("account.totalstat", &AccountLabel::OnTotalStat);
    follow("account.subscribing", &AccountLabel::SetIsVIP);
}

std::string AccountLabel::Nickname() const {
    return profile->Nickname();
}

void AccountLabel::SetNickname(std::string_view nickname) {
    profile->SetNickname(nickname);
}

std::string AccountLabel::StatText() const {
    return statLabel->Text();
}

void AccountLabel::SetStatText(std::string_view text) {
    statLabel->SetText(text);
}

void AccountLabel::SetIsVIP(bool isMember) {
    // Comes before the test for the optional label, because the ticket clock must follow the
    // membership even without one.
    ticket->SetUnlimited(isMember);
    if (!vipLabel) return;

    vipLabel->SetVipText(ViewString<int64_t>::GetString(ViewHelper::VStrVipText, "VIP_"));
    vipLabel->SetVisible(isMember);
}

void AccountLabel::SetGameMoney(uint32_t amount) {
    // The cut amount is what is stored, so GameMoney agrees with the text.
    gameMoneyValue_ = std::min(amount, gameMoneyMaximumValue);
    gameMoney->SetText(ToCommaSeparatedStringUI(gameMoneyValue_));
    UpdateAlignment();
}

void AccountLabel::SetInAppCash(uint32_t amount) {
    inAppCashValue_ = std::min(amount, inAppCashMaximumValue);
    inAppCash->SetText(ToCommaSeparatedStringUI(inAppCashValue_));
    UpdateAlignment();
}

void AccountLabel::SetTicket(uint32_t count) {
    ticket->SetValue(count);
    UpdateAlignment();
}

Ref<Engine::Button> AccountLabel::TierButton() const {
    return profile->Button();
}

void AccountLabel::UpdateAlignment() {
    inAppCash->UpdateAlignment();
    gameMoney->UpdateAlignment();
    ticket->Label()->UpdateAlignment();
    // Runs last because the box is laid out around labels whose widths have just been settled.
    Realign(rectBox);
}

void AccountLabel::WhenCreated() {
    ManagedUIComponent::WhenCreated();
    // While the bus is closed the test stops at its first half and the flag stays false, so
    // WhenDestroyed has nothing to remove. The exchange also keeps a second call from subscribing
    // twice.
    if (!Observer::IsOpened() || std::exchange(registedObserver_, true)) return;

    ForEachReceiver(
        []<class T>(const char* key, const Delegate<void(T)>& receiver) { Observer::Add<T>(key, receiver); });
}

void AccountLabel::LateEachFrame() {
    // Aligns once after each enabling, then costs only a test per frame.
    if (std::exchange(doLateUpdate_, false)) UpdateAlignment();
}

void AccountLabel::WhenDestroyed() {
    // The receivers hold a pointer to this object, so they must leave the bus before it goes.
    if (registedObserver_) {
        ForEachReceiver(
            []<class T>(const char* key, const Delegate<void(T)>& receiver) { Observer::Remove<T>(key, receiver); });
    }
    ManagedUIComponent::WhenDestroyed();
}

void AccountLabel::OnNickname(std::string nickname) {
    SetNickname(nickname);
    // SetNickname does not align by itself, unlike the amount setters.
    UpdateAlignment();
}

void AccountLabel::OnTicket(int count) {
    SetTicket(NotNegative(count));
}

void AccountLabel::OnTicketRemaining(int64_t milliseconds) {
    // Whole seconds, rounded down: 1999 ms shows as 1 second, and a negative time as 0.
    SetTicketRemainSeconds(NotNegative(milliseconds / 1000));
}

void AccountLabel::OnTicketMaximum(int count) {
    SetTicketChargeMaximumValue(NotNegative(count));
}

void AccountLabel::OnGameMoney(int amount) {
    SetGameMoney(NotNegative(amount));
}

void AccountLabel::OnInAppCash(int amount) {
    SetInAppCash(NotNegative(amount));
}

void AccountLabel::OnTotalStat(int stat) {
    SetStatText(std::to_string(NotNegative(stat)));
}

}  // namespace Program::View::Common

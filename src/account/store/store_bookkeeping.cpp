/*
 * Mirrors payments and gains on the local account information and checks whether a price can be
 * met. The checks only read balances, while ApplyPayment takes an amount away through Deduct and
 * ApplyProvide adds what an item stands for. The overloads for products, rewards and item codes
 * unpack their argument and end in the one that does the work. All of it needs the information
 * from Account::GetInfo, and without it nothing is changed.
 */
#include "account/economy/reward.h"
#include "account/profile/information.h"
#include "account/store/products.h"
#include "account/store/store.h"
#include "content/game/game.h"
#include "content/music/music.h"
#include "content/music/music_status.h"
#include "content/piano/piano_item.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "core/analytics/analyst.h"
#include "foundation/models/model.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

using Domain::Type::ItemCategoryType;
using Domain::Type::PaymentType;
using Engine::Shared;
using Implement::Analyst;

namespace {

/// None for a payment that is no currency of the game.
std::optional<int> BalanceOf(const Account::Information& info, PaymentType pay) {
    // No value is not the same as a balance of 0: CanPayment lets such a payment pass, while
    // Deduct refuses it.
    switch (pay) {
        case PaymentType::InAppCash: return info.InAppCash();
        case PaymentType::GameMoney: return info.GameMoney();
        case PaymentType::Ticket: return info.Ticket();
        default: return std::nullopt;
    }
}

bool AreTicketsWaived(const Account::Information& info) {
    // Membership settles the matter, so the pack of the selected music is looked up only for
    // non-members.
    if (info.IsSubscribing()) return true;

    const auto pack = Tour::GetPackageAtMusicCode(Game::MusicCode());
    return pack && pack->IsPurchased();
}

bool Deduct(Account::Information& info, PaymentType pay, int price) {
    const std::optional<int> balance = BalanceOf(info, pay);
    // The check comes before any change, so a refused payment leaves the balance as it was. A
    // price equal to the balance is accepted.
    if (!balance || *balance < price) return false;

    if (pay == PaymentType::Ticket) {
        // Tickets are the one currency whose deduction also takes the current time; the other two
        // are simply set to the new balance.
        info.DecreaseTicket(NetTime::TimeMs(), price);
    } else if (pay == PaymentType::GameMoney) {
        info.SetGameMoney(*balance - price);
    } else {
        // Only InAppCash can get here, as a payment without a balance has already been turned
        // away.
        info.SetInAppCash(*balance - price);
    }
    return true;
}

bool UnlockPattern(const Account::Information& info, int64_t code, bool cleared) {
    // Only patterns of the Basic category are searched, and a code not found there unlocks
    // nothing.
    const auto pattern = Music::GetPattern(code, Music::Pattern::Category::Basic);
    if (!pattern) return false;

    info.GetMusicStatus()->ApplyPatternClear(pattern, cleared, /*isEvent=*/true);
    return true;
}

}  // namespace

bool Store::CanPayment(PaymentType pay, int price) {
    const auto info = Account::GetInfo();
    // For a payment without a balance, value_or puts the price in its place, and the comparison
    // then holds. With a balance of 50, a price of 80 fails.
    return info && BalanceOf(*info, pay).value_or(price) >= price;
}

bool Store::CanPayment(const Shared<BasicProduct>& product) {
    return product && CanPayment(product->Payment(), product->Price());
}

bool Store::CanPayments(const std::vector<PaymentType>& pays, const std::vector<Shared<BasicProduct>>& products) {
    // Each currency is held against the sum of its own products, so two items of 60 gold need 120.
    // Products paid in a currency that is not in the list are not checked, and an empty list gives
    // true.
    return std::ranges::all_of(pays, [&](PaymentType pay) { return CanPayment(pay, GetTotalPrice(pay, products)); });
}

int Store::GetTotalPrice(PaymentType pay, const std::vector<Shared<BasicProduct>>& products) {
    int total = 0;
    for (const auto& product : products) {
        if (product && product->Payment() == pay) total += product->Price();
    }
    return total;
}

bool Store::ApplyPayment(PaymentType pay, int price, std::optional<SpentSourceType> source, const std::string& reason) {
    const auto info = Account::GetInfo();
    if (!info) return false;

    // A waived ticket price becomes 0 but still goes through Deduct, which accepts it even with no
    // tickets left. A price of 2 is thus charged as 0 and the call gives true.
    const bool waived = pay == PaymentType::Ticket && AreTicketsWaived(*info);
    const int charged = waived ? 0 : price;
    const bool paid = Deduct(*info, pay, charged);

    if (source) {
        Analyst::SpentCredits(Analyst::GetItemCategoryString(ToCategory(pay)), Analyst::GetVipStatusString(waived),
                              charged, *source, reason);
    }
    return paid;
}

bool Store::ApplyPayment(const Shared<BasicProduct>& product) {
    if (!product) return false;

    const PaymentType pay = product->Payment();
    // The reason joins the payment type and the shop id, so analytics can tell which product the
    // currency went on.
    return ApplyPayment(pay, product->Price(), SpentSourceType::Purchase,
                        Analyst::BindContentIdString(Analyst::GetPaymentTypeString(pay), product->Code()));
}

bool Store::ApplyProvide(const Item& item, int quantity, std::optional<GainSourceType> source,
                         const std::string& reason) {
    const auto info = Account::GetInfo();
    // Both are needed before the switch: the item gives the category, and the information receives
    // the gain.
    if (!item || !info) return false;

    const ItemCategoryType category = CategoryOf(item);
    if (source) Analyst::GainCredits(Analyst::GetItemCategoryString(category), quantity, *source, reason);

    switch (category) {
        case ItemCategoryType::InAppCash: info->SetInAppCash(info->InAppCash() + quantity); return true;
        case ItemCategoryType::GameMoney: info->SetGameMoney(info->GameMoney() + quantity); return true;
        case ItemCategoryType::Ticket: info->SetTicket(info->Ticket() + quantity); return true;
        case ItemCategoryType::Pattern:
            // The source has a second use here: only TourFirstClear marks the pattern as cleared.
            // An empty source compares as unequal, so it unlocks without clearing. The quantity
            // plays no part for patterns and pianos.
            return UnlockPattern(*info, item->code, source == GainSourceType::TourFirstClear);
        case ItemCategoryType::Piano: PianoItem::UnlockByLocal(info->GetUserObjectId(), {item->code}); return true;
        // Shields and energy bonuses are both stored as a quantity of the item itself.
        case ItemCategoryType::Shield:
        case ItemCategoryType::EnergyBonus: info->AddGameItemQuantity(item, quantity); return true;
        // Other categories, such as subscriptions and nickname resets, have nothing to add here
        // and give false.
        default: return false;
    }
}

bool Store::ApplyProvide(int64_t itemCode, int quantity, std::optional<GainSourceType> source,
                         const std::string& reason) {
    // A code that the item sheet lacks gives a null item, which the overload above turns into
    // false.
    return ApplyProvide(MVC::Model<int64_t, Domain::Asset::ItemData>::Get(itemCode), quantity, source, reason);
}

bool Store::ApplyProvide(const Shared<Reward>& reward, std::optional<GainSourceType> source,
                         const std::string& reason) {
    // The null test must come first, since the arguments read the reward.
    return reward && ApplyProvide(reward->Raw()->itemId, reward->TotalQuantity(), source, reason);
}

bool Store::ApplyProvide(const Product& product) {
    // The bonus is granted with the rest: a product of 100 with a bonus of 10 adds 110.
    return ApplyProvide(product.RawItem(), product.TotalQuantity(), GainSourceType::Purchased, product.AnalyticsId());
}

}  // namespace Program::Model::Service::Content

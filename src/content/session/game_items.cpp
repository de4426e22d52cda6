/*
 * Checks, orders and charges the items chosen for a play. An owned item is used up, while another
 * one is bought if the shop has a product for it. The functions sort the items anew each time
 * instead of storing the choice, so the list must stay the same from the check to the charge. The
 * check and the order belong before the start request, the charge after the server has accepted
 * it.
 */
#include "content/session/game_items.h"

#include <algorithm>

#include "account/store/product_lists.h"
#include "core/analytics/analyst.h"

namespace Program::Model::Service::Content {

using Domain::Type::ItemCategoryType;
using Domain::Type::PaymentType;
using Engine::Shared;
using Implement::Analyst;
using Item = Shared<Account::GameItem>;
using Product = Shared<Store::GameItemProduct>;

namespace {

bool IsOwned(const Item& item) {
    return item && item->isAccountItem;
}

// A null item is not out of place, so an empty slot does not spoil the whole list.
bool IsOutOfPlace(const Item& item) {
    return item && item->category != ItemCategoryType::Shield && item->category != ItemCategoryType::EnergyBonus;
}

/// Null when there is nothing to buy.
Product ProductToBuy(const Item& item) {
    // The null test must stay first, since IsOwned is false for null as well and the item is
    // dereferenced below.
    if (!item || IsOwned(item) || IsOutOfPlace(item)) return nullptr;
    return Store::GameItemProducts().FindByRawItemId(item->itemId);
}

// Adds up each currency before comparing, as items that are affordable one by one may not be
// together: with 300 gold, two items at 200 need 400 and give NotEnoughGameMoney. If both
// currencies fall short, gold is the one reported.
PlayOutcome CheckPrices(const GameItems& items) {
    int64_t gold = 0;
    int64_t diamonds = 0;
    for (const Item& item : items) {
        if (const Product product = ProductToBuy(item)) {
            (product->Payment() == PaymentType::GameMoney ? gold : diamonds) += product->Price();
        }
    }

    if (Account::GameMoney() < gold) return PlayOutcome::NotEnoughGameMoney;
    return Account::InAppCash() < diamonds ? PlayOutcome::NotEnoughCash : PlayOutcome::Ok;
}

void UseOwned(const Account::GameItem& item) {
    const std::string type = Analyst::GetItemCategoryString(item.category);
    // Using an owned item is reported through the purchase event too, with no payment type and a
    // price of 0.
    Analyst::ItemPurchased(type, Analyst::BindContentIdString(type, item.itemId), 1, PaymentType::None, 0);
    Account::AddGameItemQuantity(item.item, -1);
}

void Buy(const Store::GameItemProduct& product, Domain::Type::GameModeType mode) {
    Analyst::ItemPurchased(product.AnalyticsType(), product.AnalyticsId(), 1, product.Payment(), product.Price());
    Store::ApplyPayment(product.Payment(), product.Price(), Store::SpentSourceType::UseGameItem,
                        Engine::Format("{0}.{1}", Analyst::GetGameModeString(mode), product.AnalyticsId()));
}

}  // namespace

PlayOutcome CheckOutGameItems(const GameItems& items) {
    // One misplaced item refuses the whole list before prices are looked at.
    const PlayOutcome outcome =
        std::ranges::any_of(items, IsOutOfPlace) ? PlayOutcome::InvalidGameItem : CheckPrices(items);

    // Runs after a refusal as well. The last argument is the verdict on the whole list, so even a
    // cheap item is reported as failed when the total is too high.
    for (const Item& item : items) {
        if (const Product product = ProductToBuy(item)) {
            Analyst::ItemCheckout(product->AnalyticsType(), product->AnalyticsId(), 1, product->Payment(),
                                  product->Price(), outcome == PlayOutcome::Ok);
        }
    }
    return outcome;
}

GameItemOrder OrderGameItems(const GameItems& items) {
    GameItemOrder order;
    for (const Item& item : items) {
        // The two lists hold different keys: owned items go by item id, bought ones by the shop's
        // product code.
        if (IsOwned(item)) order.useGameItemIds.push_back(item->itemId);
        if (const Product product = ProductToBuy(item)) order.storeGameItemCodes.push_back(product->Code());
    }
    return order;
}

void ChargeGameItems(const GameItems& items, Domain::Type::GameModeType mode) {
    for (const Item& item : items) {
        // Takes one path per item, since ProductToBuy gives null for an owned one. Balances are
        // not compared again here.
        if (IsOwned(item)) UseOwned(*item);
        if (const Product product = ProductToBuy(item)) Buy(*product, mode);
    }
}

std::string DescribeGameItems(const GameItems& items) {
    std::vector<std::optional<Analyst::GameItem>> described;
    for (const Item& item : items) {
        if (item) described.emplace_back(Analyst::GameItem{item->isAccountItem, item->itemId, item->item->name});
    }
    return Analyst::GetGameItemsString(described);
}

}  // namespace Program::Model::Service::Content

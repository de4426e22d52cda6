/*
 * Turns the queued rewards into a shorter, sorted run of receipts. The queue is drained into
 * entries, where money-like categories are summed into one entry each while patterns, pianos and
 * subscriptions keep an entry per reward. Entries with nothing to give are then dropped, the rest
 * sorted by category rank and item id, and their receipts added as rewards again.
 */
#include <algorithm>

#include "account/economy/reward.h"
#include "account/economy/reward_tags.h"
#include "account/postbox/post_message.h"
#include "content/music/music.h"
#include "content/session/tour_game.h"

namespace Program::Model::Service::Content {

using Domain::Type::ItemCategoryType;

namespace {

// One below the lowest rank of ToManagedReceiptOrder, which puts pack patterns ahead of everything
// else.
constexpr int ORDER_OF_PACK_PATTERNS = 9;
constexpr int ORDER_OF_OTHERS = 999;

struct OrderedRewardData {
    int order = ORDER_OF_OTHERS;
    // Kept beside the receipt because Merge looks up an existing entry by it.
    ItemCategoryType category = ItemCategoryType::None;
    Reward::Receipt receipt;
};

int ToManagedReceiptOrder(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::Subscription: return 10;
        case ItemCategoryType::InAppCash: return 11;
        case ItemCategoryType::GameMoney: return 12;
        case ItemCategoryType::Ticket: return 13;
        case ItemCategoryType::Pattern: return 14;
        case ItemCategoryType::Piano: return 15;
        case ItemCategoryType::EnergyBonus: return 16;
        case ItemCategoryType::Shield: return 17;
        default: return ORDER_OF_OTHERS;
    }
}

OrderedRewardData EntryOf(const Reward& reward, int quantity, std::string_view tag = RewardTag::POST_ATTACHMENT) {
    return {ToManagedReceiptOrder(reward.Category()), reward.Category(),
            Reward::MakeReceipt(reward.Raw()->itemId, quantity, tag)};
}

/// Names the pattern and the easier ones that come with it.
std::string UnlockTagOf(const Engine::Shared<Music::Pattern>& pattern) {
    std::vector<RewardTag::UnlockedPattern> unlocked;
    for (const PatternType type : TourGame::MakeUnlockPatternList(pattern)) {
        const auto chart = pattern->GetMusic()->Item(type);
        // A difficulty without a chart, or whose chart has a negative code, is left out of the
        // tag.
        if (chart && chart->Code() >= 0) unlocked.push_back({type, chart->Code()});
    }
    return RewardTag::Make(RewardTag::POST_UNLOCK_PATTERN, unlocked);
}

OrderedRewardData PatternEntryOf(const Reward& reward) {
    if (reward.Tag() == RewardTag::UNLOCK_TOUR_PACK || reward.Tag() == RewardTag::SUBSCRIBE_TOUR_PACK) {
        OrderedRewardData entry = EntryOf(reward, 1, reward.Tag());
        // The pack's own tag is kept, and the rank of 14 that EntryOf gave the pattern is replaced
        // by 9.
        entry.order = ORDER_OF_PACK_PATTERNS;
        return entry;
    }

    const auto pattern = Music::GetPattern(reward.Raw()->itemId, Music::Pattern::Category::Basic);
    // An item id that matches no basic pattern still gives an entry, with the plain attachment
    // tag.
    return pattern ? EntryOf(reward, 1, UnlockTagOf(pattern)) : EntryOf(reward, 1);
}

void Merge(const Reward& reward, std::vector<OrderedRewardData>& entries) {
    const auto same = std::ranges::find(entries, reward.Category(), &OrderedRewardData::category);
    if (same == entries.end()) {
        entries.push_back(EntryOf(reward, reward.TotalQuantity()));
    } else {
        // The first reward of a category sets the item id and later ones only add to it: game
        // money of 100 and then 50 leaves one receipt of 150.
        same->receipt->quantity += reward.TotalQuantity();
    }
}

void Add(const Reward& reward, std::vector<OrderedRewardData>& entries) {
    // A reward without an item, such as the news of a tour pack, is nothing but its tag.
    if (!reward.RawItem()) return entries.push_back(EntryOf(reward, reward.TotalQuantity(), reward.Tag()));

    switch (reward.Category()) {
        case ItemCategoryType::Pattern: return entries.push_back(PatternEntryOf(reward));
        case ItemCategoryType::Piano:
        // The quantity is fixed at 1 whatever the reward's total says, so these entries pass the
        // filter in BundleRewards.
        case ItemCategoryType::Subscription: return entries.push_back(EntryOf(reward, 1));
        case ItemCategoryType::InAppCash:
        case ItemCategoryType::GameMoney:
        case ItemCategoryType::Ticket:
        case ItemCategoryType::Shield:
        case ItemCategoryType::EnergyBonus: return Merge(reward, entries);
        default: return entries.push_back(EntryOf(reward, reward.TotalQuantity()));
    }
}

}  // namespace

void PostMessage::BundleRewards() {
    std::vector<OrderedRewardData> entries;
    while (const auto reward = Reward::PopFirst()) Add(*reward, entries);

    // Tested after merging, so a category is judged by its sum: 0 and 3 tickets make 3 and stay.
    std::erase_if(entries, [](const auto& entry) { return entry.receipt->quantity < 1; });
    // Ranks decide first, then item ids: a pack pattern (9) precedes game money (12), and of two
    // plain patterns with ids 7 and 3, the 3 comes first. Equal pairs keep the order in which they
    // were queued.
    std::ranges::stable_sort(entries, {},
                             [](const auto& entry) { return std::pair(entry.order, entry.receipt->itemId); });
    for (const auto& entry : entries) Reward::AddReceipt(entry.receipt);
}

}  // namespace Program::Model::Service::Content

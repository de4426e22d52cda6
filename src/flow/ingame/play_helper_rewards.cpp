/*
 * Queues what a play has earned and keeps the items chosen for the slots. ApplyReward first drains
 * the reward queue into one ticket reward, then adds the stage's gold, then the first-clear
 * rewards of a tour. For those, KeepFirstClear stores the package, tour and cleared difficulties
 * in file-level variables, and the Add methods read them back through ClearedTours, so they depend
 * on it having run.
 */
#include <array>

#include "account/economy/reward_tags.h"
#include "content/game/game_bonuses.h"
#include "content/game/game_result.h"
#include "content/music/music_pattern.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "flow/ingame/play_helper.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;

using Engine::Shared;
using Model::Domain::Asset::ItemData;

namespace {

// The entry for a slot sits at the slot number minus ItemSlotMin. A number outside the slot range
// is ignored when setting and gives null when reading.
std::array<Shared<Account::GameItem>, PlayHelper::ItemSlotMax> selectedItems;

// The first clear whose rewards are being added.
Shared<Tour::Package> addingPackage;
Shared<Tour> addingTour;
std::vector<PatternType> clearPatternList;

bool IsSlot(int slot) {
    return slot >= PlayHelper::ItemSlotMin && slot <= PlayHelper::ItemSlotMax;
}

std::string_view GoldTagOf(GameModeType mode) {
    switch (mode) {
        case GameModeType::CollectionPlay: return RewardTag::COLLECTION_PLAY;
        case GameModeType::TourPlay: return RewardTag::TOUR_PLAY;
        case GameModeType::LeaguePlay: return RewardTag::LEAGUE_PLAY;
    }
    return "reward:";
}

void Queue(const PlayHelper::BundledReward& reward) {
    // This also drops the empty reward that the bundling methods return when there is nothing to
    // give.
    if (reward.totalQuantity <= 0) return;

    Reward::AddLast(reward.originalQuantity, reward.totalQuantity, reward.tag, reward.receipt, reward.bundles);
}

void Queue(int64_t itemId, int quantity, std::string_view tag) {
    Reward::AddReceipt(Reward::MakeReceipt(itemId, quantity, tag));
}

/// False unless the play has cleared a tour stage for the first time.
bool KeepFirstClear() {
    const auto stage = Game::GetStage();
    const auto result = Game::StageResult();
    if (Game::Mode() != GameModeType::TourPlay || !stage || !stage->IsChallenge()) return false;

    const auto package = Tour::GetPackageAtMusicCode(Game::MusicCode());
    const auto tour = package ? package->GetTour(Game::GetPatternType(), Game::TourCode()) : nullptr;
    if (!tour || !result || !result->IsClear()) return false;

    // Stored only after all checks have passed. A false return leaves the previous values in
    // place, so the Add methods must not be run after it.
    addingPackage = package;
    addingTour = tour;
    clearPatternList = result->clearPatternList;
    return true;
}

/// The stage at each difficulty that the clear counts for.
std::vector<Shared<Tour>> ClearedTours() {
    std::vector<Shared<Tour>> tours;
    if (!addingPackage || !addingTour) return tours;

    for (const PatternType type : clearPatternList) {
        // A difficulty for which the package has no tour with this code is skipped.
        if (const auto tour = addingPackage->GetTour(type, addingTour->Code())) tours.push_back(tour);
    }
    return tours;
}

// Takes the getter as a member pointer, so gold and jewels share one summing loop. Quantities of
// 100, none and 50 become a single receipt of 150, and a sum of zero queues nothing.
void AddCurrencyReward(int64_t itemId, std::optional<int> (Tour::*quantity)() const) {
    int sum = 0;
    for (const auto& tour : ClearedTours()) sum += ((*tour).*quantity)().value_or(0);
    if (sum != 0) Queue(itemId, sum, RewardTag::TOUR_FIRST_CLEAR);
}

}  // namespace

void PlayHelper::UseItem(int slot, Shared<GameItem> item) {
    if (IsSlot(slot)) selectedItems.at(slot - ItemSlotMin) = std::move(item);
}

Shared<Account::GameItem> PlayHelper::GetItem(int slot) {
    return IsSlot(slot) ? selectedItems.at(slot - ItemSlotMin) : nullptr;
}

void PlayHelper::ClearItem() {
    selectedItems.fill(nullptr);
}

bool PlayHelper::ApplyReward() {
    bool succeeded = false;
    // Must come first: it pops everything in the queue, and gold added before it would be counted
    // as tickets.
    Queue(BundlizeLeagueTicketResult(succeeded));
    Queue(BundlizeGoldResult(succeeded));

    if (KeepFirstClear()) {
        AddGoldReward();
        AddJewelReward();
        AddPatternReward();
        AddPianoReward();
    }
    return succeeded;
}

PlayHelper::BundledReward PlayHelper::BundlizeLeagueTicketResult(bool& succeeded) {
    BundledReward tickets;
    while (const auto reward = Reward::PopFirst()) {
        // Such a reward has already left the queue and adds nothing to the tickets.
        if (reward->TotalQuantity() <= 0 || reward->Tag().empty()) continue;

        tickets.tag = RewardTag::LEAGUE_TICKETS;
        tickets.totalQuantity += reward->TotalQuantity();
        tickets.bundles.push_back({reward->TotalQuantity(), RewardTag::LeagueLabelOf(reward->Tag())});
    }

    tickets.receipt = Reward::MakeReceipt(ItemData::CODE_TICKET, tickets.totalQuantity, tickets.tag);
    succeeded = true;
    return tickets;
}

PlayHelper::BundledReward PlayHelper::BundlizeGoldResult(bool& succeeded) {
    const auto earned = Game::StageGoldResult();
    if (!earned || earned->total <= 0) return {};

    BundledReward gold;
    gold.tag = RewardTag::Make(GoldTagOf(Game::Mode()), Game::GetStage()->GetPattern(0)->Code());
    gold.originalQuantity = gold.totalQuantity = earned->total;
    for (const auto& bonus : earned->bonuses) {
        gold.bundles.push_back({bonus.value, bonus.reason});
        // The total includes the bonuses, so the original quantity is what remains: a total of 130
        // with bonuses of 20 and 10 gives 100.
        gold.originalQuantity -= bonus.value;
    }

    gold.receipt = Reward::MakeReceipt(ItemData::CODE_GOLD, gold.totalQuantity, gold.tag);
    succeeded = true;
    return gold;
}

void PlayHelper::AddGoldReward() {
    AddCurrencyReward(ItemData::CODE_GOLD, &Tour::GoldRewardQuantity);
}

void PlayHelper::AddJewelReward() {
    AddCurrencyReward(ItemData::CODE_DIAMOND, &Tour::JewelRewardQuantity);
}

void PlayHelper::AddPatternReward() {
    if (!addingPackage || !addingTour || clearPatternList.empty()) return;

    Shared<MusicPattern> shown = addingTour->PatternReward();
    std::vector<RewardTag::UnlockedPattern> unlocked;
    for (const auto& tour : ClearedTours()) {
        if (!tour->PatternReward()) continue;

        // One receipt stands for all unlocked patterns: the last reward found is the one shown,
        // and the tag lists each with its difficulty. If codes 11 and 12 are unlocked in that
        // order, the receipt carries 12 and the tag both.
        shown = tour->PatternReward();
        unlocked.push_back({tour->GetPatternType(), shown->Code()});
    }
    if (shown) Queue(shown->Code(), 1, RewardTag::Make(RewardTag::TOUR_UNLOCK_PATTERN, unlocked));
}

void PlayHelper::AddPianoReward() {
    for (const auto& tour : ClearedTours()) {
        const auto piano = tour->PianoReward();
        // Skips a piano that is already owned. The others each get a receipt of their own, unlike
        // the patterns.
        if (!piano || PianoItem::Contains(piano->Code())) continue;

        Queue(piano->Code(), 1, RewardTag::Make(RewardTag::TOUR_UNLOCK_PIANO, piano->Code()));
    }
}

}  // namespace Program::Presents::Helper

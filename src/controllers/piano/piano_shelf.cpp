/*
 * Keeps one record per catalogue piano and derives the visible list from them. The constructor
 * builds the records, the refresh methods update what depends on ownership, and Sort copies,
 * filters and orders them into the list that the view shares. Both lists point to the same
 * records, so a refresh shows in either, but a piano that has just been obtained changes its place
 * only at the next Sort.
 */
#include "controllers/piano/piano_shelf.h"

#include "account/profile/account.h"
#include "controllers/piano/piano_inventory_helper.h"

namespace Program::Presents::Helper {

using Engine::Shared;
using Model::Domain::Type::PianoCategoryType;
using Model::Service::Content::Account;
using Model::Service::Content::PianoItem;
using Record = PianoShelf::Record;

namespace {

// Fills what comes from the catalogue, plus the option and achievement rows. Level, price and the
// new mark are left to Refresh.
Shared<Record> MakeRecord(const PianoShelf::Piano& piano) {
    const auto record = Engine::MakeShared<Record>();
    record->piano = piano;
    record->isHidden = piano->Hidden();
    record->isVip = piano->CategoryType() == PianoCategoryType::Vip;
    record->name = piano->Name();
    record->iconPath = piano->IconPath();
    record->backPath = piano->BackPath();
    record->bodyPath = piano->BodyPath();
    record->sidePath = piano->SidePath();
    record->canTry = !piano->Link().empty();
    // Looks up the owned piano and the player's money at each call, so the answer follows
    // purchases without a refresh.
    record->upgradeAvailable = [code = piano->Code()] {
        const auto owned = PianoItem::GetOwnPiano(code);
        return owned && owned->CanPayment(Account::GameMoney());
    };

    const auto owned = PianoItem::GetOwnPiano(piano->Code());
    PianoInventoryHelper::SetPianoOption(*record, owned, piano);
    PianoInventoryHelper::SetAchievement(*record, owned, piano);
    return record;
}

/// A special piano stays a secret until it is owned.
bool IsInGroup(const Record& record, PianoShelf::GroupBy groupBy) {
    if (record.piano->CategoryType() == PianoCategoryType::Normal) return groupBy != PianoShelf::GroupBy::Special;
    // Vip pianos are listed whether owned or not; other special ones only when owned.
    return groupBy == PianoShelf::GroupBy::Special && (record.isVip || record.available);
}

float ProgressOf(const Shared<Record>& record) {
    const Record::Achievement& goal = *record->achievement;
    // A target of 0 counts as no progress and avoids a division by zero; 3 of 4 gives 0.75.
    return goal.targetValue == 0 ? 0 : static_cast<float>(goal.currentValue) / static_cast<float>(goal.targetValue);
}

}  // namespace

PianoShelf::PianoShelf() {
    for (const Piano& piano : Model::Service::Content::Piano::Pianos()) pianos_.push_back(MakeRecord(piano));
    // Needed before the first Sort, which filters by `available` and orders by `level`.
    RefreshAll();
}

void PianoShelf::RefreshAll() {
    for (const Shared<Record>& record : pianos_) Refresh(*record);
}

void PianoShelf::Refresh(Record& record) {
    const auto owned = PianoItem::GetOwnPiano(record.piano->Code());
    RefreshLevel(record);
    record.upgradePrice = owned ? owned->UpgradePrice() : Record::NO_PRICE;
    record.isNew = owned && PianoItem::IsNewPiano(owned->Code());
    PianoInventoryHelper::UpdatePianoOption(record, owned, record.piano);
}

void PianoShelf::RefreshLevel(Record& record) {
    const auto owned = PianoItem::GetOwnPiano(record.piano->Code());
    record.available = owned != nullptr;
    // -1 marks a piano that the player lacks. Its grade is left as it was.
    record.level = owned ? owned->LevelCode() : -1;
    if (owned) record.grade = static_cast<int>(owned->Grade());
}

void PianoShelf::Sort(GroupBy groupBy, SortBy sortBy) {
    lastGroupBy_ = groupBy;
    lastSortBy_ = sortBy;

    sortedPianos_ = pianos_;
    std::erase_if(sortedPianos_, [=](const Shared<Record>& record) {
        // The comparison names the order in which a record must not appear: owned pianos drop out
        // of Hidden, the others out of Achievement. Basic matches neither, so it keeps both.
        return !IsInGroup(*record, groupBy) || sortBy == (record->available ? SortBy::Hidden : SortBy::Achievement);
    });

    // Equals keep the catalogue's order.
    const auto levelOf = [](const Shared<Record>& record) { return record->level; };
    if (sortBy == SortBy::Achievement) std::ranges::stable_sort(sortedPianos_, std::greater(), levelOf);
    // Highest share first, so 3 of 4 comes before 5 of 10.
    if (sortBy == SortBy::Hidden) std::ranges::stable_sort(sortedPianos_, std::greater(), &ProgressOf);

    viewDatas_->Reset({sortedPianos_.begin(), sortedPianos_.end()});
    // Positions have changed, so the selected one is looked up again; it is -1 if the filter
    // removed that piano.
    viewDatas_->SetSelectedIndex(IndexOf(selected_));
}

void PianoShelf::Select(Piano piano) {
    selected_ = std::move(piano);
    viewDatas_->SetSelectedIndex(IndexOf(selected_));
}

int PianoShelf::FocusIndex(const Piano& piano, bool isEquip) const {
    const Piano& target = piano ? piano : selected_;
    const auto isNew = [isEquip](const Shared<Record>& record) { return !isEquip && record->isNew; };
    const auto firstNew = std::ranges::find_if(sortedPianos_, isNew);
    // A new piano past the first place wins over the target: with one at 4 and the target at 2,
    // the result is 4.
    if (firstNew != sortedPianos_.begin() && firstNew != sortedPianos_.end()) {
        return static_cast<int>(firstNew - sortedPianos_.begin());
    }

    // A new piano at the start ends the search there, but may itself be the one looked for.
    const auto searched = firstNew == sortedPianos_.end() ? firstNew : std::next(firstNew);
    const auto found = std::find_if(sortedPianos_.begin(), searched,
                                    [&](const Shared<Record>& record) { return target && record->piano == target; });
    return found == searched ? -1 : static_cast<int>(found - sortedPianos_.begin());
}

int PianoShelf::IndexOf(const Piano& piano) const {
    const auto found = std::ranges::find_if(sortedPianos_, [&](const auto& record) { return record->piano == piano; });
    return found == sortedPianos_.end() ? -1 : static_cast<int>(found - sortedPianos_.begin());
}

}  // namespace Program::Presents::Helper

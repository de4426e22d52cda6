/*
 * Builds the ordered stages of a pack at one difficulty and works out the state of each from the
 * player's progress. This goes in two steps: SetStageStatuses collects codes in clearedStages_ and
 * unlockedStages_, then ResetStatus reads those sets and the pack's condition to set each stage's
 * state and last_. Changes to the sets do not show in the states until ResetStatus runs again.
 * SetNextTour does both steps after a clear.
 */
#include "content/tour/tour_list.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/music/music_status.h"
#include "content/tour/tour_package.h"
#include "foundation/containers/array_extension.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Engine::Format;
using Engine::Shared;
namespace Log = Engine::Log;

void TourList::Setup(int64_t packId, const std::vector<int64_t>& musicIds, RemainMap& remainTours,
                     RowFinder assetModels, PatternType patternType, const Tour::MissLimitTexts& missLimitFormats,
                     const std::string& rewardFormat) {
    packId_ = packId;
    patternType_ = patternType;

    for (const int64_t musicId : musicIds) {
        // Extracting removes the entry, so a piece listed twice, or already taken by another pack,
        // ends in the error below. The entry stays removed even if its row is then not found.
        const auto taken = remainTours.extract(musicId);
        if (!taken) {
            Log::Error(Format("TOUR:INVALID_MUSIC_ID:{0}", musicId));
        } else if (const Tour::Row row = assetModels(taken.mapped()); !row) {
            Log::Error(Format("TOUR:INVALID_TOUR_ID:{0}, MUSIC_ID:{1}", taken.mapped(), musicId));
        } else if (VerifyModel(row)) {
            list_.push_back(Engine::MakeShared<Tour>(row, patternType, missLimitFormats, rewardFormat));
            map_[row->code] = list_.back();
        }
    }

    // Stages with equal numbers keep the order of musicIds. The indices are given after sorting
    // because GetNextTour and SetStatusByLastCode treat them as positions in list_.
    std::ranges::stable_sort(list_, {}, &Tour::Stage);
    for (int index = 0; index < Count(); ++index) list_[index]->SetIndex(index);
}

bool TourList::VerifyModel(const Tour::Row& row) const {
    const Shared<Tour> old = Get(row->code);
    if (old)
        Log::Error(Format("TOUR:DUPLICATED_CODE_EXCEPT:CODE:{0},\nMODEL:{1},\nOLD_MODEL:{2}", row->code, row, old));
    return !old;
}

void TourList::Dispose() {
    for (const auto& tour : list_) tour->Dispose();
    map_.clear();
    list_.clear();
    last_ = nullptr;
}

std::string TourList::ToString() const {
    return Format("PACK:{0}, TYPE:{1}, STAGES:[{2}], LAST:{3}", packId_, patternType_, Engine::Join(", ", TourCodes()),
                  lastTourCode_);
}

// Queries.

std::vector<int64_t> TourList::TourCodes() const {
    std::vector<int64_t> codes;
    for (const auto& tour : list_) codes.push_back(tour->Code());
    return codes;
}

Shared<Tour> TourList::Get(int64_t code) const {
    const auto* found = Engine::FindValue(map_, code);
    return found ? *found : nullptr;
}

Shared<Tour> TourList::GetAtIndex(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(list_, index);
}

Shared<Tour> TourList::GetAtMusicCode(int64_t musicCode) const {
    const auto found = std::ranges::find(list_, musicCode, [](const auto& tour) { return tour->GetMusic()->Code(); });
    return found == end() ? nullptr : *found;
}

Shared<Tour> TourList::GetAtPatternId(int64_t patternId) const {
    const auto found = std::ranges::find(list_, patternId, &Tour::PatternCode);
    return found == end() ? nullptr : *found;
}

// The stage must not be null and must belong to this list, since only its index is used. The final
// stage gives null.
Shared<Tour> TourList::GetNextTour(const Shared<Tour>& tour) const {
    return GetAtIndex(tour->Index() + 1);
}

bool TourList::IsAllCleared() const {
    // With a known pack, an empty list counts as all cleared, because 0 >= 0.
    return Owner() && std::ssize(clearedStages_) >= Count();
}

bool TourList::IsAllUnlocked() const {
    return Owner() && std::ssize(unlockedStages_) >= Count();
}

bool TourList::IsChallengeStage(const Shared<MusicStatus>& status, int64_t tourCode) const {
    const Shared<Tour> tour = Get(tourCode);
    return tour && status && status->IsUnlockedByType(tour->PatternCode(), patternType_);
}

int TourList::QueryClearedStageCount() const {
    // Counts states rather than clearedStages_, so it follows new progress only after ResetStatus.
    return static_cast<int>(std::ranges::count(list_, Tour::State::Cleared, &Tour::GetState));
}

int TourList::QueryCollectedStarCount() const {
    int stars = 0;
    for (const auto& tour : list_) stars += tour->Star();
    return stars;
}

// Progress.

void TourList::SetStageStatuses(int64_t lastTourCode) {
    lastTourCode_ = lastTourCode;

    const auto pack = Owner();
    // In an unlocked pack, stages below Master follow what the player has cleared and unlocked in
    // the collection, so the last code is stored but not used. Master and packs not unlocked go
    // strictly by that code.
    if (pack && pack->IsUnlocked() && patternType_ != PatternType::Master) {
        SetStatusByMusicCollection();
    } else {
        SetStatusByLastCode();
    }
}

void TourList::SetStatusByLastCode() {
    const Shared<Tour> lastCleared = Get(lastTourCode_);
    // If the last cleared stage has index 2, next is 3: stages 0 to 2 become cleared and unlocked,
    // and stage 3 is unlocked. A code that is not in the list gives 0, which opens just the first
    // stage.
    const int next = lastCleared ? lastCleared->Index() + 1 : 0;

    for (int index = 0; index < next; ++index) {
        AddClearedStage(list_[index]->Code());
        UnlockAt(index);
    }
    UnlockAt(next);
}

void TourList::SetStatusByMusicCollection() {
    const auto status = Account::GetMyMusicStatus();

    int next = 0;
    for (const auto& tour : list_) {
        if (status && status->IsClearedByType(tour->PatternCode(), patternType_)) {
            AddClearedStage(tour->Code());
            // Ends one past the furthest cleared stage, whatever gaps lie before it. With stages 0
            // and 3 cleared, stage 4 is opened, while 1 and 2 open only if their charts are
            // unlocked. Without a status it stays 0.
            next = tour->Index() + 1;
        }
        if (IsChallengeStage(status, tour->Code())) AddUnlockedStages(tour->Code());
    }
    UnlockAt(next);
}

void TourList::UnlockAt(int index) {
    if (const auto tour = GetAtIndex(index)) AddUnlockedStages(tour->Code());
}

void TourList::SetNextTour(const Shared<Tour>& tour) {
    if (!tour) return;

    // Entered directly because SetStageStatuses may go by the player's music status, and the stage
    // must count as cleared whatever that says.
    AddClearedStage(tour->Code());
    AddUnlockedStages(tour->Code());
    SetStageStatuses(tour->Code());

    const auto pack = Owner();
    // Master's states were set to Locked while the mode was unavailable, and they stay so until
    // its own ResetStatus runs. Finishing the final stage here is the moment to work them out
    // anew.
    if (!GetNextTour(tour) && pack && pack->IsAvailableMasterMode()) pack->MasterTours()->ResetStatus();
    ResetStatus();
}

// States.

void TourList::ResetStatus() {
    last_ = GetAtIndex(0);

    const auto pack = Owner();
    // Leaving on an empty list also keeps front() and back() valid in the branches below.
    if (!pack || !last_) return Log::Error("FATAL_ERROR:LAST_TOUR_IS_NULL");

    const bool isMaster = patternType_ == PatternType::Master;
    // Checked first, so a finished list shows as Cleared even when its pack is not playable.
    if (IsAllCleared()) {
        SetStatusOnAllClear();
    } else if (!pack->IsPlayable()) {
        SetStatusOnLocked();
    } else if (isMaster && !pack->IsAvailableMasterMode()) {
        SetStatusOnUnavailableMaster();
    } else {
        SetStatusOnBasic(isMaster);
    }
}

void TourList::SetStatusOnAllClear() {
    SetAllStates(Tour::State::Cleared);
    last_ = list_.back();
}

void TourList::SetStatusOnLocked() {
    SetAllStates(Tour::State::Unlockable);
}

void TourList::SetStatusOnUnavailableMaster() {
    SetAllStates(Tour::State::Locked);
    list_.front()->isFirstLocked_ = true;
}

void TourList::SetStatusOnBasic(bool isMaster) {
    bool metChallenge = false;
    bool metLocked = false;

    for (const auto& tour : list_) {
        // Master offers one challenge at a time. If A is cleared and B and C are unlocked, B
        // becomes Challenge and C Locked; at the other difficulties both B and C become Challenge.
        const bool waitsItsTurn = isMaster && metChallenge;
        if (IsClearedStage(tour->Code())) {
            tour->state_ = Tour::State::Cleared;
        } else if (IsUnlockedStages(tour->Code()) && !waitsItsTurn) {
            tour->state_ = Tour::State::Challenge;
            // The exchange returns the old flag, so only the first challenge becomes last_. If
            // there is none, last_ remains the first stage, as set by ResetStatus.
            if (!std::exchange(metChallenge, true)) last_ = tour;
        } else {
            tour->state_ = Tour::State::Locked;
            if (!std::exchange(metLocked, true)) tour->isFirstLocked_ = true;
        }
    }
}

void TourList::SetAllStates(Tour::State state) {
    for (const auto& tour : list_) tour->state_ = state;
}

}  // namespace Program::Model::Service::Content

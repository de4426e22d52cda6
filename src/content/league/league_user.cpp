/*
 * Unpacks a group member's status into the records, marbles, piano and date that the getters then
 * read. The constructor does this once, and its order matters: the records come before the best
 * and worst of them, and the public data before the piano lookups. Records and marbles are each
 * kept in a list for access by index and in a map for access by id.
 */
#include "content/league/league_user.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "content/piano/piano.h"
#include "content/piano/piano_level.h"
#include "foundation/containers/array_extension.h"
#include "foundation/time/time_extension.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

LeagueUser::LeagueUser(Shared<Status> entity) : entity_(std::move(entity)) {
    const Status& status = *entity_;

    // Three records are added even for a member who has not played, so the searches below have
    // something to point at. Scores of 300, 500 and 500 make the second record the best and the
    // first the worst.
    AddRecord(status.musicId1, status.score1);
    AddRecord(status.musicId2, status.score2);
    AddRecord(status.musicId3, status.score3);
    bestRecord_ = *std::ranges::max_element(recordList_, {}, &UserRecord::score);
    worstRecord_ = *std::ranges::min_element(recordList_, {}, &UserRecord::score);

    updatedAt_ =
        status.updatedAt ? Ext::TimeExtension::MsToDateTime(*status.updatedAt) : Engine::DateTime::Now().Date();

    if (status.publicData) publicData_ = *status.publicData;
    piano_ = Piano::GetPiano(publicData_.pianoId);
    pianoLevel_ = PianoLevel::GetLevel(publicData_.pianoLevel);

    AddAchieveMarble(status.marbleId1, status.marbleAchieve1);
    AddAchieveMarble(status.marbleId2, status.marbleAchieve2);
    AddAchieveMarble(status.marbleId3, status.marbleAchieve3);
    AddAchieveMarble(status.bonusMarbleId, status.bonusMarbleAchieve);
}

std::optional<int64_t> LeagueUser::NextTier() const {
    if (!entity_->nextTier) return {};
    return static_cast<int64_t>(*entity_->nextTier);
}

int LeagueUser::GetScore(std::optional<int64_t> composerId) const {
    if (!composerId) return TotalScore();

    const Record record = GetRecordAtComposerId(*composerId);
    return record ? record->score : 0;
}

LeagueUser::Record LeagueUser::GetRecordAtIndex(int index) const {
    return Ext::Collection::ArrayExtension::GetAtSafe(recordList_, index);
}

LeagueUser::Record LeagueUser::GetRecordAtComposerId(int64_t composerId) const {
    const Record* record = Engine::FindValue(records_, composerId);
    return record ? *record : nullptr;
}

bool LeagueUser::IsWorstRecord(const Record& record) const {
    // Compares scores, not records: with 200, 200 and 500, both of the first two count as the
    // worst.
    return !record || !worstRecord_ || record->score == worstRecord_->score;
}

bool LeagueUser::IsAchieveMarbleAtIndex(int index) const {
    return index >= 0 && index < MarbleCount() && achieveMarbleList_[index];
}

bool LeagueUser::IsAchieveMarble(int64_t marbleId) const {
    const bool* achieved = Engine::FindValue(achieveMarbleMap_, marbleId);
    return achieved && *achieved;
}

void LeagueUser::AddRecord(std::optional<int64_t> musicId, std::optional<int> score) {
    const Record record = Engine::MakeShared<UserRecord>();
    // A missing id or score still yields a record, which keeps the indexes in step with the
    // status.
    record->music = musicId ? Music::GetMusic(*musicId) : nullptr;
    record->score = score.value_or(0);
    recordList_.push_back(record);

    if (const auto composer = record->music ? record->music->GetComposer() : nullptr) {
        // For a second record of the same composer, try_emplace keeps the first; the other is
        // reached by index only.
        records_.try_emplace(composer->Code(), record);
    }
}

void LeagueUser::AddAchieveMarble(int64_t marbleId, bool isAchieve) {
    achieveMarbleList_.push_back(isAchieve);
    achieveMarbleMap_.try_emplace(marbleId, isAchieve);
}

}  // namespace Program::Model::Service::Content

/*
 * Tracks which charts one user has unlocked and cleared, next to the records of standard and
 * league play. An entry in `status_` means unlocked, and its value says whether the chart was
 * cleared. Both Apply methods write through Enter, which keeps Hard and Master in step, and differ
 * only in the event they announce. The total and average queries read the standard records,
 * filtered by SelectRecords, and resolving a tour pack also needs the music catalogue.
 */
#include "content/music/music_status.h"

#include <algorithm>

#include "content/composers/composer.h"
#include "core/observer/observer.h"
#include "foundation/system/ignore_errors.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

/// A Master chart is owned through its Hard one.
PatternType StoredType(const Music::Pattern& pattern) {
    return pattern.Type() == PatternType::Master ? PatternType::Hard : pattern.Type();
}

// A record whose pattern or piece can't be found belongs to no pack. Pieces not yet assigned to
// one have pack 0, so asking for 0 matches those.
bool IsInPack(const MusicRecord& record, int64_t packId) {
    const auto pattern = record.GetPattern();
    const auto music = pattern ? pattern->GetMusic() : nullptr;
    return music && music->PackId() == packId;
}

}  // namespace

// Each bundle keeps its own copy of the user id, which it sends along with its record events.
MusicStatus::MusicStatus(int64_t userObjectId)
    : userObjectId_(userObjectId), stdRecordBundle_(userObjectId), leagueRecordBundle_(userObjectId) {}

std::vector<std::pair<int64_t, bool>> MusicStatus::GetPatternStatusAll() const {
    std::vector<std::pair<int64_t, bool>> all;
    for (const Category category : {Category::Basic, Category::Master}) {
        // Hard and Master are entered under the same code, so an unlocked Hard chart appears
        // twice, once from each category.
        all.insert(all.end(), status_.Of(category).begin(), status_.Of(category).end());
    }
    return all;
}

bool MusicStatus::IsUnlocked(int64_t code, Category category) const {
    // Tests for the entry alone, so a chart that is unlocked but not cleared counts; IsCleared
    // reads the value instead.
    return status_.Of(category).contains(code);
}

bool MusicStatus::IsUnlockedByType(int64_t code, PatternType type) const {
    return status_.Of(type).contains(code);
}

bool MusicStatus::IsCleared(int64_t code, Category category) const {
    return status_.Get(code, category);
}

bool MusicStatus::IsClearedByType(int64_t code, PatternType type) const {
    return status_.Get(code, type);
}

int MusicStatus::QueryTotalStarCountByType(PatternType type) const {
    int stars = 0;
    for (const auto& [code, record] : stdRecordBundle_.GetRecordMapByType(type)) stars += record->Star();
    return stars;
}

int64_t MusicStatus::QueryTotalScore(bool useByType, PatternType type, bool useByPackage, int64_t packId) const {
    // Summed in 64 bits, since many `int` scores together could exceed the range of an `int`.
    int64_t total = 0;
    for (const auto& record : SelectRecords(useByType, type, useByPackage, packId)) total += record->Score();
    return total;
}

double MusicStatus::QueryTotalAccuracy(bool useByType, PatternType type, bool useByPackage, int64_t packId) const {
    double sum = 0;
    int count = 0;
    for (const auto& record : SelectRecords(useByType, type, useByPackage, packId)) {
        // Records without a score or an accuracy are left out of the divisor too: 0.9, 0.8 and 0
        // average to 0.85, not to a third of 1.7.
        if (record->Accuracy() == 0 || record->Score() == 0) continue;

        sum += record->Accuracy();
        ++count;
    }
    return count > 0 ? sum / count : 0;
}

int MusicStatus::QueryUnlockedPatternByComposer(const Shared<Composer>& composer) const {
    int count = 0;
    for (const auto& music : composer->Musics()) {
        for (const auto& pattern : music->IncludedPatterns()) {
            // Hard and Master count separately although they are unlocked together, so unlocking
            // one Hard chart adds 2.
            if (IsUnlockedByType(pattern->Code(), pattern->Type())) ++count;
        }
    }
    return count;
}

int MusicStatus::QueryLastOpenPatternIndexByType(const Shared<Composer>& composer, PatternType type) const {
    // Walks backwards so that the first hit is the highest index. With five pieces and charts open
    // at 0 and 3, index 4 fails and 3 is returned; gaps below it don't matter.
    for (int index = composer->CollectableMusicCount() - 1; index >= 0; --index) {
        const auto pattern = composer->GetCollectableMusic(index)->Item(type);
        if (pattern && IsUnlockedByType(pattern->Code(), type)) return index;
    }
    return -1;
}

int MusicStatus::QueryHighestScoreAtComposer(const Shared<Composer>& composer, const Shared<MusicStatus>& mstatus,
                                             bool useLeagueRecord) {
    // Reads the records of `mstatus`, which may belong to another user than this object. Charts
    // without a record count as 0.
    const RecordBundle* bundle = &mstatus->stdRecordBundle_;
    if (useLeagueRecord) bundle = &mstatus->leagueRecordBundle_;

    int highest = 0;
    for (const auto& music : composer->CollectableMusics()) {
        for (const auto& pattern : music->IncludedPatterns()) {
            const auto record = bundle->GetRecordByType(pattern->Code(), pattern->Type());
            highest = std::max(highest, MusicStatusWrapper::GetScoreSafe(record));
        }
    }
    return highest;
}

void MusicStatus::ApplyStatus(const Shared<Music::Pattern>& pattern, bool isCleared, bool isEvent) {
    if (!pattern) return;

    Enter(*pattern, isCleared);
    if (isEvent) Announce("mstatus.unlock", *pattern);
}

void MusicStatus::ApplyPatternClear(const Shared<Music::Pattern>& pattern, bool isCleared, bool isEvent) {
    if (!pattern) return;

    // Enter adds the chart if it was absent, so reporting a clear also unlocks it.
    Enter(*pattern, isCleared);
    if (isEvent) Announce("mstatus.clear", *pattern);
}

void MusicStatus::NotifyAll() const {
    Core::Observer::Notify("mstatus.all", userObjectId_);
}

void MusicStatus::JsonFields(Engine::JsonTable& table) {
    table("UserObjectId", userObjectId_)
        .Getter("Basic", [this] { return status_.Of(Category::Basic); })
        .Getter("Master", [this] { return status_.Of(Category::Master); })
        .Getter("Records", [this] { return stdRecordBundle_.GetRecordsAll(); })
        .Getter("LeagueRecords", [this] { return leagueRecordBundle_.GetRecordsAll(); });
}

std::string MusicStatus::ToString() const {
    return IgnoreErrors::ToString(*this);
}

void MusicStatus::Enter(const Music::Pattern& pattern, bool isCleared) {
    const int64_t code = pattern.Code();
    const PatternType type = StoredType(pattern);
    // A clear is never taken back: passing false for a chart already cleared keeps true. Looking
    // in Basic is enough, because StoredType turns Master into Hard. This must be read before the
    // entry is overwritten below.
    const bool cleared = isCleared || IsCleared(code, Category::Basic);

    status_.Set(code, type, cleared);
    // Master has the code of its Hard chart and gets the same value, whichever of the two was
    // passed in.
    if (type == PatternType::Hard) status_.Set(code, PatternType::Master, cleared);
}

void MusicStatus::Announce(const std::string& key, const Music::Pattern& pattern) const {
    // The stored type is sent, so observers hear of a Master chart as Hard.
    Core::Observer::Notify(key, std::vector<Engine::Value>{userObjectId_, pattern.Code(), StoredType(pattern)});
}

MusicRecordBundle::RecordList MusicStatus::SelectRecords(bool useByType, PatternType type, bool useByPackage,
                                                         int64_t packId) const {
    // Without `useByType` the type still matters, as it picks the category: Master gives the
    // Master records, while Easy, Normal or Hard each give all of Basic.
    auto records = useByType ? stdRecordBundle_.GetRecordsByType(type)
                             : stdRecordBundle_.GetRecords(Music::Pattern::ToCategory(type));

    // The list is a copy, so erasing from it leaves the bundle's records in place.
    if (useByPackage) std::erase_if(records, [packId](const auto& record) { return !IsInPack(*record, packId); });
    return records;
}

}  // namespace Program::Model::Service::Content

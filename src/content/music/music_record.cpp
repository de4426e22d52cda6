/*
 * Keeps a user's best results per chart and finds them again by code plus category or type. Both
 * kinds of bundle funnel their plays into Apply, which creates the record on first use, merges the
 * values and then tells observers. A record stores only the chart's code and type, and asks the
 * music catalogue for the pattern each time it is wanted.
 */
#include "content/music/music_record.h"

#include <algorithm>

#include "content/music/music.h"
#include "core/observer/observer.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

void Append(MusicRecordBundle::RecordList& list, const MusicRecordBundle::RecordMap& map) {
    for (const auto& [code, record] : map) list.push_back(record);
}

MusicRecordBundle::RecordList ValuesOf(const MusicRecordBundle::RecordMap& map) {
    MusicRecordBundle::RecordList list;
    Append(list, map);
    return list;
}

}  // namespace

Shared<MusicPattern> MusicRecord::GetPattern() const {
    // The type is needed because Hard and Master share a code. The result is null when the
    // catalogue has no such pattern.
    return Music::GetPatternByType(patternCode_, type_);
}

void MusicRecord::Update(const Values& values, bool force) {
    if (force) {
        best_ = values;
        return;
    }

    // Each value is compared on its own: a best of score 900 and combo 50, after a play of 800 and
    // 70, becomes 900 and 70.
    best_.score = std::max(best_.score, values.score);
    best_.combo = std::max(best_.combo, values.combo);
    best_.accuracy = std::max(best_.accuracy, values.accuracy);
    best_.star = std::max(best_.star, values.star);
    // Once set, this stays set until a forced update replaces it.
    best_.allCombo = best_.allCombo || values.allCombo;
}

void MusicRecord::JsonFields(Engine::JsonTable& table) {
    table("PatternType", type_)("PatternCode", patternCode_);
    table("Score", best_.score)("Combo", best_.combo)("Accuracy", best_.accuracy);
    table("Star", best_.star)("AllCombo", best_.allCombo);
}

Shared<MusicRecord> MusicRecordBundle::GetRecord(int64_t code, Category category) const {
    return records_.Get(code, category);
}

MusicRecordBundle::RecordList MusicRecordBundle::GetRecords(Category category) const {
    return ValuesOf(GetRecordMap(category));
}

Shared<MusicRecord> MusicRecordBundle::GetRecordByType(int64_t code, PatternType type) const {
    return records_.Get(code, type);
}

MusicRecordBundle::RecordList MusicRecordBundle::GetRecordsByType(PatternType type) const {
    return ValuesOf(GetRecordMapByType(type));
}

MusicRecordBundle::RecordList MusicRecordBundle::GetRecordsAll() const {
    RecordList all = GetRecords(Category::Basic);
    Append(all, GetRecordMap(Category::Master));
    return all;
}

void MusicRecordBundle::Apply(const Shared<MusicPattern>& pattern, const MusicRecord::Values& values, bool force,
                              bool isEvent) {
    if (!pattern) return;

    const int64_t code = pattern->Code();
    const PatternType type = pattern->Type();

    // A new record starts from zeros, so the merge below works the same for a first play as for
    // later ones. The map holds a pointer to the record, which is why it can be filled in after
    // being stored.
    Shared<MusicRecord> record = GetRecord(code, pattern->GetCategory());
    if (!record) {
        record = Engine::MakeShared<MusicRecord>(type, code);
        records_.Set(code, type, record);
    }
    record->Update(values, force);

    // Sent after the update, so observers who look the record up find the new values. It goes out
    // even when the play improved nothing.
    if (isEvent) Core::Observer::Notify("mstatus.record", std::vector<Engine::Value>{userObjectId_, code, type});
}

void StandardMusicRecordBundle::ApplyRecord(const Shared<MusicPattern>& pattern, int score, int combo, float accuracy,
                                            int star, bool allcom, bool isEvent) {
    Apply(pattern, {.score = score, .combo = combo, .accuracy = accuracy, .star = star, .allCombo = allcom}, false,
          isEvent);
}

void LeagueMusicRecordBundle::ApplyLeagueRecord(const Shared<MusicPattern>& pattern, int score, bool force,
                                                bool isEvent) {
    // Fields not named here are zero or false. A forced call with 500 over a held 900 therefore
    // leaves 500 and resets the other values as well.
    Apply(pattern, {.score = score}, force, isEvent);
}

PatternType MusicStatusWrapper::GetPatternTypeSafe(const Record& record) {
    // Normal also stands for a missing record, so this answer alone does not show that one exists.
    return record ? record->GetPatternType() : PatternType::Normal;
}

Shared<MusicPattern> MusicStatusWrapper::GetPatternSafe(const Record& record) {
    return record ? record->GetPattern() : nullptr;
}

}  // namespace Program::Model::Service::Content

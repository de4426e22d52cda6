#pragma once

#include <cstdint>
#include <vector>

#include "content/music/pattern_maps.h"

namespace Program::Model::Service::Content {

/// A user's bests on one chart, known as `MusicStatus::Record`. Each may come from a different play.
class MusicRecord {
public:
    struct Values {
        int score = 0;
        int combo = 0;
        float accuracy = 0;  ///< 0..1.
        int star = 0;
        bool allCombo = false;
    };

    MusicRecord(PatternType type, int64_t patternCode) : type_(type), patternCode_(patternCode) {}

    PatternType GetPatternType() const { return type_; }
    int64_t PatternCode() const { return patternCode_; }
    Engine::Shared<MusicPattern> GetPattern() const;

    int Score() const { return best_.score; }
    int Combo() const { return best_.combo; }
    float Accuracy() const { return best_.accuracy; }
    int Star() const { return best_.star; }
    bool AllCombo() const { return best_.allCombo; }

    /// Keeps the better of each value; with `force`, takes the new ones.
    void Update(const Values& values, bool force);

    void JsonFields(Engine::JsonTable& table);

private:
    PatternType type_;
    int64_t patternCode_;
    Values best_;
};

/// One user's records of one kind of play, known as `MusicStatus::RecordBundle`. A chart never played has none.
class MusicRecordBundle {
public:
    using Category = MusicPattern::Category;
    using RecordMap = PatternMaps<Engine::Shared<MusicRecord>>::Map;
    using RecordList = std::vector<Engine::Shared<MusicRecord>>;

    explicit MusicRecordBundle(int64_t userObjectId) : userObjectId_(userObjectId) {}

    int64_t UserObjectId() const { return userObjectId_; }
    void SetUserObjectId(int64_t userObjectId) { userObjectId_ = userObjectId; }

    Engine::Shared<MusicRecord> GetRecord(int64_t code, Category category) const;
    const RecordMap& GetRecordMap(Category category) const { return records_.Of(category); }
    RecordList GetRecords(Category category) const;

    Engine::Shared<MusicRecord> GetRecordByType(int64_t code, PatternType type) const;
    const RecordMap& GetRecordMapByType(PatternType type) const { return records_.Of(type); }
    RecordList GetRecordsByType(PatternType type) const;

    /// The Master ones last.
    RecordList GetRecordsAll() const;
    int GetRecordCount() const { return records_.Count(); }

    void ClearAllRecords() { records_.Clear(); }

protected:
    /// Ignores a null pattern. With `isEvent`, publishes "mstatus.record".
    void Apply(const Engine::Shared<MusicPattern>& pattern, const MusicRecord::Values& values, bool force,
               bool isEvent);

private:
    int64_t userObjectId_;
    PatternMaps<Engine::Shared<MusicRecord>> records_;
};

/// The records of collection and tour plays.
class StandardMusicRecordBundle : public MusicRecordBundle {
public:
    using MusicRecordBundle::MusicRecordBundle;

    void ApplyRecord(const Engine::Shared<MusicPattern>& pattern, int score, int combo, float accuracy, int star,
                     bool allcom, bool isEvent);
};

/// The records of the season's league plays, which have only a score.
class LeagueMusicRecordBundle : public MusicRecordBundle {
public:
    using MusicRecordBundle::MusicRecordBundle;

    /// With `force`, also a lower score replaces the one held.
    void ApplyLeagueRecord(const Engine::Shared<MusicPattern>& pattern, int score, bool force, bool isEvent);
};

/// Reads a record that may be null.
class MusicStatusWrapper {
public:
    using Record = Engine::Shared<MusicRecord>;

    static PatternType GetPatternTypeSafe(const Record& record);
    static int64_t GetPatternCodeSafe(const Record& record) { return record ? record->PatternCode() : -1; }
    static Engine::Shared<MusicPattern> GetPatternSafe(const Record& record);
    static int GetScoreSafe(const Record& record) { return record ? record->Score() : 0; }
    static int GetComboSafe(const Record& record) { return record ? record->Combo() : 0; }
    static float GetAccuracySafe(const Record& record) { return record ? record->Accuracy() : 0; }
    static int GetStarSafe(const Record& record) { return record ? record->Star() : 0; }
    static bool GetAllComboSafe(const Record& record) { return record && record->AllCombo(); }
};

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/music/music.h"
#include "content/music/music_record.h"

namespace Program::Model::Service::Content {

/// One user's progress over the music catalogue: the charts that are unlocked and cleared, and the best records.
/// A Master chart is unlocked and cleared together with its Hard one.
///
/// "mstatus.all" carries the user's object id. "mstatus.unlock", "mstatus.clear" and "mstatus.record" carry a
/// `std::vector<Engine::Value>` of that id, the pattern's code and its type.
class MusicStatus : public Core::ContentsSingleton<MusicStatus> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Record = MusicRecord;
    using RecordBundle = MusicRecordBundle;
    using StandardRecordBundle = StandardMusicRecordBundle;
    using LeagueRecordBundle = LeagueMusicRecordBundle;
    using Category = Music::Pattern::Category;

    /// The codes of the unlocked charts, each with whether it is cleared.
    using StatusMap = PatternMaps<bool>::Map;

    enum class LoadResult { Ok, Except };
    using LoadCallback = Engine::Delegate<void(LoadResult, const Engine::Shared<MusicStatus>&)>;

    /// The status is null unless the result is Ok. Never calls back if the music catalogue closes meanwhile.
    static void Load(int64_t userObjectId, LoadCallback callback);

    explicit MusicStatus(int64_t userObjectId);

    int64_t UserObjectId() const { return userObjectId_; }
    StandardRecordBundle& GetStdRecordBundle() { return stdRecordBundle_; }
    const StandardRecordBundle& GetStdRecordBundle() const { return stdRecordBundle_; }
    LeagueRecordBundle& GetLeagueRecordBundle() { return leagueRecordBundle_; }
    const LeagueRecordBundle& GetLeagueRecordBundle() const { return leagueRecordBundle_; }

    const StatusMap& GetPatternStatus(Category category) const { return status_.Of(category); }
    const StatusMap& GetPatternStatusMap(Category category) const { return status_.Of(category); }
    const StatusMap& GetPatternStatusByType(PatternType type) const { return status_.Of(type); }
    const StatusMap& GetPatternStatusMapByType(PatternType type) const { return status_.Of(type); }
    /// The Master ones last.
    std::vector<std::pair<int64_t, bool>> GetPatternStatusAll() const;
    int GetUnlockedPatternCount() const { return status_.Count(); }

    bool IsUnlocked(int64_t code, Category category) const;
    bool IsUnlockedByType(int64_t code, PatternType type) const;
    bool IsCleared(int64_t code, Category category) const;
    bool IsClearedByType(int64_t code, PatternType type) const;

    int QueryTotalStarCountByType(PatternType type) const;

    /// Over the standard records of the type, or without `useByType` of its whole category; with `useByPackage`, only
    /// of the pieces in that tour pack.
    int64_t QueryTotalScore(bool useByType, PatternType type, bool useByPackage, int64_t packId) const;
    /// The mean over the same records, leaving out those without a score or an accuracy.
    double QueryTotalAccuracy(bool useByType, PatternType type, bool useByPackage, int64_t packId) const;

    /// The number of the composer's unlocked charts, hidden pieces included.
    int QueryUnlockedPatternByComposer(const Engine::Shared<Composer>& composer) const;
    /// The collectable index of the composer's last piece whose chart of that type is unlocked, or -1.
    int QueryLastOpenPatternIndexByType(const Engine::Shared<Composer>& composer, PatternType type) const;
    static int QueryHighestScoreAtComposer(const Engine::Shared<Composer>& composer,
                                           const Engine::Shared<MusicStatus>& mstatus, bool useLeagueRecord);

    /// Enters a chart as the server lists it. These two ignore a null pattern.
    void ApplyStatus(const Engine::Shared<Music::Pattern>& pattern, bool isCleared, bool isEvent);
    /// Unlocks a chart that has been bought or won; one that is cleared stays so.
    void ApplyPatternClear(const Engine::Shared<Music::Pattern>& pattern, bool isCleared, bool isEvent);

    void NotifyAll() const;

    /// A status holds nothing that needs releasing.
    void Dispose() {}

    void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

private:
    void Enter(const Music::Pattern& pattern, bool isCleared);
    void Announce(const std::string& key, const Music::Pattern& pattern) const;
    RecordBundle::RecordList SelectRecords(bool useByType, PatternType type, bool useByPackage, int64_t packId) const;

    int64_t userObjectId_;
    StandardRecordBundle stdRecordBundle_;
    LeagueRecordBundle leagueRecordBundle_;
    PatternMaps<bool> status_;
};

}  // namespace Program::Model::Service::Content

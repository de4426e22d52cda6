#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/entities/league_entities.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

class Music;
class Piano;
class PianoLevel;

/// A member of a league group, known as `League::User`.
class LeagueUser {
public:
    using Status = Domain::Entity::LeagueStatus;

    /// The member's best play of one of the day's composers.
    struct UserRecord {
        Engine::Shared<Music> music;  ///< Null before the first play.
        int score = 0;
    };
    using Record = Engine::Shared<UserRecord>;

    explicit LeagueUser(Engine::Shared<Status> entity);

    const Engine::Shared<Status>& UnsafeRawAccess() const { return entity_; }
    int64_t Owner() const { return entity_->owner; }
    int64_t LeagueId() const { return entity_->leagueId; }
    int64_t Tier() const { return static_cast<int64_t>(entity_->tier); }
    std::optional<int64_t> NextTier() const;
    /// Today's date for a member who has never scored.
    Engine::DateTime UpdatedAt() const { return updatedAt_; }
    bool RewardProvide() const { return entity_->rewardProvide; }
    bool IsGhost() const { return entity_->isGhost; }

    const std::string& Nickname() const { return publicData_.nickname; }
    int TotalComposerStat() const { return publicData_.level; }
    /// Null when the catalogue lacks it, as is the level.
    const Engine::Shared<Piano>& GetPiano() const { return piano_; }
    const Engine::Shared<PianoLevel>& GetPianoLevel() const { return pianoLevel_; }

    int TotalScore() const { return entity_->totalScore.value_or(0); }
    /// The total without a composer; 0 for one that the member has not played.
    int GetScore(std::optional<int64_t> composerId = {}) const;

    int RecordCount() const { return static_cast<int>(recordList_.size()); }
    /// These two give null for what they do not find.
    Record GetRecordAtIndex(int index) const;
    Record GetRecordAtComposerId(int64_t composerId) const;
    /// Of equal scores, the earlier record.
    const Record& BestRecord() const { return bestRecord_; }
    const Record& WorstRecord() const { return worstRecord_; }
    /// Goes by the score, and holds for a null record.
    bool IsWorstRecord(const Record& record) const;
    int GetBestScore() const { return bestRecord_ ? bestRecord_->score : 0; }

    int MarbleCount() const { return static_cast<int>(achieveMarbleList_.size()); }
    /// In the server's order, the bonus marble last. That need not be the order of the group's marbles.
    bool IsAchieveMarbleAtIndex(int index) const;
    bool IsAchieveMarble(int64_t marbleId) const;

    void Dispose() { recordList_.clear(); }
    std::string ToString() const { return entity_->ToString(); }

private:
    void AddRecord(std::optional<int64_t> musicId, std::optional<int> score);
    void AddAchieveMarble(int64_t marbleId, bool isAchieve);

    Engine::Shared<Status> entity_;
    Engine::OrderedMap<int64_t, Record> records_;  ///< By composer.
    std::vector<Record> recordList_;
    Engine::OrderedMap<int64_t, bool> achieveMarbleMap_;
    std::vector<bool> achieveMarbleList_;
    Record bestRecord_, worstRecord_;
    Engine::DateTime updatedAt_;
    Domain::Entity::UserPublicData publicData_;
    Engine::Shared<Piano> piano_;
    Engine::Shared<PianoLevel> pianoLevel_;
};

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "content/tour/tour.h"

namespace Program::Model::Service::Content {

class MusicStatus;

/// The stages of one pack at one difficulty, in order, and how far the player has come through them. Known as
/// `Tour::TourList`. Every lookup gives null for what it does not find.
///
/// Progress only grows: a stage that was once cleared or unlocked stays so until the tour service closes.
class TourList {
public:
    /// From the code of a piece to that of its stage, for the stages that no pack has taken yet.
    using RemainMap = std::unordered_map<int64_t, int64_t>;
    /// From the code of a stage to its row, or null.
    using RowFinder = Tour::Row (*)(int64_t code);

    /// Takes the stage of each piece out of `remainTours`. What cannot be made is logged and skipped.
    void Setup(int64_t packId, const std::vector<int64_t>& musicIds, RemainMap& remainTours, RowFinder assetModels,
               PatternType patternType, const Tour::MissLimitTexts& missLimitFormats, const std::string& rewardFormat);

    int64_t PackageId() const { return packId_; }
    PatternType GetPatternType() const { return patternType_; }

    int Count() const { return static_cast<int>(list_.size()); }
    int StageCount() const { return Count(); }
    std::vector<int64_t> TourCodes() const;
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    Engine::Shared<Tour> Get(int64_t code) const;
    Engine::Shared<Tour> GetAtIndex(int index) const;
    Engine::Shared<Tour> GetAtMusicCode(int64_t musicCode) const;
    Engine::Shared<Tour> GetAtPatternId(int64_t patternId) const;
    Engine::Shared<Tour> GetNextTour(const Engine::Shared<Tour>& tour) const;

    /// The stage on which the screens open.
    const Engine::Shared<Tour>& GetLastChallengeTour() const { return last_; }
    /// -1 when there is none.
    int64_t LastChallengeTourCode() const { return last_ ? last_->Code() : -1; }

    bool IsClearedStage(int64_t code) const { return clearedStages_.contains(code); }
    bool IsUnlockedStages(int64_t code) const { return unlockedStages_.contains(code); }
    void AddClearedStage(int64_t code) { clearedStages_.insert(code); }
    void AddUnlockedStages(int64_t code) { unlockedStages_.insert(code); }

    /// Both are false while the tour service does not know the pack.
    bool IsAllCleared() const;
    bool IsAllUnlocked() const;
    /// Whether `status` has the stage's chart unlocked.
    bool IsChallengeStage(const Engine::Shared<MusicStatus>& status, int64_t tourCode) const;

    int QueryClearedStageCount() const;
    int QueryCollectedStarCount() const;
    int MaxStarCount() const { return MAX_STARS * Count(); }

    /// Enters progress, from the last cleared stage or, in an unlocked pack below Master, from the player's collection.
    /// ResetStatus then turns it into the stages' states.
    void SetStageStatuses(int64_t lastTourCode);
    void SetStatusByLastCode();
    void SetStatusByMusicCollection();
    void ResetStatus();

    /// Moves on past a stage that has just been cleared. Does nothing for null.
    void SetNextTour(const Engine::Shared<Tour>& tour);

    void Dispose();
    std::string ToString() const;

private:
    static constexpr int MAX_STARS = 5;

    bool VerifyModel(const Tour::Row& row) const;
    Engine::Shared<TourPackage> Owner() const { return Tour::GetPackage(packId_); }
    void UnlockAt(int index);

    void SetStatusOnAllClear();
    void SetStatusOnLocked();
    void SetStatusOnUnavailableMaster();
    void SetStatusOnBasic(bool isMaster);
    void SetAllStates(Tour::State state);

    std::unordered_map<int64_t, Engine::Shared<Tour>> map_;
    std::vector<Engine::Shared<Tour>> list_;
    int64_t packId_ = 0;
    PatternType patternType_ = PatternType::Normal;
    std::unordered_set<int64_t> clearedStages_, unlockedStages_;
    int64_t lastTourCode_ = 0;
    Engine::Shared<Tour> last_;
};

}  // namespace Program::Model::Service::Content

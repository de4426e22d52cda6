#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/league/ghosts/score_pattern.h"
#include "core/singleton/singleton.h"
#include "net/entities/league_entities.h"
#include "net/records/league_data.h"

namespace Program::Model::Service::Content {

class LeagueSchedule;

/// An invented player who can take an empty place of a league group as a ghost; and, through its static members, the
/// catalogue of them. Ghosts exist on the client alone.
class PublicUser : public Core::ContentsSingleton<PublicUser> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using ScorePattern = GhostScorePattern;
    using List = std::vector<Engine::Shared<PublicUser>>;
    using Status = Engine::Shared<Domain::Entity::LeagueStatus>;

    // The catalogue.

    /// In sheet order; null for a tier that has none. Valid until the service closes.
    static const List* GetUserDatasAtTier(int64_t tier);
    /// Null when there is none.
    static Engine::Shared<PublicUser> GetUserData(int64_t tier, int index);
    /// The number of tiers that have public users.
    static int UserDataListCountAtTier();

    /// In percent: how far a ghost's total falls below the one before.
    static double BaseScoreDeductionRatio();
    static double ScoreDeductionRatioRange();
    /// In percent: one composer's share of a ghost's total.
    static double BaseScoreDivideRatio();
    static double ScoreDivideRatioRange();
    static int LimitPerGhostScore();

    /// Drops the members who have not scored, except the player, and appends ghosts below the weakest that is left,
    /// until there are `count`. `endAt` is the season's end in milliseconds. The list stays as it was when it is too
    /// long, when nobody would be left, and when today's schedule or a ghost is missing from the sheets.
    static void FillLeagueStatuses(int64_t tier, int64_t leagueId, int count, int64_t endAt,
                                   std::vector<Status>& target, const ScorePattern& scorePattern);

    // One public user. The scores are those of the last fill that used it.

    explicit PublicUser(Engine::Shared<Domain::Asset::PublicUserData> row);

    const Engine::Shared<Domain::Asset::PublicUserData>& UnsafeRawAccess() const { return assetModel_; }
    int64_t ObjectId() const { return objectId_; }
    int64_t Tier() const { return tier_; }
    const Engine::Shared<Domain::Entity::UserPublicData>& PublicData() const { return publicData_; }

    int ScoresCount() const { return static_cast<int>(scores_.size()); }
    /// Ignored out of range.
    void SetScore(int index, int64_t score);
    /// 0..100,000,000; 0 out of range.
    int64_t GetScores(int index) const;
    int64_t Score1() const { return GetScores(0); }
    int64_t Score2() const { return GetScores(1); }
    int64_t Score3() const { return GetScores(2); }
    int64_t TotalScore() const { return totalScore_; }
    void SetTotalScore(int64_t score) { totalScore_ = score; }

    /// The ghost as a member's record, with a piece by each composer that the two ids choose. `index` has no effect.
    Status ToLeagueStatus(int64_t objectId, int64_t leagueId, const LeagueSchedule& schedule, int64_t updatedAt,
                          int index) const;

    void Dispose();

private:
    Engine::Shared<Domain::Asset::PublicUserData> assetModel_;
    int64_t objectId_;
    int64_t tier_;
    std::array<int64_t, 3> scores_{};
    int64_t totalScore_ = 0;
    Engine::Shared<Domain::Entity::UserPublicData> publicData_;
};

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/league/league_user.h"

namespace Program::Model::Service::Content {

/// A member's place in one ranked list, known as `League::UserList::RankData`. The lists of a group share the member.
struct LeagueRankData {
    Engine::Shared<LeagueUser> user;
    int64_t rank = 0;        ///< From 1; 0 in a list that lacks the player.
    bool needToWin = false;  ///< The member's score is at or above the player's.
};

/// The player's place in one ranked list, known as `League::MyStatus`.
class LeagueMyStatus {
public:
    static Engine::Shared<LeagueMyStatus> Create(Engine::Shared<LeagueRankData> rankData, int64_t userCount);

    const Engine::Shared<LeagueRankData>& GetRankData() const { return rankData_; }
    const Engine::Shared<LeagueUser>& Status() const { return rankData_->user; }
    int64_t Rank() const { return rankData_->rank; }
    /// The size of the group.
    int64_t Count() const { return count_; }

private:
    Engine::Shared<LeagueRankData> rankData_;
    int64_t count_ = 0;
};

/// The members of a group, ranked by their totals or by their scores for one composer; known as `League::UserList`.
/// Every lookup gives null for what it does not find.
class LeagueUserList {
public:
    using RankData = LeagueRankData;
    using Statuses = std::vector<Engine::Shared<Domain::Entity::LeagueStatus>>;

    void Setup(const Statuses& entities, int userCount);
    void SetupAtComposer(const LeagueUserList& users, int userCount, int64_t composerId);

    /// The higher score first; of equal scores, the one that was updated later.
    void SortByScore(std::optional<int64_t> composerId);
    /// Numbers the places, unless the player is missing.
    void UpdateRankData();

    int Count() const { return static_cast<int>(list_.size()); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }

    Engine::Shared<LeagueUser> Get(int64_t objectId) const;
    Engine::Shared<RankData> GetRankData(int64_t objectId) const;
    Engine::Shared<LeagueUser> GetAtIndex(int index) const;
    Engine::Shared<RankData> GetRankDataAtIndex(int index) const;
    const Engine::Shared<LeagueMyStatus>& GetMyStatus() const { return myStatus_; }

    /// How many members score less than this one.
    int GetWinCount(const Engine::Shared<RankData>& rankData) const;

    void Dispose();

private:
    void Add(Engine::Shared<LeagueUser> user, int userCount);
    int ScoreOf(const Engine::Shared<RankData>& entry) const { return entry->user->GetScore(composerId_); }

    std::optional<int64_t> composerId_;
    Engine::OrderedMap<int64_t, Engine::Shared<RankData>> map_;  ///< By owner.
    std::vector<Engine::Shared<RankData>> list_;
    Engine::Shared<LeagueMyStatus> myStatus_;
};

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/league/league_benefit.h"
#include "content/league/league_marble.h"
#include "content/league/league_user_list.h"
#include "core/singleton/singleton.h"
#include "foundation/time/timer.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

/// The player's group for one season, which never changes once it is made; and, through its static members, the league
/// service. Every lookup gives null for what it does not find.
class League : public Core::ContentsSingleton<League> {
public:
    class _Singleton;  // league_state.h
    static Engine::Shared<ISingleton> NewSingleton();

    using User = LeagueUser;
    using UserList = LeagueUserList;
    using MyStatus = LeagueMyStatus;
    using Benefit = LeagueBenefit;
    using BenefitList = LeagueBenefitList;
    using Marble = LeagueMarble;
    using MarbleIcon = LeagueMarbleIcon;

    using GroupEntity = Engine::Shared<Domain::Entity::LeagueGroup>;
    using Statuses = UserList::Statuses;
    using FilePath = MarbleIcon::FilePath;
    /// Chooses a composer's list; without one, the list by total score.
    using ComposerId = std::optional<int64_t>;

    static constexpr int GROUP_SIZE = 10;
    static constexpr int TIER_COUNT = static_cast<int>(Domain::Type::LeagueTierType::GRAND_MASTER_3) + 1;

    struct ComfortTicketData {
        int64_t senderId = 0;
        Engine::DateTime expiredAt;
    };

    enum class VerifyScheduleResult { Ok, NullScheduleExcept, NullComposerExcept, DuplicateComposerExcept };
    enum class JoinResult { Ok, AlreadyJoined, FailedToJoin, Except };
    enum class GetStatusResult { Ok, NotJoinedLeague, Except, SubStatusExcept };
    enum class GetPlayersResult { Ok, OkAsOldSeason, RequireToGetStatus, Except };
    enum class TakeComfortTicketResult { Ok, Except };
    enum class SeasonOffResult { Ok, AlreadyOffLeague, EmptyStatus, Except };

    using JoinCallback = Engine::Delegate<void(JoinResult)>;
    using GetStatusCallback = Engine::Delegate<void(GetStatusResult, const GroupEntity&)>;
    using GetPlayersCallback = Engine::Delegate<void(GetPlayersResult, const Engine::Shared<League>&, bool fromCache)>;
    /// A ticket of the answer that could not be read stays in its place, empty.
    using ComfortTickets = std::vector<std::optional<ComfortTicketData>>;
    using TakeComfortTicketCallback = Engine::Delegate<void(TakeComfortTicketResult, const ComfortTickets&)>;
    /// `direction` is 1 for a promotion, -1 for a demotion, and else 0.
    using SeasonOffCallback = Engine::Delegate<void(SeasonOffResult, std::optional<int64_t> nextTier, int direction)>;

    // The tables.

    static std::string DirnameMedal();
    static std::string DirnameMarble();

    static std::string TierToString(int64_t tier);
    /// For a countdown: hours, minutes and seconds are its arguments 1 to 3.
    static std::string TimerFormat();
    static Engine::Shared<BenefitList> GetBenefitList(int64_t tier);

    static FilePath GetMedalPath(int64_t tier);
    static int GetMedalPathCount();
    /// By tier; null where no medal is configured.
    static std::vector<FilePath> GetMedalPaths();

    static Engine::Shared<MarbleIcon> GetMarbleIcon(int64_t code);
    static int GetMarbleIconCount();
    static std::vector<Engine::Shared<MarbleIcon>> MarbleIcons();

    // The player's season.

    static Engine::Shared<League> CurrentLeague();
    static void SetCurrentLeague(Engine::Shared<League> group);
    static void ClearCurrentGroup() { SetCurrentLeague(nullptr); }
    /// There is a current group, and its season has not ended.
    static bool IsJoining();
    /// Sets the group whose players GetPlayers loads, as GetStatus does.
    static void KeepLeagueStatus(GroupEntity entity);
    static VerifyScheduleResult VerifySchedule();

    // The requests. None calls back once the service has closed.

    static void Join(JoinCallback callback);
    /// Also replaces the player's league records with the server's.
    static void GetStatus(GetStatusCallback callback);
    /// Makes the group, filled up with ghosts, the current one, and updates its feed. `forceWrite` passes the ranking
    /// cache by. A refusal is reported like silence: as Except, when the time limit has run out.
    static void GetPlayers(bool forceWrite, GetPlayersCallback callback);
    static void TakeComfortTicket(TakeComfortTicketCallback callback);
    static void SeasonOff(SeasonOffCallback callback);

    // One group.

    /// Null without members.
    static Engine::Shared<League> Create(GroupEntity groupEntity, Statuses statusEntities);

    const GroupEntity& RawEntity() const { return leagueGroup_; }
    const Statuses& RawEntities() const { return rawEntities_; }

    int64_t LeagueId() const { return leagueGroup_->objectId; }
    int64_t Tier() const { return static_cast<int64_t>(leagueGroup_->tier); }
    int Variance() const { return leagueGroup_->variance; }
    int UserCount() const { return static_cast<int>(rawEntities_.size()); }
    FilePath MedalPath() const { return GetMedalPath(Tier()); }

    std::optional<Engine::DateTime> EndAt() const { return endAt_; }
    /// The day that the season belongs to, which is not the day of a midnight that ends it.
    int DayOfMonth() const { return dayOfMonth_; }
    bool IsExpired() const;
    /// Runs on the server's clock from now until the end.
    Engine::Shared<Ext::Timer> GetTimer() const;

    /// In the order of their codes, the bonus marble last.
    int GetMarbleCount() const { return static_cast<int>(marbleList_.size()); }
    Engine::Shared<Marble> GetMarbleAtIndex(int index) const;

    int ComposerUserCount() const { return static_cast<int>(composerUsers_.size()); }
    Engine::Shared<UserList> GetUsers(ComposerId composerId = {}) const;
    Engine::Shared<UserList::RankData> GetRankDataAtIndex(int index, ComposerId composerId = {}) const;
    Engine::Shared<User> GetUser(int64_t objectId, ComposerId composerId = {}) const;
    Engine::Shared<User> GetUserAtIndex(int index, ComposerId composerId = {}) const;
    Engine::Shared<MyStatus> GetMyStatus(ComposerId composerId = {}) const;
    Engine::Shared<User> GetMyStatusUser(ComposerId composerId = {}) const;
    Engine::Shared<User> GetLowestUserWithoutGhost(ComposerId composerId = {}) const;

    /// How many members have their best for the piece's composer on this very piece.
    int GetBestMusicUserCount(const Engine::Shared<Music>& music) const;
    bool IsAllZeroScore(ComposerId composerId = {}) const;

private:
    void Setup(GroupEntity groupEntity, Statuses statusEntities);
    void SetupMarbles(const Domain::Entity::LeagueStatus& member);
    void SetupLists();

    std::optional<Engine::DateTime> endAt_;
    int dayOfMonth_ = 1;
    std::vector<Engine::Shared<Marble>> marbleList_;
    Engine::Shared<UserList> totalUsers_;
    Engine::OrderedMap<int64_t, Engine::Shared<UserList>> composerUsers_;
    GroupEntity leagueGroup_;
    Statuses rawEntities_;
};

}  // namespace Program::Model::Service::Content

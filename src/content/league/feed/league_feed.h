#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton.h"
#include "net/entities/league_entities.h"
#include "net/records/league_data.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

class League;

/// A line of the group's news: a member's activity, which the server reports, or a notice that the client makes. Its
/// static members are the feed itself.
class LeagueFeed : public Core::ContentsSingleton<LeagueFeed> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using Entity = Engine::Shared<Domain::Entity::LeagueFeedEntity>;
    using Entities = std::vector<Entity>;
    using List = std::vector<Engine::Shared<LeagueFeed>>;

    enum class NoticeType { Default = 1, FireceGame, DemotionWaring, TimeLimit };

    /// The sheet's row for a feed id. Notices have none.
    class LeagueFeedAssetModel {
    public:
        explicit LeagueFeedAssetModel(int64_t feedId);

        int Type() const { return data_ ? data_->type : 0; }
        int Value() const { return data_ ? data_->value : 0; }
        int64_t MessageLocaleCode() const;

    private:
        int64_t feedId_;
        Engine::Shared<Domain::Asset::LeagueFeedData> data_;
    };

    // A notice's object id, which is its feed id too.
    static constexpr int64_t DefaultNoticeId = -11;
    static constexpr int64_t FireceGameNoticeId = -22;
    static constexpr int64_t DemotionWaringNoticeId = -33;
    static constexpr int64_t TimeLimitNoticeId = -44;
    static bool IsNoticeFeed(int64_t objectId);

    // The settings. Times are seconds.

    static constexpr int FeedsMaxCount = 10;
    static constexpr int LeagueUserCount = 10;
    static int LeagueDeadLinePhase1();
    static int LeagueDeadLinePhase2();
    static int LeagueDeadLinePhase3();
    /// How many of the last places are demoted.
    static int LeagueDemoteRankRange();
    /// A game is fierce when so many activity lines fall within that time.
    static int FireceGameCheckCount();
    static int FireceGameCheckTimeRange();

    // The feed, newest first. A lookup gives null for what it does not find.

    /// Rebuilds the feed from the server's lines, or from the stored ones, and adds the notices that are due. A group
    /// that is null or has expired changes nothing.
    static void UpdateFromNet(const Engine::Shared<League>& league, const Entities& entities);
    static void UpdateFromCache(const Engine::Shared<League>& league);
    /// The group of the last update.
    static Engine::Shared<League> GetLeague();

    /// 0, 1 or 2 as the season's end draws near; -1 before that, and without an end.
    static int TimeLimitPhase();
    /// Updates the feed from the stored lines, so that it holds the deadline's notice, and calls back at once.
    static void CheckAlmostFinish(const Engine::Delegate<void(int phase, bool almostFinished)>& callback);

    static int FeedsCount();
    static bool IsNoFeed() { return FeedsCount() == 0; }
    static Engine::Shared<LeagueFeed> GetFeed(int64_t objectId);
    static Engine::Shared<LeagueFeed> GetFeedAt(int index);
    static List GetFeeds();
    static List GetActiveLogFeeds();
    static List GetNoticeLogFeeds();
    /// Empty unless the whole range exists.
    static List GetRangeFeeds(int index, int count);

    /// Marks the line as read, for good.
    static void ReadFeed(const Engine::Shared<LeagueFeed>& feed);
    static bool IsNewFeed(int64_t objectId);
    static int NewFeedsCount();

    /// These two also drop the stored lines and their read marks.
    static void Remove(int64_t objectId);
    static void RemoveRange(int index, int count);
    /// Forgets the stored lines.
    static void ClearCache();

    /// Empty for anybody outside the feed's group.
    static std::string GetUserName(int64_t userObjectId);

    // One line.

    /// Null unless the line is about a member of the current group.
    static Engine::Shared<LeagueFeed> Create(const Entity& entity);
    explicit LeagueFeed(Entity entity);

    const Entity& UnsafeRawAccess() const { return entityModel_; }
    int64_t ObjectId() const { return entityModel_->objectId; }
    int64_t LeagueId() const { return entityModel_->leagueId; }
    int64_t FeedId() const { return entityModel_->feedId; }
    /// The member that the line is about; for a notice, the player.
    int64_t Owner() const { return entityModel_->userObjectId; }

    bool IsNotice() const { return entityModel_->noticeType.has_value(); }
    bool IsActiveLog() const { return !IsNotice(); }
    std::optional<NoticeType> GetNoticeType() const;

    Engine::DateTime CreatedAt() const { return createdAt_; }
    Engine::TimeSpan TimeAgo() const;
    /// Two days old or older.
    bool IsExpired() const { return TimeAgo().Days() > 1; }
    bool IsNew() const { return IsNewFeed(ObjectId()); }

    /// With colour tags.
    std::string Message() const;

    std::string ToString() const { return entityModel_->ToString(); }

private:
    std::string ToActiveLogMessage(const std::string& format, const std::vector<int64_t>& args) const;
    std::string GetUserNameWithColor() const;

    LeagueFeedAssetModel assetModel_;
    Entity entityModel_;
    Engine::DateTime createdAt_;
};

}  // namespace Program::Model::Service::Content

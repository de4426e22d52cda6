/*
 * Each factory answers whether its notice is due, and the shared Create turns a yes into an
 * ordinary feed record. IsValid has to run before CreatedAt, because the activity notice finds its
 * date while checking.
 */
#include "content/league/feed/notice_factories.h"

#include "account/profile/account.h"
#include "content/league/league.h"
#include "foundation/time/time_extension.h"
#include "net/status/net_time.h"

namespace Program::Model::Service::Content {

namespace {

bool IsFireceGame(const LeagueFeed& recentFeed, const LeagueFeed& oldFeed) {
    // Expects the newer feed first; swapped, the difference is negative and passes any range from
    // zero up.
    return (recentFeed.CreatedAt() - oldFeed.CreatedAt()).TotalSeconds() <= LeagueFeed::FireceGameCheckTimeRange();
}

}  // namespace

Engine::Shared<LeagueFeed> NoticeFactory::Create(const League& league) {
    if (!IsValid()) return nullptr;

    const auto entity = Engine::MakeShared<Domain::Entity::LeagueFeedEntity>();
    entity->objectId = ObjectId();
    entity->createdAt = Ext::TimeExtension::DateTimeToUnixTimeMs(CreatedAt()) + infortance_;
    entity->leagueId = league.LeagueId();
    entity->userObjectId = Account::GetUserObjectId();
    entity->feedId = FeedId();
    if (const auto type = GetNoticeType()) entity->noticeType = static_cast<int>(*type);
    // This can still give null for a notice that is due, when there is no current league or the
    // player is not in it.
    return LeagueFeed::Create(entity);
}

Engine::DateTime NoticeFactory::CreatedAt() const {
    return NetTime::Time();
}

bool FireceGameNoticeFactory::IsValid() {
    const LeagueFeed::List lines = LeagueFeed::GetActiveLogFeeds();
    const int runLength = LeagueFeed::FireceGameCheckCount();
    if (runLength <= 0) return false;

    // Slides a window over the lines, newest first. With 7 lines and a run of 5 it tries 0..4,
    // 1..5 and 2..6; with fewer lines than a run the signed bound is negative and nothing is
    // tried.
    for (int newest = 0; newest <= std::ssize(lines) - runLength; ++newest) {
        if (IsFireceGame(*lines[newest], *lines[newest + runLength - 1])) {
            createdAt_ = lines[newest]->CreatedAt();
            return true;
        }
    }
    return false;
}

bool DemotionWaringNoticeFactory::IsValid() {
    const auto mine = LeagueFeed::GetLeague()->GetMyStatus();
    // With 10 places and a range of 3, ranks 8 to 10 get the notice.
    return mine && mine->Rank() > LeagueFeed::LeagueUserCount - LeagueFeed::LeagueDemoteRankRange();
}

}  // namespace Program::Model::Service::Content

/*
 * Builds and serves the news feed of one league group, all of it held in a single shared state. An
 * update first passes Initialize, which picks the group and loads the signed-in user's stores, and
 * then Update, which adds the given lines and the notices, cuts the list to its maximum and saves
 * what is left. The lookups read the resulting list and never refresh it themselves. Read marks
 * live in a second store, which outlasts the updates and loses a mark only when its line is
 * removed.
 */
#include "content/league/feed/league_feed.h"

#include <algorithm>
#include <iterator>

#include "content/league/feed/league_feed_caches.h"
#include "content/league/feed/notice_factories.h"
#include "content/league/league.h"
#include "content/settings/config.h"
#include "foundation/containers/array_extension.h"
#include "net/status/net_time.h"
#include "platform/runtime/math.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

namespace {

constexpr int64_t CONFIG_DEMOTE_RANK_RANGE = 2000602;
constexpr int64_t CONFIG_FIERCE_COUNT = 2000703;
constexpr int64_t CONFIG_FIERCE_MINUTES = 2000704;
constexpr int64_t CONFIG_PHASE1_MINUTES = 2000705;
constexpr int64_t CONFIG_PHASE2_MINUTES = 2000706;
constexpr int64_t CONFIG_PHASE3_MINUTES = 2000707;

// The default is in minutes too, so 180 becomes 10800 seconds.
int ConfiguredSeconds(int64_t id, int defaultMinutes) {
    return Engine::ToInt(Config::GetInteger(id, defaultMinutes) * 60.0);
}

LeagueFeed::List FeedsThat(bool (LeagueFeed::*test)() const) {
    LeagueFeed::List feeds;
    // The algorithm calls the member pointer through std::invoke, which dereferences the shared
    // pointer of each line.
    std::ranges::copy_if(LeagueFeed::GetFeeds(), std::back_inserter(feeds), test);
    return feeds;
}

}  // namespace

class LeagueFeed::_Singleton : public ISingleton {
public:
    // The placeholder takes the user's object id, so accounts on one device keep separate lines
    // and read marks.
    LeagueFeedCaches feedCaches{"d73a49f71f.{0}"};
    LeagueFeedCaches seenFeedCaches{"seend73a49f71f.{0}"};
    Shared<League> league;
    List feedList;  ///< Newest first.

    /// Starts an update: an empty list, and the stores of whoever is signed in. False for a group that has no feed.
    bool Initialize(const Shared<League>& group) {
        // Leaves before anything is touched, so the previous group and its feed stay in place.
        if (!group || group->IsExpired()) return false;

        league = group;
        feedCaches.Load();
        seenFeedCaches.Load();
        feedList.clear();
        return true;
    }

    // Needs a successful Initialize before it, because the notices dereference the group. The
    // given lines go in first, so a notice among them wins over a fresh one with the same id,
    // which Add then ignores.
    void Update(const Entities& entities) {
        for (const Entity& entity : entities) Add(Create(entity));
        for (const auto& notice : MakeNotices()) Add(notice);
        // With 12 lines this removes 2 from index 10, the oldest ones. With 8 the count is -2, for
        // which GetRangeFeeds gives an empty list, so nothing is removed.
        RemoveRange(FeedsMaxCount, FeedsCount() - FeedsMaxCount);

        Entities kept;
        for (const auto& feed : feedList) kept.push_back(feed->UnsafeRawAccess());
        // Clearing before adding leaves just this feed's lines in the store, so a line dropped as
        // expired or surplus does not return with the next UpdateFromCache.
        feedCaches.Clear();
        feedCaches.AddRange(kept);
    }

private:
    void Add(const Shared<LeagueFeed>& feed) {
        if (!feed || feed->IsExpired() || GetFeed(feed->ObjectId())) return;

        // Finds the first line older than the new one, which keeps the list newest first. Among
        // equal times the new line goes last: 20 put into 30, 20, 10 lands before the 10.
        const auto place =
            std::ranges::upper_bound(feedList, feed->CreatedAt(), std::greater(), &LeagueFeed::CreatedAt);
        feedList.insert(place, feed);
    }

    List MakeNotices() {
        List notices{timeLimitNoticeFactory_.Create(*league), demotionWaringNoticeFactory_.Create(*league),
                     MakeFireceGameNotice()};
        std::erase(notices, nullptr);
        // The default notice is only a filler for when no other notice is due.
        return notices.empty() ? List{defaultNoticeFactory_.Create(*league)} : notices;
    }

    /// The notice of another run replaces the stored one, and so is unread again.
    Shared<LeagueFeed> MakeFireceGameNotice() {
        auto notice = fireceGameNoticeFactory_.Create(*league);
        const Entity stored = feedCaches.Get(FireceGameNoticeId);
        // Remove drops the line, the stored record and the read mark together. Without it, Add
        // would reject the new notice because of its fixed id, or the old mark would make it look
        // read. An equal creation time means the same run, whose mark is kept.
        if (notice && stored && stored->createdAt != notice->UnsafeRawAccess()->createdAt) Remove(FireceGameNoticeId);
        return notice;
    }

    DefaultNoticeFactory defaultNoticeFactory_{0};
    FireceGameNoticeFactory fireceGameNoticeFactory_{1};
    DemotionWaringNoticeFactory demotionWaringNoticeFactory_{2};
    TimeLimitNoticeFactory timeLimitNoticeFactory_{3};
};

Shared<Core::ISingleton> LeagueFeed::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

int LeagueFeed::LeagueDeadLinePhase1() {
    return ConfiguredSeconds(CONFIG_PHASE1_MINUTES, 180);
}

int LeagueFeed::LeagueDeadLinePhase2() {
    return ConfiguredSeconds(CONFIG_PHASE2_MINUTES, 30);
}

int LeagueFeed::LeagueDeadLinePhase3() {
    return ConfiguredSeconds(CONFIG_PHASE3_MINUTES, 10);
}

int LeagueFeed::LeagueDemoteRankRange() {
    return Config::GetInteger(CONFIG_DEMOTE_RANK_RANGE, 3);
}

int LeagueFeed::FireceGameCheckCount() {
    return Config::GetInteger(CONFIG_FIERCE_COUNT, 5);
}

int LeagueFeed::FireceGameCheckTimeRange() {
    return ConfiguredSeconds(CONFIG_FIERCE_MINUTES, 30);
}

void LeagueFeed::UpdateFromNet(const Shared<League>& league, const Entities& entities) {
    if (Singleton().Initialize(league)) Singleton().Update(entities);
}

void LeagueFeed::UpdateFromCache(const Shared<League>& league) {
    _Singleton& state = Singleton();
    // Passes a copy of the stored lines, since Update changes and clears that store while it
    // works.
    if (state.Initialize(league)) state.Update(Entities(state.feedCaches.begin(), state.feedCaches.end()));
}

Shared<League> LeagueFeed::GetLeague() {
    return Singleton().league;
}

// Tests the shortest deadline first, as a time below it is below the others too. With the default
// settings, 1200 seconds left is not under 600 but is under 1800, which gives 1. Exactly 600 also
// gives 1, and a season already past its end gives 2.
int LeagueFeed::TimeLimitPhase() {
    const auto league = GetLeague();
    const auto endAt = league ? league->EndAt() : std::nullopt;
    if (!endAt) return -1;

    const int secondsLeft = Engine::RoundToInt((*endAt - NetTime::Time()).TotalSeconds());
    if (secondsLeft < LeagueDeadLinePhase3()) return 2;
    if (secondsLeft < LeagueDeadLinePhase2()) return 1;
    return secondsLeft < LeagueDeadLinePhase1() ? 0 : -1;
}

// The callback runs even when the update is refused; without a group it receives -1 and false.
void LeagueFeed::CheckAlmostFinish(const Engine::Delegate<void(int, bool)>& callback) {
    const int phase = TimeLimitPhase();
    UpdateFromCache(GetLeague());
    callback(phase, phase >= 0);
}

int LeagueFeed::FeedsCount() {
    return static_cast<int>(Singleton().feedList.size());
}

Shared<LeagueFeed> LeagueFeed::GetFeed(int64_t objectId) {
    const List& feeds = Singleton().feedList;
    const auto found = std::ranges::find(feeds, objectId, &LeagueFeed::ObjectId);
    return found == feeds.end() ? nullptr : *found;
}

Shared<LeagueFeed> LeagueFeed::GetFeedAt(int index) {
    return Ext::Collection::ArrayExtension::GetAtSafe(Singleton().feedList, index);
}

LeagueFeed::List LeagueFeed::GetFeeds() {
    return Singleton().feedList;
}

LeagueFeed::List LeagueFeed::GetActiveLogFeeds() {
    return FeedsThat(&LeagueFeed::IsActiveLog);
}

LeagueFeed::List LeagueFeed::GetNoticeLogFeeds() {
    return FeedsThat(&LeagueFeed::IsNotice);
}

LeagueFeed::List LeagueFeed::GetRangeFeeds(int index, int count) {
    // Subtracting the index, rather than adding it to the count, keeps a huge count from
    // overflowing.
    if (index < 0 || count <= 0 || count > FeedsCount() - index) return {};

    const auto first = Singleton().feedList.begin() + index;
    return List(first, first + count);
}

void LeagueFeed::ReadFeed(const Shared<LeagueFeed>& feed) {
    if (feed) Singleton().seenFeedCaches.Add(feed->UnsafeRawAccess());
}

bool LeagueFeed::IsNewFeed(int64_t objectId) {
    return !Singleton().seenFeedCaches.Contains(objectId);
}

int LeagueFeed::NewFeedsCount() {
    return static_cast<int>(std::ranges::count_if(Singleton().feedList, &LeagueFeed::IsNew));
}

void LeagueFeed::Remove(int64_t objectId) {
    _Singleton& state = Singleton();
    std::erase(state.feedList, GetFeed(objectId));
    state.feedCaches.Remove(objectId);
    state.seenFeedCaches.Remove(objectId);
}

void LeagueFeed::RemoveRange(int index, int count) {
    // GetRangeFeeds returns a list of its own, so Remove can shrink the feed during the loop.
    for (const auto& feed : GetRangeFeeds(index, count)) Remove(feed->ObjectId());
}

void LeagueFeed::ClearCache() {
    // The list in memory and the read marks stay as they are.
    Singleton().feedCaches.Clear();
}

std::string LeagueFeed::GetUserName(int64_t userObjectId) {
    const auto league = GetLeague();
    const auto user = league ? league->GetUser(userObjectId) : nullptr;
    return user ? user->Nickname() : "";
}

}  // namespace Program::Model::Service::Content

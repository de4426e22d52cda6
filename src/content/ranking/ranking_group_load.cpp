/*
 * Loads one page of a ranking together with the player's own rank. LoadGroup checks the login and
 * the chart or pack, binds the steps to that ranking, and starts a GroupLoad. The load tries the
 * cache, then asks the server for the rank if it needs it, then for the page, and stores a first
 * page before handing it over. An optional watch runs beside the requests, and done_ settles which
 * of them decides the outcome.
 */
#include <algorithm>
#include <functional>
#include <memory>

#include "account/profile/account.h"
#include "content/music/music.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/ranking/ranking.h"
#include "content/tour/tour.h"
#include "content/while_open.h"
#include "net/http/http_client.h"
#include "net/status/net_time.h"
#include "platform/engine/scene/time.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Engine::Delegate;
using Engine::Shared;

namespace {

using Result = Ranking::LoadGroupResult;

/// The steps of a load, bound to one ranking.
struct Commands {
    Delegate<void(RankingCache::GroupCallback)> readCache;
    Delegate<void(Ranking::QueryMyRankCallback)> queryMyRank;
    // Takes the position of the first row, not the number of the page.
    Delegate<void(int firstIndex, Ranking::LoadPageCallback)> loadPage;
    Delegate<Shared<RankingGroup>(Shared<RankingPage>, Shared<RankingMyRank>)> makeGroup;
};

struct Options {
    bool useTimeout, force, useGetMyRank;
    std::optional<int> pageIndex;
};

/// One load, kept alive by the callbacks that it waits for.
class GroupLoad : public std::enable_shared_from_this<GroupLoad> {
public:
    GroupLoad(Options options, Commands commands, Ranking::LoadGroupCallback callback)
        : options_(options), commands_(std::move(commands)), callback_(std::move(callback)) {}

    // Needs the object to be owned by a shared pointer already, since the callbacks take
    // shared_from_this, so this work cannot move into the constructor.
    void Start() {
        if (!RankingCache::Enabled()) return AskServer();
        commands_.readCache(WhileOpen<Ranking>(std::bind_front(&GroupLoad::OnCacheRead, shared_from_this())));
    }

private:
    void OnCacheRead(const Shared<RankingGroup>& cached) {
        // An absent pageIndex does not equal 0, so a load that looks for the player's own page
        // goes on to the server even when the cache has an answer.
        if (cached && !options_.force && options_.pageIndex == 0) return Deliver(cached);

        // Even a cached group that cannot be the answer can supply the rank, which saves the first
        // of the two requests.
        if (cached) myRank_ = cached->GetMyRank();
        AskServer();
    }

    void AskServer() {
        // Taken before either request goes out, so the time passed on to the cache is not later
        // than the data it describes.
        requestedAt_ = NetTime::RealTime();
        if (myRank_ && !options_.useGetMyRank) {
            RequestPage();
        } else {
            commands_.queryMyRank({shared_from_this(), &GroupLoad::OnMyRank});
        }
        // One limit covers both requests: with 3 seconds, a rank that takes 2 leaves 1 for the
        // page. Reading the cache beforehand does not count.
        if (options_.useTimeout) Ext::Quelt3D::CoroutineTaskManager::AddTask(WatchTime(shared_from_this()));
    }

    void OnMyRank(Ranking::QueryMyRankResult result, const Shared<RankingMyRank>& myRank) {
        // The watch may have reported a timeout already, and going on would call back a second
        // time.
        if (done_) return;
        if (result != Ranking::QueryMyRankResult::Ok) return Fail(Result::QueryMyRankingExcept);

        myRank_ = myRank;
        RequestPage();
    }

    void RequestPage() {
        // An unranked player whose number lies past the browsable ranks starts at the first page.
        // With a limit of 500 and 100 a page, number 730 gives page 0 instead of page 7, while an
        // unranked 320 still gives page 3. A pageIndex from the caller overrides this.
        const bool nowhere = myRank_->IsUnRanked() && myRank_->Rank() > Ranking::RankResultLimit();
        const int pageIndex = options_.pageIndex.value_or(nowhere ? 0 : Ranking::GetPageIndex(myRank_->Rank()));
        commands_.loadPage(pageIndex * Ranking::RankLimitPerPage(), {shared_from_this(), &GroupLoad::OnPage});
    }

    void OnPage(Ranking::LoadPageResult result, const Shared<RankingPage>& page) {
        if (done_) return;
        if (result != Ranking::LoadPageResult::Ok) return Fail(Result::LoadPageExcept);
        // Set before the cache is written, so the watch cannot report a timeout while a good page
        // waits for the write.
        done_ = true;

        // The page is the newer of the two answers.
        const auto myRow = std::ranges::find(page->Elements(), Account::GetUserObjectId(), &Ranking::Owner);
        // Keeps the rank consistent with the rows shown: if the query said 12 but the player's row
        // says 11, 11 wins. The rank object is changed in place.
        if (myRow != page->Elements().end()) myRank_->InternalResetRank((*myRow)->Rank());

        const auto group = commands_.makeGroup(page, myRank_);
        // Only the first page is stored, which matches OnCacheRead, where a cached group can
        // answer only for page 0.
        if (page->Index() != 0 || !RankingCache::Enabled()) return Deliver(group);

        // The result of the write is ignored, so a page that could not be stored is still
        // delivered.
        const auto onWritten = [self = shared_from_this(), group](bool) { self->Deliver(group); };
        RankingCache::Overwrite(group, requestedAt_, WhileOpen<Ranking>(onWritten));
    }

    /// An error popup ends the watch for good: the player decides how long to go on.
    static Engine::Routine WatchTime(Shared<GroupLoad> load) {
        // The coroutine holds its own shared pointer to the load, which keeps the load alive until
        // the watch ends.
        const int generation = Ranking::Generation();
        const double deadline = Engine::Time::PreciseNow() + Ranking::RequestTimeLimit();

        do {
            co_yield {};
            // Checked after every wait and before the deadline, so an answer that arrived in the
            // last frame still beats the timeout. Nothing is yielded between this check and Fail.
            if (Ranking::Generation() != generation || load->done_ || Core::Web::HttpClient::Suspended()) co_return;
        } while (Engine::Time::PreciseNow() < deadline);

        load->Fail(Result::Timeout);
    }

    // Does not set done_: a cached answer comes before any request or watch has started, and
    // OnPage has set it already. An empty group is still passed along with Empty.
    void Deliver(const Shared<RankingGroup>& group) { callback_(group->IsEmpty() ? Result::Empty : Result::Ok, group); }

    void Fail(Result result) {
        done_ = true;
        callback_(result, nullptr);
    }

    const Options options_;
    const Commands commands_;
    const Ranking::LoadGroupCallback callback_;
    Engine::DateTime requestedAt_;
    // Comes from the cache or from the rank query, and must be set before RequestPage, which
    // dereferences it.
    Shared<RankingMyRank> myRank_;
    bool done_ = false;  ///< The outcome is settled, so later answers are dropped.
};

}  // namespace

void Ranking::Music::LoadGroup(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                               int64_t patternId, PatternType patternType, LoadGroupCallback callback) {
    if (!Account::IsLoggedIn()) return callback(Result::NotLoggedInExcept, nullptr);
    // Within this struct a bare Music would name Ranking::Music, so the qualifier is needed to
    // reach the catalogue. Failures found here call back before LoadGroup returns.
    if (!Content::Music::GetPatternByType(patternId, patternType)) {
        return callback(Result::PatternNotFoundExcept, nullptr);
    }

    const Commands commands{
        .readCache = std::bind_front(&RankingCache::ReadByMusic, patternId, patternType),
        .queryMyRank = std::bind_front(&QueryMyRankToMusic, patternId, patternType),
        .loadPage = std::bind_front(&LoadPageToMusic, patternId, patternType),
        .makeGroup = [=](auto page, auto myRank) { return Group::CreateByMusic(page, myRank, patternId, patternType); },
    };
    // Nothing here keeps the load after Start returns; from then on it lives through the callbacks
    // and the watch that hold it.
    Engine::MakeShared<GroupLoad>(Options{useTimeout, force, useGetMyRank, pageIndex}, commands, callback)->Start();
}

void Ranking::Total::LoadGroup(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                               int64_t packId, PatternType type, LoadGroupCallback callback) {
    if (!Account::IsLoggedIn()) return callback(Result::NotLoggedInExcept, nullptr);

    // The pack found here is captured by makeGroup, so the finished group uses this same object
    // without a second lookup.
    const auto pack = Tour::GetPackage(packId);
    if (!pack) return callback(Result::PackageNotFoundExcept, nullptr);

    const Commands commands{
        .readCache = std::bind_front(&RankingCache::ReadByTotal, packId, type),
        .queryMyRank = std::bind_front(&QueryMyRankToTotal, packId, type),
        .loadPage = std::bind_front(&LoadPageToTotal, packId, type),
        .makeGroup = [=](auto page, auto myRank) { return Group::CreateByTotal(page, myRank, pack, type); },
    };
    Engine::MakeShared<GroupLoad>(Options{useTimeout, force, useGetMyRank, pageIndex}, commands, callback)->Start();
}

}  // namespace Program::Model::Service::Content

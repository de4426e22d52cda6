/*
 * Keeps each ranking or league group in a file of its own and hands it back while it is fresh. The
 * public calls turn their arguments into an id and then a path, and pass a file routine to
 * StartFileWork, which steps it once a frame and reports through the callback. Every entry is
 * stamped with the singleton's key when written and compared with it when read, so a new key makes
 * the older files unusable without touching the disk. Signal, key and lifetimes all come from the
 * singleton, so it has to be open before an entry is written, read or removed.
 */
#include "content/ranking/cache/ranking_cache.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/league/league.h"
#include "content/ranking/cache/ranking_cache_file.h"
#include "content/ranking/ranking_group.h"
#include "content/settings/config.h"
#include "content/tour/tour_package.h"
#include "core/app/app.h"
#include "core/storage/app_storage.h"
#include "foundation/io/storage.h"
#include "net/status/net_time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Engine::DateTime;
using Engine::MakeShared;
using Engine::Routine;
using Engine::Shared;
using Ext::Async::CancellableSignal;

namespace {

constexpr int64_t CONFIG_ENABLED = 1555001;
constexpr int64_t CONFIG_MUSIC_VALID_SECONDS = 1555002;
constexpr int64_t CONFIG_TOTAL_VALID_SECONDS = 1555003;
constexpr int64_t CONFIG_LEAGUE_VALID_SECONDS = 2000401;

/// As many as the short ranking of the detail page shows.
constexpr int RANKING_ROWS = 4;

}  // namespace

class RankingCache::_Singleton : public ISingleton {
public:
    /// Cancelled by a soft restart, and by the service's own close.
    const Shared<CancellableSignal> signal =
        MakeShared<CancellableSignal>([app = App::Generation(), service = Generation()] {
            // The captured numbers are those of this opening; a change in either one cancels the
            // work that was started under it.
            return App::Generation() != app || Generation() != service;
        });
    DateTime key = NetTime::Time();
    const bool enabled = Config::GetBoolean(CONFIG_ENABLED, false);
    const int musicValidSeconds = Config::GetInteger(CONFIG_MUSIC_VALID_SECONDS, 0);
    const int totalValidSeconds = Config::GetInteger(CONFIG_TOTAL_VALID_SECONDS, 0);
    // Without a configured value a league entry lasts 60 seconds, while the two lifetimes above
    // fall back to 0, which puts the expiry at the very moment of the request.
    const int leagueValidSeconds = Config::GetInteger(CONFIG_LEAGUE_VALID_SECONDS, 60);
};

namespace {

using DoneCallback = RankingCache::DoneCallback;

enum class Progress { Working, Done, Failed };

// Advances the work by one step. An exception derived from std::exception becomes Failed, so it
// reaches the caller as false instead of leaving through the task manager.
Progress Step(Routine& work) {
    try {
        return work.Step() ? Progress::Working : Progress::Done;
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format("RANKING_CACHE:FILE_FAILED, {0}", error));
        return Progress::Failed;
    }
}

/// The first step runs inside the call that starts the work, so work that ends there still answers a frame later.
Routine StepFileWork(Routine work, Shared<CancellableSignal> signal, DoneCallback callback) {
    // Tested before each step, so cancelled work goes no further and its callback is not called.
    for (bool first = true; !CancellableSignal::IsCancelled(signal); first = false) {
        const Progress progress = Step(work);
        if (progress != Progress::Working) {
            // Work that ends in its first step waits here for one frame; work that ends in its
            // third has already yielded twice and answers at once.
            if (first) co_yield {};
            // Tested again, because a restart or a close may have come during the yield or the
            // step.
            if (!CancellableSignal::IsCancelled(signal)) callback(progress == Progress::Done);
            co_return;
        }

        co_yield {};
    }
}

// The signal is fetched when the work starts, which ties the work to the present opening even if
// the service is closed and opened again before it ends.
void StartFileWork(Routine work, DoneCallback callback) {
    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        StepFileWork(std::move(work), RankingCache::Singleton().signal, std::move(callback)));
}

// The parameters are taken by value because the coroutine outlives the call that creates it;
// references could dangle by the time it resumes.
Routine CallBackOnNextFrame(Engine::Action callback, Shared<CancellableSignal> signal) {
    co_yield {};
    if (!CancellableSignal::IsCancelled(signal)) callback();
}

/// An answer that needs no file work still comes on a later frame, as every other answer does.
void CallBackLater(Engine::Action callback) {
    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        CallBackOnNextFrame(std::move(callback), RankingCache::Singleton().signal));
}

void RefuseLater(DoneCallback callback) {
    CallBackLater([callback = std::move(callback)] { callback(false); });
}

// The user is compared because the path does not name one: after a change of account, the previous
// user's file lies where the new user's would.
bool IsUsable(const RankingCache& entry) {
    const auto& model = entry.GetModel();
    return entry.IsValid() && model->key == RankingCache::Singleton().key &&
           model->userObjectId == Account::GetUserObjectId();
}

/// `content` is a ranking group or a league.
void WriteEntry(const std::string& id, const auto& content, int rows, DateTime expiredAt, DoneCallback callback) {
    const RankingCache entry(Account::GetUserObjectId(), content, 0, rows, expiredAt, RankingCache::Singleton().key);
    // Tests the entry as a reader would, so one that is already stale is not written. With a life
    // of 30 seconds, an answer that takes 40 is refused, and a file already at that path stays as
    // it is.
    if (!IsUsable(entry)) return RefuseLater(std::move(callback));

    StartFileWork(RankingCacheFile::Write(RankingCache::ToPath(id), entry.GetModel()), std::move(callback));
}

// The caller names Model, which selects the TryCreate overload, while T is deduced from the
// accessor that is passed in.
template <class Model, class T>
void ReadEntry(const std::string& id, const Shared<T>& (RankingCache::*content)() const,
               Engine::Delegate<void(const Shared<T>&)> callback) {
    const std::string path = RankingCache::ToPath(id);
    if (!Ext::IO::Storage::Exists(path)) return CallBackLater([callback] { callback(nullptr); });

    // Shared with the callback below, because the read fills it over several frames, after this
    // function has returned.
    const auto model = MakeShared<Model>();
    StartFileWork(RankingCacheFile::Read(path, model), [model, content, callback](bool succeeded) {
        // The model is used only after a successful read, since a failed one may have filled just
        // part of it. An entry that is stale by now also gives null, and its file is left in
        // place.
        const auto entry = succeeded ? RankingCache::TryCreate(*model) : nullptr;
        callback(entry && IsUsable(*entry) ? ((*entry).*content)() : nullptr);
    });
}

void RemoveEntry(const std::string& id, DoneCallback callback) {
    const std::string path = RankingCache::ToPath(id);
    // A missing file answers false, so false does not prove that an entry is still there.
    if (!Ext::IO::Storage::Exists(path)) return RefuseLater(std::move(callback));

    StartFileWork(RankingCacheFile::Remove(path), std::move(callback));
}

}  // namespace

Shared<Core::ISingleton> RankingCache::NewSingleton() {
    return MakeShared<_Singleton>();
}

bool RankingCache::Enabled() {
    // IsOpened() comes first so that Singleton() is not reached while the service is closed. The
    // calls below do not test this flag themselves, which leaves it to their callers.
    return IsOpened() && Singleton().enabled;
}

void RankingCache::Overwrite(const Shared<RankingGroup>& group, DateTime requestedAt, DoneCallback callback) {
    if (!group) return RefuseLater(std::move(callback));

    // The content type decides both the id and the lifetime. Whatever is not Music counts as a
    // total, and its tour pack must not be null.
    const bool isMusic = group->GetContentType() == RankingContentType::Music;
    const std::string id = isMusic ? ToMusicId(group->PatternId(), group->GetPatternType())
                                   : ToTotalId(group->TourPack()->Code(), group->GetPatternType());
    const int validSeconds = isMusic ? Singleton().musicValidSeconds : Singleton().totalValidSeconds;
    WriteEntry(id, group, RANKING_ROWS, requestedAt.AddSeconds(validSeconds), std::move(callback));
}

void RankingCache::Overwrite(const Shared<League>& league, DateTime requestedAt, DateTime leagueEndAt,
                             DoneCallback callback) {
    if (!league) return RefuseLater(std::move(callback));

    // An entry must not outlive its league: with 60 seconds, a request at 11:59:30 for a league
    // that ends at 12:00:00 expires at 12:00:00, not at 12:00:30.
    const DateTime expiredAt = std::min(leagueEndAt, requestedAt.AddSeconds(Singleton().leagueValidSeconds));
    WriteEntry(ToLeagueTotalId(), league, League::GROUP_SIZE, expiredAt, std::move(callback));
}

// The reads and removals share their id functions with Overwrite, so the same arguments lead to
// the same file.
void RankingCache::ReadByMusic(int64_t patternId, PatternType type, GroupCallback callback) {
    ReadEntry<Model>(ToMusicId(patternId, type), &RankingCache::GetGroup, std::move(callback));
}

void RankingCache::ReadByTotal(int64_t packId, PatternType type, GroupCallback callback) {
    ReadEntry<Model>(ToTotalId(packId, type), &RankingCache::GetGroup, std::move(callback));
}

void RankingCache::ReadByLeagueTotal(LeagueCallback callback) {
    ReadEntry<LeagueModel>(ToLeagueTotalId(), &RankingCache::GetLeague, std::move(callback));
}

void RankingCache::RemoveByMusic(int64_t patternId, PatternType type, DoneCallback callback) {
    RemoveEntry(ToMusicId(patternId, type), std::move(callback));
}

void RankingCache::RemoveByTotal(int64_t packId, PatternType type, DoneCallback callback) {
    RemoveEntry(ToTotalId(packId, type), std::move(callback));
}

void RankingCache::RemoveByLeagueTotal(DoneCallback callback) {
    RemoveEntry(ToLeagueTotalId(), std::move(callback));
}

void RankingCache::ClearAll() {
    // The clock stands still during a play, and the key has to change all the same.
    DateTime& key = Singleton().key;
    // If key and clock both stand at 1000 ms, the key becomes 1001; if the clock has reached 5000,
    // it becomes 5000. A read under way is refused too, since the keys are compared when it ends.
    key = std::max(NetTime::Time(), key.AddMilliseconds(1));
}

// Type 2 and pattern 1001 give "music/2.1001.csv", whereas a total id puts the type last. The
// enumeration's number is part of the name, so renumbering it would point to other files.
std::string RankingCache::ToMusicId(int64_t patternId, PatternType patternType) {
    return Engine::Format("music/{0}.{1}.csv", static_cast<int>(patternType), patternId);
}

std::string RankingCache::ToTotalId(int64_t packId, PatternType type) {
    return Engine::Format("total/{0}.{1}.csv", packId, static_cast<int>(type));
}

std::string RankingCache::ToPath(std::string_view id) {
    return Core::AppStorage::FolderTemp().Combine({BasePath, id});
}

}  // namespace Program::Model::Service::Content

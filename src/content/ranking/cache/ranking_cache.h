#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/ranking/cache/ranking_cache_model.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

class League;
class RankingGroup;

/// Keeps the first rows of rankings, and the player's league group, in temporary files for a short while. An instance
/// is one such entry. The cache is off unless the configuration turns it on.
///
/// The work is spread over frames, but what is refused or missing is answered at once. Every failure reads as null or
/// false, and after a soft restart nothing calls back.
class RankingCache : public Core::ContentsSingleton<RankingCache> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using BaseModel = RankingCacheBaseModel;
    using Model = RankingCacheModel;
    using LeagueModel = RankingCacheLeagueModel;
    using PatternType = Domain::Type::PatternType;

    using DoneCallback = Engine::Delegate<void(bool succeeded)>;
    using GroupCallback = Engine::Delegate<void(const Engine::Shared<RankingGroup>&)>;
    using LeagueCallback = Engine::Delegate<void(const Engine::Shared<League>&)>;

    /// Below the temporary folder.
    static constexpr std::string_view BasePath = "rankcache/";

    // The service.

    /// False also while the service is closed.
    static bool Enabled();

    /// An entry's life counts from `requestedAt`, when the server was asked for it.
    static void Overwrite(const Engine::Shared<RankingGroup>& group, Engine::DateTime requestedAt,
                          DoneCallback callback = {});
    static void Overwrite(const Engine::Shared<League>& league, Engine::DateTime requestedAt,
                          Engine::DateTime leagueEndAt, DoneCallback callback = {});

    static void ReadByMusic(int64_t patternId, PatternType type, GroupCallback callback);
    static void ReadByTotal(int64_t packId, PatternType type, GroupCallback callback);
    static void ReadByLeagueTotal(LeagueCallback callback);

    static void RemoveByMusic(int64_t patternId, PatternType type, DoneCallback callback = {});
    static void RemoveByTotal(int64_t packId, PatternType type, DoneCallback callback = {});
    static void RemoveByLeagueTotal(DoneCallback callback = {});

    /// Makes every file unusable, as each opening does, without deleting any.
    static void ClearAll();

    static std::string ToMusicId(int64_t patternId, PatternType patternType);
    static std::string ToTotalId(int64_t packId, PatternType type);
    static std::string ToLeagueTotalId() { return "league_total/1.csv"; }
    static std::string ToPath(std::string_view id);

    // One entry.

    RankingCache(int64_t userObjectId, Engine::Shared<RankingGroup> group, int startIndex, int cacheCount,
                 Engine::DateTime expiredAt, Engine::DateTime key);
    RankingCache(int64_t userObjectId, Engine::Shared<League> league, int startIndex, int cacheCount,
                 Engine::DateTime expiredAt, Engine::DateTime key);

    /// Null when the model cannot be turned back into a group.
    static Engine::Shared<RankingCache> TryCreate(const Model& model);
    static Engine::Shared<RankingCache> TryCreate(const LeagueModel& model);

    /// One of these two is null.
    const Engine::Shared<RankingGroup>& GetGroup() const { return group_; }
    const Engine::Shared<League>& GetLeague() const { return league_; }
    const Engine::Shared<BaseModel>& GetModel() const { return model_; }

    /// It has not expired.
    bool IsValid() const;

private:
    void Stamp(int64_t userObjectId, int startIndex, int cacheCount, Engine::DateTime expiredAt, Engine::DateTime key);

    Engine::Shared<RankingGroup> group_;
    Engine::Shared<League> league_;
    Engine::Shared<BaseModel> model_;
};

}  // namespace Program::Model::Service::Content

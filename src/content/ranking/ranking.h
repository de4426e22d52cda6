#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "content/ranking/ranking_group.h"
#include "core/singleton/singleton.h"
#include "net/entities/score_entities.h"
#include "platform/runtime/delegate.h"

namespace Program::Model::Service::Content {

class Piano;
class PianoLevel;

/// One row of a ranking; and, through its static members, the service that loads rankings a page at a time.
class Ranking : public Core::ContentsSingleton<Ranking> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using ContentType = RankingContentType;
    using Group = RankingGroup;
    using Page = RankingPage;
    using MyRank = RankingMyRank;

    enum class LoadGroupResult {
        Ok,
        Empty,
        Except,
        Timeout,
        QueryMyRankingExcept,
        LoadPageExcept,
        NullOrEmptyPageExcept,
        NotLoggedInExcept,
        PatternNotFoundExcept,
        PackageNotFoundExcept,
    };
    enum class QueryMyRankResult { Ok, Except, TimeOut, NotLoggedInExcept, PatternNotFoundExcept };
    enum class LoadPageResult { Ok, Except, TimeOut, NotLoggedInExcept, PatternNotFoundExcept, NullOrEmptyExcept };

    // The second argument is null after a failure. None is called once the service has closed.
    using LoadGroupCallback = Engine::Delegate<void(LoadGroupResult, const Engine::Shared<Group>&)>;
    using QueryMyRankCallback = Engine::Delegate<void(QueryMyRankResult, const Engine::Shared<MyRank>&)>;
    using LoadPageCallback = Engine::Delegate<void(LoadPageResult, const Engine::Shared<Page>&)>;

    /// The ranking of one chart.
    struct Music {
        /// Loads a page with the player's own rank, and calls back once.
        /// - `useTimeout` gives up after RequestTimeLimit, unless an error popup has opened.
        /// - `force` never answers from the cache, which can otherwise serve a `pageIndex` of 0.
        /// - `useGetMyRank` asks for the player's rank even when the cache has it.
        /// - Without a `pageIndex`, the page is the one that holds the player.
        static void LoadGroup(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                              int64_t patternId, PatternType patternType, LoadGroupCallback callback);
    };

    /// The ranking by the sum of the best scores in one tour pack, at one difficulty.
    struct Total {
        /// As `Music::LoadGroup`.
        static void LoadGroup(bool useTimeout, bool force, bool useGetMyRank, std::optional<int> pageIndex,
                              int64_t packId, PatternType type, LoadGroupCallback callback);
    };

    // The limits.

    static int RankLimitPerPage();
    /// How many ranks, and how many pages, can be browsed.
    static int RankResultLimit();
    static int PageResultLimit();
    /// The last rank that counts as the top.
    static int RankLimit();
    /// In seconds.
    static float RequestTimeLimit();
    /// 0 for no rank.
    static int GetPageIndex(int64_t rank);

    // The steps of a load.

    static void QueryMyRankToMusic(int64_t patternId, PatternType patternType, QueryMyRankCallback callback);
    static void QueryMyRankToTotal(int64_t packId, PatternType type, QueryMyRankCallback callback);
    static void LoadPageToMusic(int64_t patternId, PatternType patternType, int firstIndex, LoadPageCallback callback);
    static void LoadPageToTotal(int64_t packId, PatternType type, int firstIndex, LoadPageCallback callback);

    // One row.

    static Engine::Shared<Ranking> CreateByMusic(Engine::Shared<Domain::Entity::ScoreRanking> row, int64_t rank);
    static Engine::Shared<Ranking> CreateByTotal(Engine::Shared<Domain::Entity::TourRanking> row, int64_t rank);
    Ranking(ContentType contentType, Engine::Shared<Domain::Entity::RankingEntity> row, int64_t rank);

    const Engine::Shared<Domain::Entity::RankingEntity>& UnsafeRawAccess() const { return entityModel_; }
    ContentType GetContentType() const { return contentType_; }
    bool IsMusicRanking() const { return entityModel_.As<Domain::Entity::ScoreRanking>() != nullptr; }
    bool IsTotalRanking() const { return entityModel_.As<Domain::Entity::TourRanking>() != nullptr; }

    /// From 1.
    int64_t Rank() const { return rank_; }
    int64_t Owner() const { return entityModel_->owner; }
    int64_t Score() const { return entityModel_->score; }
    double Accuracy() const { return entityModel_->accuracy; }

    const std::string& Nickname() const { return publicData_.nickname; }
    int TotalComposerStat() const { return publicData_.level; }
    /// Null when the catalogue lacks it, as is the level.
    const Engine::Shared<Piano>& GetPiano() const { return piano_; }
    const Engine::Shared<PianoLevel>& GetPianoLevel() const { return pianoLevel_; }

    std::string ToString() const { return entityModel_->ToString(); }

private:
    ContentType contentType_;
    Engine::Shared<Domain::Entity::RankingEntity> entityModel_;
    int64_t rank_;
    Domain::Entity::UserPublicData publicData_;
    Engine::Shared<Piano> piano_;
    Engine::Shared<PianoLevel> pianoLevel_;
};

}  // namespace Program::Model::Service::Content

/*
 * Converts rankings and leagues between live content and the flat model that a cache file holds. A
 * constructor flattens its content into a model, then stamps it with the owner, the range and the
 * times. TryCreate goes the other way: it rebuilds the content from a model and passes it to the
 * same constructor, so the new entry holds a freshly made model, not the one it was given.
 */
#include "content/league/league.h"
#include "content/music/music.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/ranking/ranking_group.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "net/status/net_time.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using Engine::DateTime;
using Engine::MakeShared;
using Engine::Shared;

namespace {

// The model keeps ids, not catalogue objects, so the chart or pack is looked up again here. The
// result is null when the catalogue lacks it, or when the id that the content type needs is
// absent.
Shared<RankingGroup> Rebuild(const RankingCacheModel& model) {
    const auto page = MakeShared<RankingPage>(model.contentType, model.entities, model.startIndex);
    const PatternType type = model.patternType;

    if (model.contentType == RankingContentType::Music && model.patternId) {
        const auto pattern = Music::GetPatternByType(*model.patternId, type);
        if (!pattern) return nullptr;

        const auto myRank = RankingMyRank::CreateByMusic(model.myRank, model.count, pattern);
        return RankingGroup::CreateByMusic(page, myRank, *model.patternId, type);
    }
    if (model.contentType == RankingContentType::Total && model.packId) {
        const auto pack = Tour::GetPackage(*model.packId);
        if (!pack) return nullptr;

        const auto myRank = RankingMyRank::CreateByTotal(pack->Code(), model.myRank, model.count, type);
        return RankingGroup::CreateByTotal(page, myRank, pack, type);
    }
    return nullptr;
}

Shared<League> Rebuild(const RankingCacheLeagueModel& model) {
    return League::Create(model.entity, model.entities);
}

Shared<RankingCache> TryRebuild(const auto& model) {
    // Stays null unless the content was rebuilt and the constructor finished. Null content must
    // not get through, because both constructors dereference it at once.
    Shared<RankingCache> entry;
    Engine::Log::Guard([&] {
        if (const auto content = Rebuild(model)) {
            entry = MakeShared<RankingCache>(model.userObjectId, content, model.startIndex, model.cacheCount,
                                             model.expiredAt, model.key);
        }
    });
    return entry;
}

}  // namespace

RankingCache::RankingCache(int64_t userObjectId, Shared<RankingGroup> group, int startIndex, int cacheCount,
                           DateTime expiredAt, DateTime key)
    : group_(std::move(group)) {
    const auto model = MakeShared<Model>();
    model->contentType = group_->GetContentType();
    model->patternType = group_->GetPatternType();
    // A total ranking reports -1, which is stored as an absent id, so Rebuild can tell it from a
    // real one.
    if (group_->PatternId() >= 0) model->patternId = group_->PatternId();
    if (group_->TourPack()) model->packId = group_->TourPack()->Code();
    if (group_->GetPage()) model->entities = group_->GetPage()->RawEntities();
    // Without a rank of the player's own, both numbers keep their default of 0.
    if (const auto& mine = group_->GetMyRank()) {
        model->myRank = mine->Rank();
        model->count = mine->Count();
    }
    // Counts the rows in hand. If a header listed 300 rows and the file kept the first 100, the
    // entry rebuilt from it says 100.
    model->listCount = static_cast<int>(model->entities.size());

    // Must come before Stamp, which writes through model_.
    model_ = model;
    Stamp(userObjectId, startIndex, cacheCount, expiredAt, key);
}

RankingCache::RankingCache(int64_t userObjectId, Shared<League> league, int startIndex, int cacheCount,
                           DateTime expiredAt, DateTime key)
    : league_(std::move(league)) {
    const auto model = MakeShared<LeagueModel>();
    model->entity = league_->RawEntity();
    model->entities = league_->RawEntities();
    model->listCount = league_->UserCount();
    if (const auto lowest = league_->GetLowestUserWithoutGhost()) model->lowestUserObjectId = lowest->Owner();

    model_ = model;
    Stamp(userObjectId, startIndex, cacheCount, expiredAt, key);
}

Shared<RankingCache> RankingCache::TryCreate(const Model& model) {
    return TryRebuild(model);
}

Shared<RankingCache> RankingCache::TryCreate(const LeagueModel& model) {
    return TryRebuild(model);
}

bool RankingCache::IsValid() const {
    // The limit is inclusive: an entry is still valid at the exact moment of expiredAt.
    return model_->expiredAt >= NetTime::Time();
}

void RankingCache::Stamp(int64_t userObjectId, int startIndex, int cacheCount, DateTime expiredAt, DateTime key) {
    model_->userObjectId = userObjectId;
    model_->startIndex = startIndex;
    model_->cacheCount = cacheCount;
    model_->expiredAt = expiredAt;
    model_->key = key;
}

}  // namespace Program::Model::Service::Content

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "content/ranking/ranking_content_type.h"
#include "core/domain/play_types.h"
#include "net/entities/league_entities.h"
#include "net/entities/score_entities.h"
#include "platform/runtime/date_time.h"

namespace CsvText {
class CsvRow;
}

namespace Program::Model::Service::Content {

/// What one file of the ranking cache holds, known as `RankingCache::BaseModel`: a header line, then a line for each
/// entity that is kept. Whatever cannot be read or written throws.
struct RankingCacheBaseModel {
    virtual ~RankingCacheBaseModel() = default;

    int64_t userObjectId = 0;  ///< Whose file it is.
    int listCount = 0;         ///< How many entities there were, kept or not.
    int startIndex = 0;
    int cacheCount = 0;  ///< The position before which the kept entities end.
    Engine::DateTime expiredAt;
    Engine::DateTime key;  ///< The service's, when the file was written.

    /// The position after the last entity that the file holds: it is written up to there, and read up to there.
    int EndIndex() const { return std::min(cacheCount, listCount); }

    virtual CsvText::CsvRow WriteHeader() const = 0;
    virtual CsvText::CsvRow WriteEntity(int index) const = 0;
    virtual void ReadHeader(const CsvText::CsvRow& row) = 0;
    /// Appends the entity.
    virtual void ReadEntity(const CsvText::CsvRow& row) = 0;
};

/// The head of a music or total ranking, known as `RankingCache::Model`.
struct RankingCacheModel : RankingCacheBaseModel {
    std::vector<Engine::Shared<Domain::Entity::RankingEntity>> entities;
    RankingContentType contentType = RankingContentType::Music;
    int64_t myRank = 0;
    int64_t count = 0;  ///< The number of ranked players.
    std::optional<int64_t> patternId;
    std::optional<int64_t> packId;
    Domain::Type::PatternType patternType{};

    CsvText::CsvRow WriteHeader() const override;
    CsvText::CsvRow WriteEntity(int index) const override;
    void ReadHeader(const CsvText::CsvRow& row) override;
    void ReadEntity(const CsvText::CsvRow& row) override;
};

/// A league group with its ghosts, known as `RankingCache::LeagueModel`.
struct RankingCacheLeagueModel : RankingCacheBaseModel {
    std::vector<Engine::Shared<Domain::Entity::LeagueStatus>> entities;
    std::optional<int64_t> lowestUserObjectId;  ///< The last member who is no ghost.
    Engine::Shared<Domain::Entity::LeagueGroup> entity;

    CsvText::CsvRow WriteHeader() const override;
    CsvText::CsvRow WriteEntity(int index) const override;
    void ReadHeader(const CsvText::CsvRow& row) override;
    void ReadEntity(const CsvText::CsvRow& row) override;
};

}  // namespace Program::Model::Service::Content

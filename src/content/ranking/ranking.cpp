/*
 * Holds the limits that govern how rankings are paged, and builds single ranking rows. The limits
 * live in a singleton and are read from the configuration once, when it is created. The page
 * arithmetic goes through PageSize, and a row resolves its owner's piano and level as it is built.
 */
#include "content/ranking/ranking.h"

#include <algorithm>
#include <limits>

#include "content/piano/piano.h"
#include "content/piano/piano_level.h"
#include "content/settings/config.h"

namespace Program::Model::Service::Content {

using Engine::MakeShared;
using Engine::Shared;

namespace {

constexpr int64_t CONFIG_RANK_RESULT_LIMIT = 15;
constexpr int64_t CONFIG_RANK_LIMIT = 16;
constexpr int64_t CONFIG_RANK_LIMIT_PER_PAGE = 21;

int PageSize() {
    // Keeps the divisions below from dividing by zero when the configured size is 0, and from
    // using a negative size.
    return std::max(1, Ranking::RankLimitPerPage());
}

}  // namespace

class Ranking::_Singleton : public ISingleton {
public:
    const int rankLimitPerPage = Config::GetInteger(CONFIG_RANK_LIMIT_PER_PAGE, 100);
    const int rankResultLimit = Config::GetInteger(CONFIG_RANK_RESULT_LIMIT, 500);
    const int rankLimit = Config::GetInteger(CONFIG_RANK_LIMIT, 100'000);
    const float requestTimeLimit = static_cast<float>(Config::GetDouble(Config::NO_ID, 3));
};

Shared<Core::ISingleton> Ranking::NewSingleton() {
    return MakeShared<_Singleton>();
}

int Ranking::RankLimitPerPage() {
    return Singleton().rankLimitPerPage;
}

int Ranking::RankResultLimit() {
    return Singleton().rankResultLimit;
}

int Ranking::PageResultLimit() {
    // Counts whole pages only: 550 ranks at 100 a page give 5.
    return RankResultLimit() / PageSize();
}

int Ranking::RankLimit() {
    return Singleton().rankLimit;
}

float Ranking::RequestTimeLimit() {
    return Singleton().requestTimeLimit;
}

int Ranking::GetPageIndex(int64_t rank) {
    // Ranks start at 1 and pages at 0, so with 100 a page, rank 100 is on page 0 and rank 101 on
    // page 1. The clamp sends 0 and below to page 0 and keeps the cast within int.
    return static_cast<int>(std::clamp<int64_t>(rank, 1, std::numeric_limits<int>::max()) - 1) / PageSize();
}

Shared<Ranking> Ranking::CreateByMusic(Shared<Domain::Entity::ScoreRanking> row, int64_t rank) {
    return MakeShared<Ranking>(ContentType::Music, std::move(row), rank);
}

Shared<Ranking> Ranking::CreateByTotal(Shared<Domain::Entity::TourRanking> row, int64_t rank) {
    return MakeShared<Ranking>(ContentType::Total, std::move(row), rank);
}

Ranking::Ranking(ContentType contentType, Shared<Domain::Entity::RankingEntity> row, int64_t rank)
    : contentType_(contentType), entityModel_(std::move(row)), rank_(rank) {
    // Copied before the lookups below, which use its ids. A row without a profile uses the
    // defaults.
    if (entityModel_->publicData) publicData_ = *entityModel_->publicData;
    piano_ = Piano::GetPiano(publicData_.pianoId);
    pianoLevel_ = PianoLevel::GetLevel(publicData_.pianoLevel);
}

}  // namespace Program::Model::Service::Content

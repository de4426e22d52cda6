/*
 * Asks the game server for the player's own rank and for pages of a ranking, each either for one
 * chart or for a pack total. A request first passes the login check, then goes out with a reply
 * handler that turns the raw data into a rank or page object and hands it on with a result code. A
 * request refused beforehand calls back at once, before the function returns, and nothing is sent.
 */
#include "account/profile/account.h"
#include "content/music/music.h"
#include "content/ranking/ranking.h"
#include "content/while_open.h"
#include "net/api/collection_game.h"
#include "net/api/tour_game.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Engine::Shared;

namespace {

using MakeMyRank = Engine::Delegate<Shared<RankingMyRank>(int64_t rank, int64_t count)>;

// The caller binds the chart or pack into make, so one handler serves both kinds of ranking. It
// runs only for a usable reply.
Api::Http::Callback<Api::Http::Numbers> MyRankReply(MakeMyRank make, Ranking::QueryMyRankCallback callback) {
    return WhileOpen<Ranking>([make, callback](const Handle& handle, const Api::Http::Numbers& numbers) {
        // A missing or empty list is read as rank 0 of 0, which counts as unranked. The caller
        // then gets Ok with an unranked object instead of an error.
        const auto rankAndCount = numbers && !numbers->empty() ? *numbers : std::vector<int64_t>{0, 0};
        // A list of one number, such as {5}, is refused here, because both elements are read
        // below.
        if (!IsSuccess(handle) || rankAndCount.size() < 2) return callback(Ranking::QueryMyRankResult::Except, nullptr);

        callback(Ranking::QueryMyRankResult::Ok, make(rankAndCount[0], rankAndCount[1]));
    });
}

// Row is deduced from the factory passed in: CreateByMusic makes it ScoreRanking, CreateByTotal
// makes it TourRanking. The first index is carried over from the request, as the handler receives
// nothing but the rows.
template <class Row>
Api::Http::Callback<Api::Http::List<Row>> PageReply(Shared<RankingPage> (*make)(const std::vector<Shared<Row>>&, int),
                                                    int firstIndex, Ranking::LoadPageCallback callback) {
    return WhileOpen<Ranking>([make, firstIndex, callback](const Handle& handle, const Api::Http::List<Row>& rows) {
        if (!IsSuccess(handle)) return callback(Ranking::LoadPageResult::Except, nullptr);

        // A successful reply without a list becomes an empty page, not a failure.
        callback(Ranking::LoadPageResult::Ok, make(rows.value_or(std::vector<Shared<Row>>()), firstIndex));
    });
}

// On false the callback has already been called, so the caller must return without calling it
// again.
bool VerifyLoadPage(const Ranking::LoadPageCallback& callback) {
    if (Account::IsLoggedIn()) return true;

    callback(Ranking::LoadPageResult::NotLoggedInExcept, nullptr);
    return false;
}

}  // namespace

void Ranking::QueryMyRankToMusic(int64_t patternId, PatternType patternType, QueryMyRankCallback callback) {
    if (!Account::IsLoggedIn()) return callback(QueryMyRankResult::NotLoggedInExcept, nullptr);

    const auto pattern = Content::Music::GetPatternByType(patternId, patternType);
    if (!pattern) return callback(QueryMyRankResult::PatternNotFoundExcept, nullptr);

    // Keeps the pattern found before sending, so the reply is joined to the chart that was asked
    // about.
    const auto make = [pattern](int64_t rank, int64_t count) { return MyRank::CreateByMusic(rank, count, pattern); };
    Api::Http::CollectionGame::getMyRank(patternId, patternType, MyRankReply(make, std::move(callback)));
}

void Ranking::QueryMyRankToTotal(int64_t packId, PatternType type, QueryMyRankCallback callback) {
    if (!Account::IsLoggedIn()) return callback(QueryMyRankResult::NotLoggedInExcept, nullptr);

    // Captures by value, because the reply can arrive after this function has returned.
    const auto make = [=](int64_t rank, int64_t count) { return MyRank::CreateByTotal(packId, rank, count, type); };
    Api::Http::TourGame::getMyRank(packId, type, MyRankReply(make, std::move(callback)));
}

void Ranking::LoadPageToMusic(int64_t patternId, PatternType patternType, int firstIndex, LoadPageCallback callback) {
    if (!VerifyLoadPage(callback)) return;

    Api::Http::CollectionGame::getRanking(patternId, patternType, firstIndex,
                                          PageReply(&Page::CreateByMusic, firstIndex, std::move(callback)));
}

void Ranking::LoadPageToTotal(int64_t packId, PatternType type, int firstIndex, LoadPageCallback callback) {
    if (!VerifyLoadPage(callback)) return;

    Api::Http::TourGame::getRanking(packId, type, firstIndex,
                                    PageReply(&Page::CreateByTotal, firstIndex, std::move(callback)));
}

}  // namespace Program::Model::Service::Content

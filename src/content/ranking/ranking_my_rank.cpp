/*
 * Turns a rank and a player count into the player's standing in one ranking, and adds score and
 * accuracy from the account's own music status. One factory serves a single chart, the other a
 * pack total. The rank tests and the rate are static functions of rank and count, so they also
 * work without an object; the member versions pass in the stored pair. Both zero and negative
 * numbers count as unranked, and that test comes before the other arithmetic.
 */
#include "content/ranking/ranking_my_rank.h"

#include <algorithm>

#include "account/profile/account.h"
#include "content/music/music_status.h"
#include "content/ranking/ranking.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/math.h"

namespace Program::Model::Service::Content {

using Engine::Shared;

// The pattern must not be null, since its type is read even when the account has no music status.
Shared<RankingMyRank> RankingMyRank::CreateByMusic(int64_t rank, int64_t count, Shared<MusicPattern> pattern) {
    const auto status = Account::GetMyMusicStatus();
    const auto best = status ? status->GetStdRecordBundle().GetRecordByType(pattern->Code(), pattern->Type()) : nullptr;

    auto mine = Engine::MakeShared<RankingMyRank>();
    mine->SetRankData(rank, MusicStatusWrapper::GetScoreSafe(best), MusicStatusWrapper::GetAccuracySafe(best));
    mine->count_ = count;
    // Read before the next line moves the pointer away; after the move the parameter can no longer
    // be used to reach the pattern.
    mine->patternType_ = pattern->Type();
    mine->pattern_ = std::move(pattern);
    return mine;
}

Shared<RankingMyRank> RankingMyRank::CreateByTotal(int64_t packId, int64_t rank, int64_t count,
                                                   PatternType patternType) {
    auto mine = Engine::MakeShared<RankingMyRank>();
    mine->contentType_ = RankingContentType::Total;
    mine->rank_ = rank;
    mine->count_ = count;
    mine->patternType_ = patternType;

    // Without a music status the score and accuracy keep their default of 0, while rank and count
    // stay valid.
    if (const auto status = Account::GetMyMusicStatus()) {
        mine->score_ = status->QueryTotalScore(/*useByType=*/true, patternType, /*useByPackage=*/true, packId);
        mine->accuracy_ = status->QueryTotalAccuracy(/*useByType=*/true, patternType, /*useByPackage=*/true, packId);
    }
    return mine;
}

bool RankingMyRank::CalcTopRanked(int64_t rank, int64_t count) {
    return !CalcUnRanked(rank, count) && rank <= Ranking::RankLimit();
}

double RankingMyRank::CalcRate(int64_t rank, int64_t count) {
    if (CalcUnRanked(rank, count)) return 1;
    // Rank 1 of 101 gives 0 / 100 = 0, rank 26 gives 0.25 and rank 101 gives 1. With a single
    // player the divisor is raised from 0 to 1, so the result is 0 and not 0 / 0.
    return static_cast<double>(rank - 1) / static_cast<double>(std::max<int64_t>(1, count - 1));
}

int RankingMyRank::CalcCeilPercent(double value) {
    // Rounds up, so 0.101 becomes 11. Narrowing to float first drops tiny double errors: 0.07 *
    // 100 is slightly above 7 as a double and would round up to 8, but as a float it is 7.
    return Engine::CeilToInt(static_cast<float>(value * 100));
}

bool RankingMyRank::IsInGroup() const {
    return !IsUnRanked() && rank_ <= Ranking::RankResultLimit();
}

void RankingMyRank::SetRankData(int64_t rank, int64_t score, double accuracy) {
    // The count is left alone, so the unranked test and the rate go on using the one set earlier.
    rank_ = rank;
    score_ = score;
    accuracy_ = accuracy;
}

std::string RankingMyRank::ToString() const {
    const Engine::Json fields = Engine::Json::Object{
        {"contentType", contentType_},
        {"patternType", patternType_},
        {"rank", rank_},
        {"count", count_},
        {"score", score_},
        {"accuracy", accuracy_},
    };
    return fields.ToString();
}

}  // namespace Program::Model::Service::Content

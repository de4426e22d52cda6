#pragma once

#include <cstdint>
#include <string>

#include "content/music/music_pattern.h"
#include "content/ranking/ranking_content_type.h"

namespace Program::Model::Service::Content {

/// Where the player stands in a ranking, known as `Ranking::MyRank`.
class RankingMyRank {
public:
    /// The score and the accuracy come from the player's own records.
    static Engine::Shared<RankingMyRank> CreateByMusic(int64_t rank, int64_t count,
                                                       Engine::Shared<MusicPattern> pattern);
    static Engine::Shared<RankingMyRank> CreateByTotal(int64_t packId, int64_t rank, int64_t count,
                                                       PatternType patternType);

    static bool CalcUnRanked(int64_t rank, int64_t count) { return count <= 0 || rank <= 0; }
    static bool CalcTopRanked(int64_t rank, int64_t count);
    /// From 0 for the first to 1 for the last, and for the unranked.
    static double CalcRate(int64_t rank, int64_t count);
    static int CalcCeilPercent(double value);

    RankingContentType GetContentType() const { return contentType_; }
    /// Null in a total ranking.
    const Engine::Shared<MusicPattern>& GetPattern() const { return pattern_; }
    PatternType GetPatternType() const { return patternType_; }

    /// From 1; 0 or less for none.
    int64_t Rank() const { return rank_; }
    /// The number of ranked players.
    int64_t Count() const { return count_; }
    int64_t Score() const { return score_; }
    double Accuracy() const { return accuracy_; }

    bool IsUnRanked() const { return CalcUnRanked(rank_, count_); }
    bool IsTopRanked() const { return CalcTopRanked(rank_, count_); }
    /// On one of the pages that can be browsed.
    bool IsInGroup() const;
    double Rate() const { return CalcRate(rank_, count_); }
    int CeilPercent() const { return CalcCeilPercent(Rate()); }

    void SetRankData(int64_t rank, int64_t score, double accuracy);
    void InternalResetRank(int64_t rank) { rank_ = rank; }
    bool EqualRankData(const Engine::Shared<RankingMyRank>& other) const { return other && other->rank_ == rank_; }

    std::string ToString() const;

private:
    RankingContentType contentType_ = RankingContentType::Music;
    int64_t rank_ = 0;
    int64_t count_ = 0;
    int64_t score_ = 0;
    double accuracy_ = 0;
    Engine::Shared<MusicPattern> pattern_;
    PatternType patternType_{};
};

}  // namespace Program::Model::Service::Content

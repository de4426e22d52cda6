#pragma once

#include <cstdint>
#include <string>

#include "content/ranking/ranking_my_rank.h"
#include "content/ranking/ranking_page.h"

namespace Program::Model::Service::Content {

class TourPackage;

/// A page of one ranking together with the player's own rank, known as `Ranking::Group`.
class RankingGroup {
public:
    static Engine::Shared<RankingGroup> CreateByMusic(Engine::Shared<RankingPage> page,
                                                      Engine::Shared<RankingMyRank> myRank, int64_t patternId,
                                                      PatternType patternType);
    static Engine::Shared<RankingGroup> CreateByTotal(Engine::Shared<RankingPage> page,
                                                      Engine::Shared<RankingMyRank> myRank,
                                                      Engine::Shared<TourPackage> tourPack, PatternType patternType);

    /// For the two functions above, which go on to name the ranking.
    RankingGroup(Engine::Shared<RankingPage> page, Engine::Shared<RankingMyRank> myRank, PatternType patternType);

    RankingContentType GetContentType() const { return contentType_; }
    /// -1 in a total ranking.
    int64_t PatternId() const { return patternId_; }
    /// Null in a music ranking.
    const Engine::Shared<TourPackage>& TourPack() const { return tourPack_; }
    PatternType GetPatternType() const { return patternType_; }
    /// Whether both are pages of one ranking: the same piece, or the same pack, at the same difficulty.
    bool IsSameRanking(const RankingGroup& other) const;

    const Engine::Shared<RankingPage>& GetPage() const { return page_; }
    bool IsEmpty() const { return !HasRank(); }
    bool HasRank() const { return page_ && page_->HasRank(); }
    /// Whether the ranking ends on this page.
    bool IsLast() const;

    const Engine::Shared<RankingMyRank>& GetMyRank() const { return myRank_; }
    void SetMyRank(Engine::Shared<RankingMyRank> myRank) { myRank_ = std::move(myRank); }
    int MyPageIndex() const;

    std::string ToString() const;

private:
    RankingContentType contentType_ = RankingContentType::Music;
    Engine::Shared<RankingPage> page_;
    Engine::Shared<RankingMyRank> myRank_;
    int64_t patternId_ = -1;
    Engine::Shared<TourPackage> tourPack_;
    PatternType patternType_{};
};

}  // namespace Program::Model::Service::Content

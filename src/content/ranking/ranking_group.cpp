/*
 * Ties a page of a ranking to the player's rank and to the chart or tour pack that it belongs to.
 * Both factories use one constructor, which leaves the group as a music ranking without an id, and
 * then fill in what identifies theirs. The queries accept a group that lacks its page or rank.
 */
#include "content/ranking/ranking_group.h"

#include "content/ranking/ranking.h"
#include "content/tour/tour_package.h"
#include "platform/runtime/json.h"

namespace Program::Model::Service::Content {

using Engine::Json;
using Engine::Shared;

Shared<RankingGroup> RankingGroup::CreateByMusic(Shared<RankingPage> page, Shared<RankingMyRank> myRank,
                                                 int64_t patternId, PatternType patternType) {
    auto group = Engine::MakeShared<RankingGroup>(std::move(page), std::move(myRank), patternType);
    group->patternId_ = patternId;
    return group;
}

Shared<RankingGroup> RankingGroup::CreateByTotal(Shared<RankingPage> page, Shared<RankingMyRank> myRank,
                                                 Shared<TourPackage> tourPack, PatternType patternType) {
    auto group = Engine::MakeShared<RankingGroup>(std::move(page), std::move(myRank), patternType);
    // The constructor leaves Music here, so a total ranking has to change it, or IsSameRanking
    // would compare pattern ids, which are -1 in every total ranking.
    group->contentType_ = RankingContentType::Total;
    group->tourPack_ = std::move(tourPack);
    return group;
}

RankingGroup::RankingGroup(Shared<RankingPage> page, Shared<RankingMyRank> myRank, PatternType patternType)
    : page_(std::move(page)), myRank_(std::move(myRank)), patternType_(patternType) {}

bool RankingGroup::IsSameRanking(const RankingGroup& other) const {
    if (contentType_ != other.contentType_ || patternType_ != other.patternType_) return false;
    if (contentType_ == RankingContentType::Music) return patternId_ == other.patternId_;
    // Compares codes, not pointers, so separate objects for one pack still match. Groups without a
    // pack never do.
    return tourPack_ && other.tourPack_ && tourPack_->Code() == other.tourPack_->Code();
}

bool RankingGroup::IsLast() const {
    if (!page_) return false;
    // An empty page counts as the end. Otherwise the last row must hold the last rank: with 250
    // ranked players, the page that ends at rank 250 is the last. Without the player's rank the
    // total is unknown, so the answer is false.
    return page_->IsEmpty() || (myRank_ && page_->Elements().back()->Rank() == myRank_->Count());
}

int RankingGroup::MyPageIndex() const {
    // A missing rank is treated as 0, which gives the first page.
    return Ranking::GetPageIndex(myRank_ ? myRank_->Rank() : 0);
}

std::string RankingGroup::ToString() const {
    const Json fields = Json::Object{
        {"contentType", contentType_},
        {"patternId", patternId_},
        {"packId", tourPack_ ? Json(tourPack_->Code()) : Json()},
        {"patternType", patternType_},
        {"myRank", myRank_ ? Json(myRank_->Rank()) : Json()},
        {"page", page_ ? Engine::ToJson(page_->RawEntities()) : Json()},
    };
    return fields.ToString();
}

}  // namespace Program::Model::Service::Content

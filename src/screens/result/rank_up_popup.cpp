/*
 * Fills the rank-up popup from its Params on each refresh. The state decides which header is
 * written, that of a piece or that of the total ranking, while the rank change part is filled the
 * same way for both.
 */
#include "screens/result/rank_up_popup.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Pop::Content {

void RankUpPopup::SetState(State state) {
    // The enum value serves as the index, so Music selects 0 and Total 1.
    Common::IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));
}

void RankUpPopup::SetTotalRankInfo(std::string_view text, Common::DifficultLabel::DiffType type) {
    Elements::SetText(totalRankText, text);
    difficultLabel->SetType(type);
}

void RankUpPopup::OnRefresh() {
    RewardBasePopup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    // Without parameters the popup keeps the contents it already has.
    if (!p) return;

    // A total ranking belongs to no single piece, so of difficultyData only the type is used.
    if (p->state == State::Total) {
        SetTotalRankInfo(p->totalRankText, p->difficultyData.difficultType);
    } else {
        composerInfo->SetPicture(p->largeComposer);
        composerInfo->SetDifficult(p->difficultyData);
        composerInfo->SetComposerName(p->composerName);
        composerInfo->SetTitle(p->musicTitle);
    }
    SetState(p->state);

    rankChangeInfo->SetMyRankingText(p->myRankingText);
    rankChangeInfo->SetScoreText(p->scoreText);
    rankChangeInfo->SetOutOfRank(p->outOfRank);
    rankChangeInfo->SetRank(p->rank);
    rankChangeInfo->SetScore(p->score);
    rankChangeInfo->SetIsShowChange(p->isShowChange);
    rankChangeInfo->SetChangeRank(p->changeRank);
    rankChangeInfo->SetChangeScore(p->changeScore);
}

}  // namespace Program::View::Pop::Content

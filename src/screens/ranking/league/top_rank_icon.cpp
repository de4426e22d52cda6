/*
 * Chooses between medal and number for a rank: 2 shows the icon with look 1, while 4 hides the
 * icon and writes "4" as text.
 */
#include "screens/ranking/league/top_rank_icon.h"

#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Ranking::League {

void TopRankIcon::SetRank(int64_t rank) {
    isTopRank_ = rank <= TOP_RANK_COUNT;
    iconImage->SetVisible(useIcon && isTopRank_ && rank >= 1);
    if (rankTextStatus) rankTextStatus->SetVisible(useText && !isTopRank_);

    if (isTopRank_) {
        iconImage->SetIndex(static_cast<int>(rank - 1));
    } else {
        SetRankText(std::to_string(rank));
    }
}

}  // namespace Program::View::Content::Ranking::League

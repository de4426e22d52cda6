/*
 * Copies the first rows of a ranking into a fixed set of labels, and the column titles into their
 * texts.
 */
#include "screens/loading/league_loading_page.h"

#include <algorithm>

#include "screens/ranking/league/league_ranking_label.h"
#include "views/base/elements.h"

namespace Program::View::Content::Loading {

void LeagueLoadingPage::ResetViewDatas(const Shared<Ranking::LeagueRankingViewDatas>& viewDatas) {
    // The shorter side sets the limit: 5 labels and 3 rows fill labels 0 to 2, and label 2 loses
    // its line. Null rows change nothing.
    const int count = std::min(static_cast<int>(labels.size()), viewDatas ? viewDatas->Count() : 0);
    for (int i = 0; i < count; ++i) labels[i]->SetLabel(viewDatas->Item(i));
    if (count > 0) labels[count - 1]->SetLineVisible(false);
}

void LeagueLoadingPage::SetRankingTopLabel(const Ranking::League::LeagueRankingView::TopLabelData& titles) {
    Elements::SetText(rankTitle, titles.rank);
    Elements::SetText(playerAndPrincipalsTitle, titles.playerAndPrincipals);
    Elements::SetText(scoreTitle, titles.score);
}

}  // namespace Program::View::Content::Loading

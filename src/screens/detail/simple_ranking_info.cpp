/*
 * Fills the ranking labels from the row data and runs the pair of tour and song buttons. Their
 * clicks are just reported as events; the highlight changes when SelectTour or SelectSong is
 * called.
 */
#include "screens/detail/simple_ranking_info.h"

namespace Program::View::Content::PlayDetailPage {

using Common::PlayCategoryButton;

void SimpleRankingInfo::SetRankingLabels(const Shared<Ranking::RankingViewDatas>& viewDatas) {
    if (!viewDatas) return;

    // The labels set the limit, not the rows: with three labels, rows 0 to 2 are read and later
    // ones ignored.
    for (int index = 0; index < GetRankingLabelCount(); ++index) SetRankingLabel(index, viewDatas->Item(index));
}

void SimpleRankingInfo::SetRankingLabel(int index, const Shared<Ranking::RankingViewData>& viewData) {
    const Ref<Ranking::RankingLabel> label = Elements::At(rankingLabels, index);
    label->SetLabel(viewData);
    // Set both ways, so a label hidden for an empty row comes back when a later row has a score.
    label->SetVisible(viewData && !viewData->score.empty());
}

void SimpleRankingInfo::WhenCreated() {
    BaseView::WhenCreated();

    tourButton->BindClickListener({this, [this] { DoEvent(Event::Tour); }});
    songButton->BindClickListener({this, [this] { DoEvent(Event::Song); }});
    tourButton->SetState(PlayCategoryButton::State::Unlocked);
    songButton->SetState(PlayCategoryButton::State::Unlocked);
}

void SimpleRankingInfo::Select(PlayCategoryButton& chosen, PlayCategoryButton& other) {
    chosen.SetActivate(PlayCategoryButton::Activate::On);
    other.SetActivate(PlayCategoryButton::Activate::Off);
}

}  // namespace Program::View::Content::PlayDetailPage

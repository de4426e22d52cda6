/*
 * Drives a ranking list that loads page by page, together with its header and its two jump
 * buttons. Clicks leave as events, scrolling updates the top-rank button, and the end of a drag
 * past an edge asks for another page. SetAvailableRequest(false) blocks such requests and holds
 * the list in place, and true gives it back its elastic edges and, with keepVelocity, its former
 * speed.
 */
#include "screens/ranking/ranking_view.h"

#include "platform/engine/controls/scroll_view.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Ranking {

namespace {

constexpr float FOCUS_SECONDS = 1;
// Compared with the squared length of the velocity, so it stands for a speed of 1e-5.
constexpr float RESTING_SPEED_SQUARED = 1e-10f;

}  // namespace

void RankingView::WhenCreated() {
    BaseView::WhenCreated();
    topRankButton->BindClickListener({this, [this] { DoEvent(Event::TopRank); }});
    myRankButton->BindClickListener({this, [this] { DoEvent(Event::MyRank); }});

    listView->SetOnBeginDragListener({this, &RankingView::StopJumpScrolling});
    listView->SetOnEndDragListener({this, &RankingView::DoRequestPage});
    listView->Scroller()->scrolled = {this, &RankingView::UpdateView};
}

void RankingView::SetState(State state) {
    Common::IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));
}

void RankingView::SetSongInfo(const Common::DifficultLabel::Data& data, std::string_view composerName,
                              std::string_view title) {
    composerInfo->SetDifficult(data);
    composerInfo->SetComposerName(composerName);
    composerInfo->SetTitle(title);
}

void RankingView::SetTotalRankInfo(std::string_view text, Common::DifficultLabel::DiffType type) {
    Elements::SetText(totalRankText, text);
    difficultLabel->SetType(type);
}

Shared<RankingViewDatas> RankingView::ViewDatasReference() const {
    return listView->ToController<RankingListView::Controller>()->ViewDatasReference();
}

void RankingView::ResetViewDatas(Shared<RankingViewDatas> rows) {
    // A jump still under way was aimed at the old rows, so it ends before they are replaced.
    StopJumpScrolling();
    listView->ToController<RankingListView::Controller>()->ResetByViewDataReference(std::move(rows));
}

void RankingView::SetAvailableRequest(bool available) {
    using Movement = Engine::ScrollView::Movement;

    // Repeated calls change nothing. A second false would otherwise overwrite originVelocity_ with
    // the speed of a list that is already stopped.
    if (std::exchange(availableRequest_, available) == available) return;

    Engine::ScrollView& scroll = *listView->ScrollRect();
    if (!available) {
        // Has to be read before Stop, which ends the motion it records.
        originVelocity_ = scroll.Velocity();
        scroll.Stop();
        scroll.movement = Movement::Unrestricted;
        return;
    }

    const bool isAtRest = glm::dot(scroll.Velocity(), scroll.Velocity()) < RESTING_SPEED_SQUARED;
    // The saved speed returns only to a list that is still unrestricted and at rest. One that has
    // been set moving in the meantime keeps its own speed.
    if (keepVelocity && scroll.movement == Movement::Unrestricted && isAtRest) scroll.SetVelocity(originVelocity_);
    scroll.movement = Movement::Elastic;
}

void RankingView::SetFocus(int index, bool anim) {
    listView->SetFocusAt(index, {.scrollerOffset = 0, .cellOffset = 0, .animTime = anim ? FOCUS_SECONDS : 0});
}

void RankingView::UpdateView() {
    const bool hasLeftTop = listView->Position() > 1;
    // This runs on every scroll, so the button is touched only when its state really changes.
    if (topRankButton->IsShown() != hasLeftTop) topRankButton->SetShow(hasLeftTop);
}

void RankingView::DoRequestPage() {
    if (!availableRequest_) return;

    // Zero means that the list is not past an edge, and then no event is raised.
    if (const int direction = listView->CheckOverEdge()) DoEvent(Event::RequestPage, direction);
}

}  // namespace Program::View::Content::Ranking

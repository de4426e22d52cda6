#include "screens/tour/tour_main_page.h"

#include "screens/cards/relay.h"

namespace Program::View::Content::TourPlay {

using TourPlayUnit::StageProgressListView;
using TourPlayUnit::TourScrollView;

namespace {

constexpr float STRIP_MOVE_SECONDS = 0.25f;

}  // namespace

void TourMainPage::SetSelectedCategory(Category category) {
    using Activate = Common::PlayCategoryButton::Activate;

    for (int index = 0; index < CategoryCount(); ++index) {
        categories[index]->SetActivate(index == static_cast<int>(category) ? Activate::On : Activate::Off);
    }
}

void TourMainPage::ResetViewDatas(Stages viewDatas) {
    tourPageViewDatas_ = std::move(viewDatas);
    const int selected = tourPageViewDatas_->SelectedIndex();

    tourScrollView->SetSelectedIndex(selected);
    tourScrollView->ToController<TourScrollView::Controller>()->ResetByViewDataReference(tourPageViewDatas_);
    stageProgressListView->ToController<StageProgressListView::Controller>()->ResetByViewDataReference(
        tourPageViewDatas_);
    SetActiveStageProgress(selected, false);
}

void TourMainPage::SetActiveStageProgress(int index, bool animate) {
    SelectStageProgress(index, animate);
    tourScrollView->ToScroll(index, animate);
}

void TourMainPage::SelectStageProgress(int index, bool animate) {
    tourPageViewDatas_->SetSelectedIndex(index);
    stageProgressListView->ResetSelectedPosition(animate ? STRIP_MOVE_SECONDS : 0);
    stageProgressListView->Refresh();
    UpdateArrows();
}

void TourMainPage::UpdateArrows() {
    const int selected = tourPageViewDatas_->SelectedIndex();
    const int last = tourPageViewDatas_->Count() - 1;
    arrowL->SetShow(selected > 0 || selected >= last);
    arrowR->SetShow(selected < 1 || selected < last);
}

void TourMainPage::WhenCreated() {
    BaseView::WhenCreated();

    for (int index = 0; index < CategoryCount(); ++index) {
        const auto category = index <= static_cast<int>(Category::Master) ? Category{index} : Category::Easy;
        categories[index]->BindClickListener({this, [this, category] { DoEvent(Event::Category, category); }});
    }
    arrowL->BindClickListener({this, [this] { DoEvent(Event::MoveLeft); }});
    arrowR->BindClickListener({this, [this] { DoEvent(Event::MoveRight); }});

    tourScrollView->BindEvent(TourScrollView::Event::Next, RelayTo(*this, Event::SelectStage));
    tourScrollView->BindEvent(TourScrollView::Event::ComposerStat, RelayTo(*this, Event::ComposerStat));

    const auto onProgress = [this](int, const Value& index) {
        if (index.As<int>() != tourPageViewDatas_->SelectedIndex()) DoEvent(Event::SelectProgress, index);
    };
    stageProgressListView->BindEvent(StageProgressListView::Event::Select, {this, onProgress});
}

}  // namespace Program::View::Content::TourPlay

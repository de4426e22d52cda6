/*
 * Root of the stage-picking screen: it hands the stages to its page, sets the title and the list's
 * opacity, and turns a click on the back button into an event.
 */
#include "screens/tour/tour_play_view.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/group_alpha.h"
#include "screens/tour/tour_main_page.h"
#include "views/base/elements.h"

namespace Program::View::Content {

void TourPlayView::SetState(State state) {
    state_ = state;
    // Hiding first means that a page already on show is switched off and on again.
    mainPage->SetVisible(false);
    if (state == State::MainPage) mainPage->SetVisible(true);
}

void TourPlayView::ResetViewDatas(Shared<TourPlay::TourPlayUnit::TourPageViewDatas> viewDatas) {
    mainPage->ResetViewDatas(std::move(viewDatas));
}

void TourPlayView::SetListCanvasGroup(float alpha) {
    listCanvasGroup->SetAlpha(alpha);
}

void TourPlayView::SetTitle(std::string_view packName) {
    Elements::SetText(title, packName);
}

void TourPlayView::WhenCreated() {
    PresentView::WhenCreated();
    backButton->clicked.Add({this, [this] { DoEvent(Event::Back); }});
}

}  // namespace Program::View::Content

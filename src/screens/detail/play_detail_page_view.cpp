/*
 * Spreads data over the page's parts and turns their clicks into page events. Both page updates
 * fill their own panel, then meet in UpdateCommonData for the item buttons, speed and fade.
 * WhenCreated binds the listeners, which report through DoEvent and change nothing on the page
 * themselves. The ticket balloons and the piano images have setters of their own, outside the
 * updates.
 */
#include "screens/detail/play_detail_page_view.h"

#include "platform/engine/controls/button.h"
#include "platform/engine/graphics/image.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::PlayDetailPage {

void PlayDetailPageView::UpdatePage(const Shared<Ranking::RankingViewDatas>& viewDatas, const Items& gameItemViewData,
                                    int speedIndex, int noteVisibleOption) {
    if (!viewDatas) {
        rankingInfo->SetVisible(false);
        // Leaving here also keeps the items, speed and fade from the previous update.
        return;
    }

    rankingInfo->SetRankingLabels(viewDatas);
    UpdateCommonData(gameItemViewData, speedIndex, noteVisibleOption, true, true);
}

void PlayDetailPageView::UpdateLeaguePage(const Shared<DailyQuestInfo::Data>& data, const Items& gameItemViewData,
                                          int speedIndex, int noteVisibleOption) {
    dailyQuestInfo->SetInfo(data);
    UpdateCommonData(gameItemViewData, speedIndex, noteVisibleOption, true, true);
}

void PlayDetailPageView::UpdateCommonData(const Items& gameItemViewData, int speedIndex, int noteVisibleOption,
                                          bool isSelectableSpeed, bool isSelectableFade) {
    items->SetItemButtons(gameItemViewData);
    SetIsSelectableSpeed(isSelectableSpeed);
    SetSpeedIndex(speedIndex);
    SetIsSelectableFade(isSelectableFade);
    SetFadeIndex(noteVisibleOption);
}

void PlayDetailPageView::SetThumb(const Shared<PianoInventory::PianoViewData>& viewData) {
    if (viewData) optionThumbler->SetThumbs(*viewData);
}

void PlayDetailPageView::SetTicketType(TicketType ticketType) {
    // The enum's value is the look's index, so Gold selects 1 and Jewel 2; reordering the enum
    // would change the balloons.
    Common::IndexableComponent::SetIndexIterate(mpBallons, static_cast<int>(ticketType));
}

Shared<Engine::Sprite> PlayDetailPageView::PianoBack() const {
    // A missing image reads as null.
    return pianoBack ? pianoBack->GetSprite() : nullptr;
}

void PlayDetailPageView::SetPianoBack(Shared<Engine::Sprite> sprite) {
    if (pianoBack) pianoBack->SetSprite(std::move(sprite));
}

Shared<Engine::Sprite> PlayDetailPageView::PianoTrack() const {
    return pianoTrack ? pianoTrack->GetSprite() : nullptr;
}

void PlayDetailPageView::SetPianoTrack(Shared<Engine::Sprite> sprite) {
    if (pianoTrack) pianoTrack->SetSprite(std::move(sprite));
}

void PlayDetailPageView::WhenCreated() {
    BaseView::WhenCreated();

    speed->onClickArrawListener = {this, [this](int index) { DoEvent(Event::Speed, index); }};
    fade->onClickArrawListener = {this, [this](int index) { DoEvent(Event::Fade, index); }};
    pianoButton->clicked.Add({this, [this] { DoEvent(Event::Piano); }});
    for (int index = 0; index < items->GetButtonCount(); ++index) {
        // The index is captured by value, since a reference to the loop's counter would dangle
        // once the loop ends.
        items->Item(index)->BindClickListener({this, [this, index] { DoEvent(Event::Item, index); }});
    }
    // The ranking panel's button is bound here and not in the panel, whose own events are Tour and
    // Song.
    rankingInfo->DetailButton()->BindClickListener({this, [this] { DoEvent(Event::Ranking); }});
}

}  // namespace Program::View::Content::PlayDetailPage

/*
 * Lets an animation drive a count. OnRefresh loads the player with the comments and the starting
 * value, the animation's first event starts it, and each total that it sends back goes into stat.
 * The player also reports whether the count is over, which decides whether OK or skip can be
 * pressed.
 */
#include "screens/composer_stat/total_stat_up_popup.h"

#include "platform/runtime/format.h"
#include "toolkit/animation/animation_controller.h"
#include "toolkit/components/indexable_component.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void TotalStatUpPopup::WhenCreated() {
    RewardBasePopup::WhenCreated();

    // The order of these two calls fixes the event numbers.
    animCtrl->AddEvent({this, &TotalStatUpPopup::BeginCount});
    animCtrl->AddEvent({this, [this] { DoEvent(Event::StatUp); }});
    // Setup has given the player statFormat, so the total arrives as text and is not formatted
    // here.
    player->onShow = {this, [this](const std::string& total) { Elements::SetText(stat, total); }};
    player->buttonEnableListener = {this, &TotalStatUpPopup::SetCountIsOver};
    if (skipButton) skipButton->BindClickListener({this, [this] { DoEvent(Event::Skip); }});
}

void TotalStatUpPopup::OnRefresh() {
    RewardBasePopup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    p->backBtnLock = true;
    Elements::SetText(stat, Engine::Format(p->statFormat, p->statStart));
    Common::IndexableComponent::SetIndexIterate(stateComponents, 0);
    player->Setup(p->additionalCommentViewDatas, p->intervalDuration, p->statStart, p->statFormat);
}

void TotalStatUpPopup::BeginCount() {
    Common::IndexableComponent::SetIndexIterate(stateComponents, 1);
    player->Play();
}

void TotalStatUpPopup::SetCountIsOver(bool isOver) {
    SetBtnOkEnable(isOver);
    if (skipButton) skipButton->SetInteractable(!isOver);
}

}  // namespace Program::View::Pop::Content

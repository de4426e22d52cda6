/*
 * Shows an amount and lets the comment player count it up. WhenCreated does the wiring, OnRefresh
 * loads the amounts, and an event of the opening animation starts the count. The player reports
 * each step back here, where it becomes the label's text, and also tells when OK may take over
 * from the skip button.
 */
#include "screens/reward/reward_popup.h"

#include <cmath>

#include "foundation/text/grouped_numbers.h"
#include "platform/runtime/format.h"
#include "toolkit/animation/animation_controller.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void RewardPopup::WhenCreated() {
    RewardBasePopup::WhenCreated();

    player->buttonEnableListener = {this, &RewardPopup::SetCountIsOver};
    // The running total is fractional and is rounded up: 120.3 shows as 121.
    player->onProgressValueListener = {
        this, [this](float total) { SetIconLabelTextByQuantity(static_cast<uint32_t>(std::ceil(total))); }};

    // A count that was skipped before the opening reached its mark stays skipped.
    animCtrl->OnEventListener().Add({this, [this](int) {
                                         if (!BtnOkEnable()) player->Play();
                                     }});
    if (skipButton) skipButton->BindClickListener({player, &Common::AdditionalCommentPlayer::Stop});
}

void RewardPopup::OnRefresh() {
    RewardBasePopup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    // Written into the parameters at every refresh, so it overrides whatever the caller has put
    // there.
    p->backBtnLock = true;
    // Puts the starting amount on the label at once, as the count begins only with the animation's
    // event.
    SetIconLabelTextByQuantity(p->totalQuantity);
    player->Setup(p->additionalCommentViewDatas, p->intervalDuration, static_cast<int>(p->totalQuantity),
                  p->totalQuantityFormat, static_cast<int>(p->endTotalQuantity));
}

void RewardPopup::SetIconLabelText(std::string_view text) {
    if (iconLabel) iconLabel->SetText(text);
}

// Needs the popup's parameters, since the format is read from them at each call.
void RewardPopup::SetIconLabelTextByQuantity(uint32_t quantity) {
    SetIconLabelText(Engine::Format(GetParam<Params>()->totalQuantityFormat,
                                    Ext::String::StringExtension::ToCommaSeparatedStringUI(quantity)));
}

// OK and the skip button are always in opposite states. OK's state also serves as the mark that
// the count is over, which the animation's listener checks before it plays.
void RewardPopup::SetCountIsOver(bool isOver) {
    SetBtnOkEnable(isOver);
    if (!skipButton) return;

    skipButton->SetVisible(!isOver);
    skipButton->SetInteractable(!isOver);
}

void IncreaseRewardPopup::OnBuild() {
    RewardPopup::OnBuild();
    // Written as bare digits, without the format that the counting label uses.
    if (const Shared<Params> p = GetParam<Params>())
        Elements::SetText(toEndQuantity, std::to_string(p->endTotalQuantity));
}

}  // namespace Program::View::Pop::Content

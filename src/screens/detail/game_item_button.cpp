/*
 * Draws the offered items on their buttons. The holder hands each button its item, SetItem caches
 * what SetState needs, and SetState redraws the tick and the number when the choice changes.
 * Alignment is done at the end of SetItem, and again in the late update after a button is enabled.
 */
#include "screens/detail/game_item_button.h"

#include <utility>

#include "toolkit/components/indexable_component.h"
#include "views/widgets/icon_label.h"

namespace Program::View::Content::PlayDetailPage {

using Common::IndexableComponent;

void GameItemButton::SetItem(const GameItemViewData::Item& item) {
    // These come first, since SetItemType reads isVip_ and SetUnavailable goes through SetState,
    // which reads the other two.
    hasItem_ = item.hasItem;
    isVip_ = item.isVip;
    cachedPurchaseData_ = item.purchaseLabelData;

    SetItemType(item.type);
    SetItemName(item.name);
    SetOptionText(item.valueText);
    purchaseLabel->SetLabel(item.purchaseLabelData);
    if (item.isUnavailable) {
        SetUnavailableText(item.unavailableText);
        SetUnavailable();
    }
    UpdateAlignment();
}

void GameItemButton::SetState(State state) {
    state_ = state;
    IndexableComponent::SetIndexIterate(indexableState, static_cast<int>(state));
    SetInteractable(state != State::Unavailable);
    hasItemCheckStatus->SetVisible(hasItem_ && IsChecked());

    if (!hasItem_) {
        if (IsChecked() && iconLabel) iconLabel->SetTextVisible(false);
        return;
    }

    // A copy, so that toggling never wears down the cached number: with 3 held, checking shows 2
    // and unchecking shows 3 again.
    Common::PurchaseLabel::Data left = cachedPurchaseData_;
    if (IsChecked()) --left.price;
    purchaseLabel->SetLabel(left);
    if (iconLabel) iconLabel->SetTextVisible(true);
    checkStatus->SetVisible(false);
}

bool GameItemButton::ToggleChecked() {
    SetIsChecked(!IsChecked());
    return IsChecked();
}

// Needs isVip_ up to date: type 1 picks look 1, or 3 for a member.
void GameItemButton::SetItemType(int type) {
    IndexableComponent::SetIndexIterate(itemLooks, isVip_ ? type + VIP_LOOKS : type);
}

void GameItemButton::UpdateAlignment() {
    SetLayoutFitters();
    Common::Realign(rectBox);
}

void GameItemButton::LateEachFrame() {
    if (std::exchange(doLateUpdate_, false)) UpdateAlignment();
}

void GameItemHolder::SetItemButtons(const Shared<GameItemViewData>& viewData) {
    SetVisible(viewData != nullptr);
    if (!viewData) return;

    // Runs over the buttons, not the items: with four buttons and two items, the last two get null
    // and hide.
    for (int index = 0; index < GetButtonCount(); ++index) SetItemButton(index, viewData->GetItem(index));
}

void GameItemHolder::SetItemButton(int index, const GameItemViewData::Item* item) {
    // The index must belong to a button.
    Item(index)->SetVisible(item != nullptr);
    if (item) Item(index)->SetItem(*item);
}

void GameItemHolder::SetAllItemUnchecked() {
    for (const Ref<GameItemButton>& button : buttons) button->SetUncheck();
}

}  // namespace Program::View::Content::PlayDetailPage

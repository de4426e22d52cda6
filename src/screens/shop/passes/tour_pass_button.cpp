/*
 * Fills pass cards and reports their clicks through onClick. SetPass writes the shared texts, lets
 * the kind of card add its own through OnSetPass, and refreshes last. The button itself holds the
 * interactable state, which the VIP card reads back to choose its look.
 */
#include "screens/shop/passes/tour_pass_button.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/controls/button.h"
#include "toolkit/components/indexable_component.h"

namespace Program::View::Content::Shop::TourPass {

using Elements::SetText;

void TourPassButton::WhenCreated() {
    if (button) button->clicked.Add({this, &TourPassButton::OnClickButton});
}

void TourPassButton::SetPass(const TourPassViewData& data) {
    // Set before Refresh, because the VIP card's OnRefresh asks the button for this value.
    SetIsIntractable(data.isIntractable);
    SetText(passName, data.passName);
    SetText(passAccess, data.passAccess);
    SetText(description, data.description);
    OnSetPass(data);
    Refresh();
}

bool TourPassButton::IsIntractable() const {
    // False without a button, so such a VIP card shows state 0 whatever its data says.
    return button && button->Interactable();
}

void TourPassButton::SetIsIntractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void NormalPassButton::SetPaymentIndex(int index) {
    if (paymentIndex) paymentIndex->SetIndex(index);
}

void NormalPassButton::OnSetPass(const TourPassViewData& data) {
    // The enum value is the index: GameMoney gives 0 and IAP gives 1. Reordering PaymentType would
    // swap the looks.
    SetPaymentIndex(static_cast<int>(data.paymentType));
    if (data.normalData) SetText(price, Ext::String::StringExtension::ToCommaSeparatedStringI(data.normalData->price));
}

void VIPPassButton::OnSetPass(const TourPassViewData& data) {
    if (!data.vipData) return;

    const TourPassViewData::VIPPassData& vip = *data.vipData;
    SetText(days, vip.days);
    SetText(allTour, vip.allTour);
    SetText(allTourUnlock, vip.allTourUnlock);
    SetText(unlimited, vip.unlimited);
    SetText(musicPointText, vip.musicPointText);
    SetText(priceHeadText, vip.priceHeadText);
    SetText(price, vip.priceValueText);
}

void VIPPassButton::OnRefresh() {
    // Every listed component gets the same index, so the parts of the card change together.
    Common::IndexableComponent::SetIndexIterate(indexableStates, IsIntractable() ? 1 : 0);
}

}  // namespace Program::View::Content::Shop::TourPass

/*
 * Joins a captioned button with a price label. One Data fills both, clicks come through the
 * button, and the interactable state is read from and written to the multiple-colour button alone.
 */
#include "screens/labels/purchase_button.h"

#include "toolkit/layout/multiple_color_button.h"

namespace Program::View::Common {

void PurchaseButton::SetButton(const Data& data) {
    button->SetText(data.btnText);
    purchaseLabel->SetLabel(data.purchaseLabelData);
}

void PurchaseButton::BindClickListener(Action call) {
    if (button) button->BindClickListener(std::move(call));
}

bool PurchaseButton::IsInteractable() const {
    return multipleColorButton->Interactable();
}

void PurchaseButton::SetIsInteractable(bool interactable) {
    multipleColorButton->SetInteractable(interactable);
}

}  // namespace Program::View::Common

/*
 * Shows the benefits and purchase options from the params and reports a purchase by the index of
 * its button. Clicks are bound once at creation, and later refreshes change only the contents.
 */
#include "screens/shop/membership/vip_detail_popup.h"

namespace Program::View::Pop::Content {

void VIPDetailPopup::WhenCreated() {
    Popup::WhenCreated();
    for (int i = 0; i < std::ssize(purchaseButtons); ++i) {
        // The index is captured by value, since the handler runs long after the loop has ended.
        purchaseButtons[i]->BindClickListener({this, [this, i] { OnClickPurchase(i); }});
    }
}

void VIPDetailPopup::OnRefresh() {
    Popup::OnRefresh();
    SetPopup(GetParam<Params>());
}

void VIPDetailPopup::SetPopup(const Shared<Params>& params) {
    // Default params have empty lists and canPurchase false, so clearing takes the same path as
    // filling.
    const Shared<Params> p = params ? params : MakeShared<Params>();
    SetBenefitsLabels(p->benefitsDatas);
    SetPurchaseButtons(p->purchaseDatas, p->canPurchase);
}

void VIPDetailPopup::SetPurchaseButtons(std::span<const Common::PurchaseButton::Data> datas, bool canPurchase) {
    for (size_t i = 0; i < purchaseButtons.size(); ++i) {
        const bool isOffered = i < datas.size();
        // With 3 buttons and 2 datas, button 2 gets blank data and is hidden.
        purchaseButtons[i]->SetButton(isOffered ? datas[i] : Common::PurchaseButton::Data());
        purchaseButtons[i]->SetVisible(isOffered);
        purchaseButtons[i]->SetIsInteractable(canPurchase);
    }
}

}  // namespace Program::View::Pop::Content

#pragma once

#include "screens/labels/purchase_button.h"
#include "screens/shop/benefit_labels.h"
#include "views/popups/popup.h"

namespace Program::View::Pop::Content {

/// The membership's benefits over a button for each way to buy it.
class VIPDetailPopup : public Popup {
public:
    using BenefitsLabel = View::Content::Shop::BenefitsLabel;

    enum class Event { Purchase };  ///< With the button's index.

    struct Params : Popup::Params {
        bool canPurchase = false;
        BenefitsLabel::Datas benefitsDatas;
        std::vector<Common::PurchaseButton::Data> purchaseDatas;
    };

    // Set by the scene.
    std::vector<Ref<BenefitsLabel>> benefitsLabels;
    std::vector<Ref<Common::PurchaseButton>> purchaseButtons;

    /// Null clears it.
    void SetPopup(const Shared<Params>& params);
    void SetBenefitsLabels(const BenefitsLabel::Datas& datas) { BenefitsLabel::ShowRows(benefitsLabels, datas); }
    void SetPurchaseButtons(std::span<const Common::PurchaseButton::Data> datas, bool canPurchase);

    void OnClickPurchase(int index) { DoEvent(Event::Purchase, index); }

protected:
    void WhenCreated() override;
    void OnRefresh() override;
};

}  // namespace Program::View::Pop::Content

#pragma once

#include "screens/shop/benefit_labels.h"
#include "views/popups/priced_popup.h"

namespace Program::View::Pop {

/// A priced question that also shows what the purchase gives.
class BenefitsPricedPopup : public PricedPopup {
public:
    using BenefitsLabel = View::Content::Shop::BenefitsLabel;

    struct Params : PricedPopup::Params {
        std::string benefitsText;  ///< Not shown.
        BenefitsLabel::Datas benefitViewDatas;
    };

    // Set by the scene.
    std::vector<Ref<BenefitsLabel>> benefitLabels;
    Ref<Common::RectBox> rectBox;  ///< Its elements are the labels.

    /// Labels that are left over take no room. No rows at all change nothing.
    void SetBenefitLabels(const BenefitsLabel::Datas& datas);
    Ref<BenefitsLabel> GetBenefitLabel(int index) const { return Elements::At(benefitLabels, index); }
    void UpdateAlignment() { Common::Realign(rectBox); }

protected:
    void OnBuild() override;
};

}  // namespace Program::View::Pop

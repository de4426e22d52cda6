/*
 * Copies the popup's params into its labels on refresh, pairing rows and labels by index up to the
 * shorter of the two lists. Without params it stops after the base refresh and the labels keep
 * what they had.
 */
#include "screens/shop/membership/vip_benefit_description_popup.h"

namespace Program::View::Pop::Content {

void VipBenefitDescriptionPopup::OnRefresh() {
    Popup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    SetTitle(p->title);
    SetBenefitsLabels(p->benefitsDatas);
    SetFreeText(p->freeText);
    SetFreeDescLabels(p->freeDescDatas);
    SetPrestigeText(p->prestigeText);
    SetPrestigeDescLabels(p->prestigeDescDatas);
}

void VipBenefitDescriptionPopup::SetBenefitsLabels(const BenefitsLabel::Datas& datas) {
    for (size_t i = 0; i < benefitsLabels.size() && i < datas.size(); ++i) {
        if (datas[i]) benefitsLabels[i]->SetLabel(datas[i]);
    }
}

void VipBenefitDescriptionPopup::SetDescLabels(std::span<const Ref<DescLabel>> labels, const DescDatas& datas) {
    // Two rows for four labels write labels 0 and 1; labels 2 and 3 are neither cleared nor
    // hidden.
    for (size_t i = 0; i < labels.size() && i < datas.size(); ++i) {
        if (!datas[i]) continue;

        labels[i]->SetState(datas[i]->state);
        labels[i]->SetText(datas[i]->text);
    }
}

}  // namespace Program::View::Pop::Content

/*
 * Adds the benefits of a purchase to a priced popup, a row to each label.
 */
#include "screens/shop/benefits_priced_popup.h"

#include "toolkit/layout/rect_box.h"

namespace Program::View::Pop {

void BenefitsPricedPopup::OnBuild() {
    PricedPopup::OnBuild();
    if (const Shared<Params> p = GetParam<Params>()) SetBenefitLabels(p->benefitViewDatas);
}

void BenefitsPricedPopup::SetBenefitLabels(const BenefitsLabel::Datas& datas) {
    if (datas.empty()) return;

    for (int i = 0; i < std::ssize(benefitLabels); ++i) {
        const bool hasRow = i < std::ssize(datas);
        // Element i must be label i. With 3 labels and 1 row, elements 1 and 2 are switched off.
        if (rectBox) rectBox->SetElemState(i, hasRow);
        if (hasRow) benefitLabels[i]->SetLabel(datas[i]);
    }
    // Waits for the loop, so that the box is aligned once, with all states set.
    UpdateAlignment();
}

}  // namespace Program::View::Pop

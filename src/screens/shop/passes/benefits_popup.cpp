/*
 * Fills the pack's label and its benefit rows from the params, then hands the label's reflection
 * elements to the soft mask if there is one.
 */
#include "screens/shop/passes/benefits_popup.h"

#include "toolkit/graphics/soft_mask.h"

namespace Program::View::Pop::Content {

void BenefitsPopup::OnRefresh() {
    NoticePopup::OnRefresh();
    if (const Shared<Params> p = GetParam<Params>()) SetPopup(*p);
}

void BenefitsPopup::SetPopup(const Params& params) {
    SetBtnOkString(params.btnOkText);
    SetPackLabel(params.tourPackData);
    SetLabels(params.viewDatas);

    if (!softMask) return;
    // Added first, so that the material update below takes them in.
    softMask->AddElements(packLabel->reflectionMaskElems);
    softMask->UpdateMaterials();
}

}  // namespace Program::View::Pop::Content

/*
 * Shows the look, name and term of a membership. A new text does not move anything itself but
 * raises a flag, so that several changes in one frame cost a single layout pass in LateEachFrame.
 */
#include "screens/reward/reward_subscribe_popup.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/aligned_box.h"

namespace Program::View::Pop::Content {

using Common::IndexableComponent;

int RewardSubscribePopup::ProductTypeIndex() const {
    return IndexableComponent::GetIndexIterate(indexableProductTypes);
}

void RewardSubscribePopup::SetProductTypeIndex(int index) {
    IndexableComponent::SetIndexIterate(indexableProductTypes, index);
}

void RewardSubscribePopup::SetProductName(std::string_view value) {
    Elements::SetText(productName, value);
    UpdateAlignment();
}

void RewardSubscribePopup::SetTerm(std::string_view value) {
    Elements::SetText(term, value);
    UpdateAlignment();
}

void RewardSubscribePopup::OnBuild() {
    RewardBasePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    SetProductTypeIndex(p->productTypeIndex);
    SetProductName(p->productName);
    SetTerm(p->term);
}

void RewardSubscribePopup::LateEachFrame() {
    // Reads and lowers the flag in one step, before the layout, so that a request made during the
    // layout is kept for the next frame.
    if (!std::exchange(doUpdateAlignment_, false)) return;

    // The texts take their new sizes first, because the box has to be aligned with those and not
    // with the old ones.
    Common::FitToContent(fitters);
    if (alignedBox) alignedBox->UpdateAlignment();
}

}  // namespace Program::View::Pop::Content

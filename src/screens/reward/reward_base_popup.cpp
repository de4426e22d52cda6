/*
 * Applies a reward popup's parameters to its icon, extra parts, title position and tip. Building
 * sets all of them, while a refresh sets only the icon again. A missing reward or tip box is
 * passed over, so popups without them can share this base.
 */
#include "screens/reward/reward_base_popup.h"

#include "toolkit/components/indexable_component.h"
#include "toolkit/layout/aligned_box.h"
#include "views/base/elements.h"

namespace Program::View::Pop::Content {

void RewardBasePopup::OnBuild() {
    NoticePopup::OnBuild();
    const Shared<Params> p = GetParam<Params>();
    if (!p) return;

    if (reward) reward->SetIndex(p->iconIndex);
    Common::IndexableComponent::SetIndexIterate(rewardExtraComponents, p->iconIndex);
    Common::IndexableComponent::SetIndexIterate(titlePositions, p->titleLocaleType);
    if (tipRectBox) ShowTip(p->tip);
}

void RewardBasePopup::OnRefresh() {
    NoticePopup::OnRefresh();
    const Shared<Params> p = GetParam<Params>();
    if (p && reward) reward->SetIndex(p->iconIndex);
}

void RewardBasePopup::ShowTip(std::string_view tip) {
    tipRectBox->SetVisible(!tip.empty());
    if (tip.empty()) return;

    Elements::SetText(tipText, tip);
    // The fitter measures the new text, and the box is aligned after that, so these steps keep
    // their order.
    Common::FitToContent(tipFitter);
    tipRectBox->UpdateAlignment();
}

}  // namespace Program::View::Pop::Content

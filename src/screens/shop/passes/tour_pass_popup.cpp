/*
 * Offers two pass cards and raises a separate event for a click on each. Title and message are
 * written when the popup is built, the cards on refresh, so a refresh alone does not change the
 * texts.
 */
#include "screens/shop/passes/tour_pass_popup.h"

namespace Program::View::Pop::Content {

void TourPassPopup::WhenCreated() {
    Popup::WhenCreated();
    normalPass->onClick = {this, &TourPassPopup::OnClickNormalPass};
    vipPass->onClick = {this, &TourPassPopup::OnClickVipPass};
}

void TourPassPopup::OnBuild() {
    Popup::OnBuild();
    if (const Shared<Params> p = GetParam<Params>()) {
        Elements::SetText(title, p->title);
        Elements::SetText(msg, p->msg);
    }
}

void TourPassPopup::OnRefresh() {
    Popup::OnRefresh();
    if (const Shared<Params> p = GetParam<Params>()) {
        if (p->normalPassData) normalPass->SetPass(*p->normalPassData);
        if (p->vipPassData) vipPass->SetPass(*p->vipPassData);
    }
}

}  // namespace Program::View::Pop::Content

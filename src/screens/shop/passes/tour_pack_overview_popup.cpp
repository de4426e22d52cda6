/*
 * Fills the popup from its params on refresh and reports which of its two purchase buttons was
 * clicked. The handlers are bound once at creation, and a refresh changes only what the elements
 * show.
 */
#include "screens/shop/passes/tour_pack_overview_popup.h"

#include "views/widgets/common_button.h"

namespace Program::View::Pop::Content {

void TourPackOverviewPopup::WhenCreated() {
    Popup::WhenCreated();
    tourPackPurchaseButton->BindClickListener({this, &TourPackOverviewPopup::OnClickPurchaseTourPack});
    subscribButton->BindClickListener({this, &TourPackOverviewPopup::OnClickPurchaseVIP});
}

void TourPackOverviewPopup::OnRefresh() {
    Popup::OnRefresh();
    SetPopup(GetParam<Params>());
}

void TourPackOverviewPopup::SetPopup(const Shared<Params>& params) {
    // Null becomes default params, with empty texts and a null music list, so the setters below
    // still run and overwrite an earlier pack.
    const Shared<Params> p = params ? params : MakeShared<Params>();
    SetTitle(p->title);
    SetSelectTourLabel(p->tourLabelData);
    SetPurchaseButtons(p->tourPackPurchaseButtonData);
    SetSubscribeButton(p->subscribeButtonText);
    SetTourPackInfoListView(p->tourPackInfoViewDatas);
}

void TourPackOverviewPopup::SetSubscribeButton(std::string_view text) {
    subscribButton->SetText(text);
}

void TourPackOverviewPopup::SetTourPackInfoListView(MusicInfos datas) {
    using Controller = SelectTourPageUnit::TourPackMusicInfoListView::Controller;
    // This is the method's own handle, so moving it leaves the one in the params intact.
    tourPackInfoListView->ToController<Controller>()->ResetByViewDataReference(std::move(datas));
}

}  // namespace Program::View::Pop::Content

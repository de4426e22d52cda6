/*
 * Shows either the products or the memberships under the shop's tabs and reports presses as events
 * of the popup. ResetView reads the parameters, marks the tab, shows the list that suits the
 * category and gives it its rows. Presses in both lists go through one handler, which turns a
 * column and slot into a single index, so a listener needs GetListState to know which list the
 * index belongs to.
 */
#include "screens/shop/shop_popup.h"

namespace Program::View::Pop::Content {

using Shop::ProductListView;
using Shop::Subscribe::SubscribeListView;

void ShopPopup::ListenTo(Shop::GridListView& list, auto clickEvent) {
    // The controller is looked up at each press rather than at binding, so the handler uses the
    // one the list has at that moment.
    const auto onClick = [this, &list](int, const Value& argument) {
        const auto [column, slot] = *argument.As<Shop::GridListView::ClickArg>();
        OnClickProduct(*list.ToController<Common::BaseListView::Controller>(), column, slot);
    };
    list.BindEvent(clickEvent, {this, onClick});
}

void ShopPopup::WhenCreated() {
    TitledPopup::WhenCreated();

    ListenTo(*products, ProductListView::Event::Click);
    ListenTo(*subscribeProducts, SubscribeListView::Event::Click);
    subscribeProducts->BindEvent(SubscribeListView::Event::ClickViewBenefits,
                                 {this, [this](int, const Value&) { OnClickViewBenefits(); }});

    const auto onTab = [this](int, const Value& tab) { OnClickCategory(*tab.As<Ref<Shop::ProductCategoryButton>>()); };
    categoryView->BindEvent(Shop::ShopCategoryView::Event::Click, {this, onTab});
}

void ShopPopup::OnBuild() {
    TitledPopup::OnBuild();
    categoryView->PlayAnimation();
}

void ShopPopup::OnRefresh() {
    TitledPopup::OnRefresh();
    // Both lists are refreshed, including the hidden one.
    products->Refresh();
    subscribeProducts->Refresh();
}

void ShopPopup::ResetView(bool animate) {
    const Shared<Params> p = GetParam<Params>();
    // The category's value doubles as the tab's index, so Gold, which is 2, selects the third tab.
    categoryView->SetSelectedCategory(static_cast<int>(p->categoryState));
    categoryView->SetView(p->categories);

    // Only the list about to be shown receives rows; the other keeps what it had.
    if (p->categoryState == CategoryState::Subscribe) {
        SetListState(ListState::Subscribe);
        subscribeProducts->ToController<SubscribeListView::Controller>()->ResetByViewDataReference(
            p->subscribeViewDatas);
        subscribeProducts->SetInfoView(p->subscribeInfoViewData);
        if (animate) subscribeProducts->PlayAnimation(p->animTime);
    } else {
        SetListState(ListState::Products);
        products->ToController<ProductListView::Controller>()->ResetByViewDataReference(p->viewDatas);
        if (animate) products->PlayAnimation(p->animTime);
    }
    categoryView->SetStartPosition();
}

void ShopPopup::SetListState(ListState state) {
    state_ = state;
    products->SetVisible(state == ListState::Products);
    subscribeProducts->SetVisible(state == ListState::Subscribe);
}

// The index depends on how the list is laid out. Column 2, slot 1 with a stride of 3 gives 3 * 2 +
// 1 = 7 when the data runs down the columns. In a cross-sectional list with a current stride of 4,
// it runs along the rows and gives 4 * 1 + 2 = 6.
void ShopPopup::OnClickProduct(const Common::BaseListView::Controller& controller, int dataIndex, int slotIndex) {
    DoEvent(Event::Product, controller.IsCrossSectional() ? controller.GetCurrentStride() * slotIndex + dataIndex
                                                          : controller.GetStride() * dataIndex + slotIndex);
}

}  // namespace Program::View::Pop::Content

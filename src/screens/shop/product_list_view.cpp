/*
 * Turns each product record into the look of one slot in a grid column. The list's controller
 * covers the grid and each column makes a controller of its own, whose UpdateView picks a slot
 * state from the product's type and then fills the button belonging to that state. A press goes
 * the other way, from the slot to the column, which hands itself and the button to its onClick.
 */
#include "screens/shop/product_list_view.h"

namespace Program::View::Content::Shop {

namespace {

using State = ProductButtonSlot::State;

State StateFor(const Shared<SmallProductViewData>& data) {
    using enum SmallProductViewData::ProductType;

    // None matches neither fill in UpdateView, which is what keeps a null product from being
    // dereferenced there.
    if (!data) return State::None;
    // Ads products share the basic button, so they need no state of their own.
    if (data->type == Basic || data->type == Ads) return State::Basic;
    return data->type == InAppPurchase ? State::InAppPurchase : State::None;
}

void ShowPrice(BasicProductButton& button, const ProductViewData& data) {
    if (data.price != 0) {
        button.SetPrice(data.price);
    } else {
        button.SetPriceStr(data.priceStr);
    }
}

// The numeric price is ignored here, even when it is not 0.
void ShowPrice(InAppProductButton& button, const ProductViewData& data) {
    button.SetCurrency(data.currency);
    button.SetPriceString(data.priceStr);
}

// The button's type selects the ShowPrice overload at compile time, so a new kind of button needs
// its own overload.
template <class Button>
void Fill(const Ref<Button>& button, const ProductViewData& data) {
    if (!button) return;

    button->SetProductName(data.name);
    button->SetImage(data.image);
    ShowPrice(*button, data);
    button->SetEnabledLook(data.enabled);
}

}  // namespace

class ProductCellView::Controller : public GenericController<SmallProductViewDatas, SmallProductViewData> {
public:
    using GenericController::GenericController;

    int Count() const override { return ToCellView<ProductCellView>()->Count(); }

    void UpdateView(int index, const Shared<SmallProductViewData>& data, int, int) override {
        ProductButtonSlot& slot = *ToCellView<ProductCellView>()->Item(index);
        slot.SetState(StateFor(data));
        if (slot.GetState() == State::Basic) Fill(slot.Basic(), *data);
        if (slot.GetState() == State::InAppPurchase) Fill(slot.Iap(), *data);
    }
};

void ProductCellView::OnAwake() {
    for (const Ref<ProductButtonSlot>& slot : slots) slot->onClick = {this, &ProductCellView::OnClickProductButton};
}

std::unique_ptr<Common::BaseCellView::Controller> ProductCellView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

std::unique_ptr<Common::BaseListView::Controller> ProductListView::OnCreateController() {
    return std::make_unique<Controller>(*this);
}

}  // namespace Program::View::Content::Shop

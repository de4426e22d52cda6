#pragma once

#include "screens/shop/grid_list_view.h"
#include "screens/shop/product_button.h"
#include "screens/shop/product_view_data.h"

namespace Program::View::Content::Shop {

/// One column of the product grid.
class ProductCellView : public Common::BaseCellView {
public:
    class Controller;

    // Set by the scene.
    std::vector<Ref<ProductButtonSlot>> slots;  ///< From the top.

    // Set by the list.
    Delegate<void(ProductCellView&, ProductButton&)> onClick;

    int Count() const { return static_cast<int>(slots.size()); }
    /// Each is none outside the slots.
    Ref<ProductButtonSlot> Item(int index) const { return Elements::At(slots, index); }
    Ref<ProductButton> GetProductView(int index) const { return Item(index) ? Item(index)->View() : nullptr; }
    bool HasProduct(int index) const { return static_cast<bool>(GetProductView(index)); }

    void OnClickProductButton(ProductButton& button) { onClick(*this, button); }

protected:
    void OnAwake() override;
    std::unique_ptr<BaseCellView::Controller> OnCreateController() override;
};

/// The products of one currency.
class ProductListView : public GridListView {
public:
    enum class Event { Click };  ///< With a ClickArg.

    using Controller = GridController<SmallProductViewDatas, SmallProductViewData, ProductCellView, 3>;

protected:
    std::unique_ptr<BaseListView::Controller> OnCreateController() override;
};

}  // namespace Program::View::Content::Shop

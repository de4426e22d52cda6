#pragma once

#include "screens/shop/membership/subscribe_list_view.h"
#include "screens/shop/product_list_view.h"
#include "screens/shop/shop_category_view.h"
#include "views/popups/titled_popup.h"

namespace Program::View::Pop::Content {

namespace Shop = View::Content::Shop;

/// The shop: its tabs over either a currency's products or the memberships.
class ShopPopup : public TitledPopup {
public:
    using CategoryState = Shop::ShopCategoryView::CategoryState;

    enum class Event {
        Category,  ///< With the name of the tab's node.
        Product,   ///< With its index in the list that is shown.
        ViewBenefits,
    };
    enum class ListState { Products, Subscribe };

    struct Params : TitledPopup::Params {
        std::vector<std::string> categories;
        CategoryState categoryState = CategoryState::Subscribe;
        Shared<Shop::SmallProductViewDatas> viewDatas;
        Shared<Shop::Subscribe::SubscribeViewDatas> subscribeViewDatas;
        Shop::Subscribe::SubscribeInfoView::Data subscribeInfoViewData;
        float animTime = 0;  ///< Seconds of a list's entrance.
    };

    // Set by the scene.
    Ref<Shop::ShopCategoryView> categoryView;
    Ref<Shop::ProductListView> products;
    Ref<Shop::Subscribe::SubscribeListView> subscribeProducts;

    /// Shows the category and the rows that the parameters now hold.
    void ResetView(bool animate);

    ListState GetListState() const { return state_; }
    void SetListState(ListState state);

    void OnClickCategory(const Shop::ProductCategoryButton& button) { DoEvent(Event::Category, button.Name()); }
    void OnClickViewBenefits() { DoEvent(Event::ViewBenefits); }
    void OnClickProduct(const Common::BaseListView::Controller& controller, int dataIndex, int slotIndex);

protected:
    void WhenCreated() override;
    void OnBuild() override;
    void OnRefresh() override;

private:
    void ListenTo(Shop::GridListView& list, auto clickEvent);

    ListState state_ = ListState::Products;
};

}  // namespace Program::View::Pop::Content

// The cards of tickets, gold and diamonds.
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/shop/shop_parts.h"
#include "screens/shop/product_list_view.h"

namespace Program {

using namespace Kit;
using namespace ShopViews;

namespace {

/// Gives the row of the price, to put a currency before it.
Builder BuildCard(Builder card, PricedProductButton& product) {
    Card(card.Fill(), TOUR);
    product.image = PictureSlot(card.Child("Picture").Top(28).Size(216, 216));
    product.productName = Label(card.Child("Name").FillX(16, 16).Top(256), NAME.Centred().Fitted());
    // Index 0 is the muted look and index 1 the lit one. The price below uses the same order, so
    // one state can drive both. Find relies on the "Name" node made just above.
    product.nameColor = Tints(card.Find("Name"), {product.productName}, {MUTED, IVORY});

    const Builder row = PricePill(card), amount = row.Child("Amount");
    product.price = Label(amount, NUMBER.Fitted());
    product.priceColor = Tints(amount, {product.price}, {MUTED, BRASS_LIGHT});
    product.button = Pressable(card);
    return row;
}

BasicProductButton& BuildBasic(Builder card) {
    auto& product = card.Add<BasicProductButton>();
    const Ref diamond = Icon(Square(BuildCard(card, product).Child("Icon"), 26), "diamond", Color::White()).GetNode();
    // BuildCard has already put the amount in the row, so the icon must be moved to stand before
    // it.
    diamond->MoveToFirst();

    // The price is not known while the card is built, so the icon is tied to it by a callback. A
    // price of 0 hides the diamond. The lambda holds Refs because it outlives this function.
    KeepUp(card, [product = Ref(product), diamond] { diamond->SetActive(product->Price() > 0); });
    return product;
}

InAppProductButton& BuildInApp(Builder card) {
    auto& product = card.Add<InAppProductButton>();
    product.currency = Label(BuildCard(card, product).Child("Currency"), CAPTION);
    product.currency->GetNode().MoveToFirst();
    return product;
}

// Builds both kinds of card over the same area, because BuildCard makes each fill its parent. The
// slot holds the two, and a product needs just one of them to show.
void BuildProductCell(Builder root) {
    const Builder place = root.Child("0").Fill();
    auto& slot = place.Add<ProductButtonSlot>();
    slot.basic = BuildBasic(place.Child("Basic"));
    slot.iap = BuildInApp(place.Child("InApp"));
    root.Add<ProductCellView>().slots = {slot};
}

}  // namespace

// Has nothing standing before the offers, so the lead is 0 and the first card starts at the
// margin.
ProductListView& BuildProducts(Builder node) {
    auto& list = node.Add<ProductListView>();
    BuildOfferRow(node, list, OFFER_SIZE.x, 0, &BuildProductCell);
    return list;
}

}  // namespace Program

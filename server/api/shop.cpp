/*
 * Turns a shop request into a purchase, paid either by a store receipt or from the player's own
 * balance. Each route only chooses a product table; two shared paths then find the product on
 * sale, settle the payment and hand the item over. Delivery comes last on both paths, so a refused
 * request grants nothing.
 */
#include "server/api/call.h"
#include "server/game/goods.h"

namespace Server {
namespace {

using Products = std::map<int64_t, Product>;

/// The client credits what it has bought, so only what comes with it is pushed: a membership's patterns.
void Deliver(Player& player, const Product& product) {
    auto receipts = Grant(player, product.item, product.quantity);
    // Grant lists the bought item among its receipts. For a membership the opened patterns remain
    // after this; for other kinds the list ends up empty.
    std::erase_if(receipts, [&](const Receipt& receipt) { return receipt.item == product.item; });
    player.world.PushReceipts(receipts);
}

/// The simulated store signs nothing, so a receipt is good when it names this transaction and this product.
bool IsReceiptFor(const std::string& text, const std::string& transaction, const Product& product) {
    // Text that does not parse becomes a default Value, so the comparisons below decide the
    // outcome.
    const Value receipt = Value::Parse(text).value_or(Value());
    return !transaction.empty() && receipt["orderId"].Text() == transaction &&
           receipt["productId"].Text() == product.sku;
}

Value BuyWithMoney(Call& call, const Products& products) {
    Player& player = call.Caller();
    const Product& product = ProductOnSale(call.world, products, call.Id(0));
    const std::string& transaction = call.Text(1);
    Require(IsReceiptFor(call.Text(2), transaction, product), Code::InvalidReceipt);

    // The insert is both test and record: a row comes back only when it was stored, so a
    // transaction that conflicts with a stored one is refused before delivery.
    const bool isNew = player.database.Exists("INSERT OR IGNORE INTO storeReceipts VALUES (?, ?) RETURNING 1",
                                              {transaction, player.id});
    Require(isNew, Code::ReceiptUsed);
    Deliver(player, product);
    return {};
}

Value BuyWithCurrency(Call& call, const Products& products) {
    const Product& product = ProductOnSale(call.world, products, call.Id(0));
    // Pay refuses a balance that is too low, which stops the request ahead of the delivery.
    call.Caller().Pay(product.currency, product.price);
    Deliver(call.Caller(), product);
    return {};
}

Value BuyDiamond(Call& call) {
    return BuyWithMoney(call, call.world.catalogue.diamondProducts);
}
Value BuySubscription(Call& call) {
    return BuyWithMoney(call, call.world.catalogue.membershipProducts);
}
Value BuyTicket(Call& call) {
    return BuyWithCurrency(call, call.world.catalogue.ticketProducts);
}
Value BuyGold(Call& call) {
    return BuyWithCurrency(call, call.world.catalogue.goldProducts);
}

}  // namespace

Routes ShopRoutes() {
    return {
        {"buyDiamond", 3, BuyDiamond},
        {"buySubscription", 3, BuySubscription},
        {"buyTicket", 1, BuyTicket},
        {"buyGold", 1, BuyGold},
    };
}

}  // namespace Server

/*
 * Imitates a phone's store, with products from the built-in catalogue and purchases kept as
 * records. Open stocks the products a frame later and delivers again whatever was left
 * unconfirmed. Purchase either refuses in the next frame or asks through the panel; an approval
 * makes a receipt, records it as pending and hands it to the listener. The purchase ends with
 * Confirm, called by the game or, when the listener answers Complete, by the store itself. A
 * product's receipt is non-empty just as long as its purchase is pending.
 */
#include "platform/engine/scene/node.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"
#include "platform/services/device.h"
#include "platform/services/next_frame.h"
#include "platform/services/phone_store.h"
#include "platform/services/simulated/panel.h"
#include "platform/services/simulated/records.h"

namespace Engine {
namespace Simulated {
namespace {

// Holds the receipt from approval until Confirm, also between runs.
std::string PendingKey(const std::string& id) {
    return "store.pending." + id;
}

// Holds the receipt of a confirmed non-consumable, which bars buying it again.
std::string OwnedKey(const std::string& id) {
    return "store.owned." + id;
}

std::string MakeReceipt(const std::string& id, const std::string& developerPayload) {
    const std::string transaction = "SIM." + RandomHex(12);
    // The time is in milliseconds: 1500000 microseconds become 1500.
    const Json purchase = Json::Object{
        {"orderId", transaction},
        {"packageName", Device::AppIdentifier()},
        {"productId", id},
        {"purchaseTime", Clock::UnixMicroseconds() / 1000},
        {"purchaseToken", RandomHex(16)},
        {"developerPayload", developerPayload},
    };
    // Each level goes into the next as text and not as an object, so a reader has to parse three
    // times: the receipt, its "Payload" and the "json" in that.
    const Json payload = Json::Object{{"json", purchase.Dump()}, {"signature", "simulated"}};
    const Json receipt =
        Json::Object{{"Store", "Simulated"}, {"TransactionID", transaction}, {"Payload", payload.Dump()}};
    return receipt.Dump();
}

Shared<StoreProduct> Describe(const ProductDefinition& definition, const StoreCatalogue& catalogue) {
    StoreProduct product{.definition = definition};
    const auto item = std::ranges::find(catalogue.products, definition.id, &CatalogueItem::id);
    // A product missing from the catalogue is still returned, marked unavailable, so that a failed
    // purchase can name it.
    if (item != catalogue.products.end()) {
        product.available = true;
        product.title = item->title;
        product.description = item->description;
        product.price = item->price;
        product.currency = item->currency;
    }
    return MakeShared<StoreProduct>(std::move(product));
}

/// Sells what the built-in catalogue lists, for nothing.
class Store : public PhoneStore, public Tracked {
public:
    void StartGameServices(const std::string&, Delegate<void(bool)> done) override {
        CallNextFrame([done] { done(true); });
    }

    void Open(Shared<StoreListener> listener, std::vector<ProductDefinition> products) override {
        listener_ = std::move(listener);
        // Until the first stocking has run there are no products, so a purchase made in between
        // fails as unavailable.
        CallNextFrame({this, [this, products] { Stock(products); }});
    }

    Shared<StoreProduct> Find(std::string_view id) const override {
        const auto found = std::ranges::find_if(products_, [&](const auto& each) { return each->definition.id == id; });
        return found != products_.end() ? *found : nullptr;
    }

    void Purchase(const std::string& id, const std::string& developerPayload) override {
        if (!listener_) throw StateError("The store has not been opened");

        const auto product = Find(id);
        if (const auto reason = Obstacle(product)) {
            // Waits a frame because a listener is never called inside its own call to the store.
            // The listener is captured, so a later Open does not redirect the refusal.
            CallNextFrame([listener = listener_, product, reason] { listener->OnPurchaseFailed(product, *reason); });
            return;
        }

        const std::string detail = Format("A phone would ask you to pay {0:F2} {1} now.\nNothing is charged here.",
                                          product->price, product->currency);
        // Kept so that Obstacle can refuse another purchase while this one is being asked about.
        dialogue_ = Ask({"SimulatedStore", "Store", product->title, detail, "Buy"},
                        {this, [=, this](Choice choice) { Conclude(product, developerPayload, choice); }});
    }

    void Confirm(const std::string& id) override {
        const auto product = Find(id);
        // Makes a second Confirm harmless, as when the listener confirms inside OnPurchased and
        // then answers Complete.
        if (!product || product->receipt.empty()) return;

        // Ownership is written before the pending record goes, so a run that ends between the two
        // does not lose the purchase. Other types leave no such record and can be bought again.
        if (product->definition.type == ProductType::NonConsumable) Records::Write(OwnedKey(id), product->receipt);
        Records::Write(PendingKey(id), "");
        product->receipt.clear();
    }

private:
    void Stock(const std::vector<ProductDefinition>& definitions) {
        const StoreCatalogue catalogue = StoreCatalogue::LoadDefault();
        products_.clear();
        for (const auto& definition : definitions) products_.push_back(Describe(definition, catalogue));

        // Also true for an empty list. One available product is enough for the store to open.
        if (std::ranges::none_of(products_, &StoreProduct::available)) {
            products_.clear();
            listener_->OnStoreFailed(StoreFailure::NoProductsAvailable, "The store knows none of these products");
            return;
        }

        listener_->OnStoreOpened();
        // Walks a copy, since the listener runs inside the loop and the list itself may change.
        for (const auto& product : std::vector(products_)) {
            // Brings back the receipt of an earlier run, which Confirm and Obstacle both look at.
            product->receipt = Records::Read(PendingKey(product->definition.id));
            if (!product->receipt.empty()) Deliver(product);
        }
    }

    std::optional<PurchaseFailure> Obstacle(const Shared<StoreProduct>& product) const {
        if (!product || !product->available) return PurchaseFailure::ProductUnavailable;
        // An open dialogue holds up every product, an unconfirmed receipt only its own.
        if ((dialogue_ && dialogue_->IsActive()) || !product->receipt.empty())
            return PurchaseFailure::ExistingPurchasePending;
        if (!Records::Read(OwnedKey(product->definition.id)).empty()) return PurchaseFailure::DuplicateTransaction;
        return std::nullopt;
    }

    void Conclude(const Shared<StoreProduct>& product, const std::string& developerPayload, Choice choice) {
        if (choice == Choice::Cancel) return listener_->OnPurchaseFailed(product, PurchaseFailure::UserCancelled);
        if (choice == Choice::Fail) return listener_->OnPurchaseFailed(product, PurchaseFailure::PaymentDeclined);

        product->receipt = MakeReceipt(product->definition.id, developerPayload);
        // Recorded before the listener hears of it, so that if the game ends during delivery, the
        // next opening delivers the purchase again.
        Records::Write(PendingKey(product->definition.id), product->receipt);
        Deliver(product);
    }

    void Deliver(const Shared<StoreProduct>& product) {
        // After Pending, record and receipt stay until the game calls Confirm.
        if (listener_->OnPurchased(product) == PurchaseHandling::Complete) Confirm(product->definition.id);
    }

    Shared<StoreListener> listener_;
    std::vector<Shared<StoreProduct>> products_;
    Ref<Node> dialogue_;
};

}  // namespace
}  // namespace Simulated

std::shared_ptr<PhoneStore> PhoneStore::MakeStandIn() {
    return std::make_shared<Simulated::Store>();
}

}  // namespace Engine

#pragma once

#include <string_view>

#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"
#include "platform/services/replaceable.h"
#include "platform/services/store_catalogue.h"

namespace Engine {

struct StoreProduct {
    ProductDefinition definition;
    bool available = false;  ///< Whether the store knows and sells it.
    std::string title, description;
    double price = 0;
    std::string currency;  ///< ISO 4217.

    /// While a purchase is unconfirmed: JSON with "Store", "TransactionID" and "Payload", the last being a JSON text
    /// with "json" (the purchase data) and "signature".
    std::string receipt;
};

enum class StoreFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class PurchaseHandling {
    Complete,
    Pending,  ///< The store delivers the purchase again at every opening, until Confirm.
};

/// Hears from the store on the main thread, never inside a call to it.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnStoreOpened() = 0;
    virtual void OnStoreFailed(StoreFailure reason, const std::string& message) = 0;
    virtual PurchaseHandling OnPurchased(const Shared<StoreProduct>& product) = 0;
    /// The product is null for an id that the store was not opened with.
    virtual void OnPurchaseFailed(const Shared<StoreProduct>& product, PurchaseFailure reason) = 0;
};

/// In-app purchases. The stand-in's panel is "SimulatedStore".
class PhoneStore : public Replaceable<PhoneStore> {
public:
    static std::shared_ptr<PhoneStore> MakeStandIn();

    /// Starts the game services that come before the store; `done` tells whether they are available.
    virtual void StartGameServices(const std::string& environment, Delegate<void(bool)> done) = 0;
    virtual void Open(Shared<StoreListener> listener, std::vector<ProductDefinition> products) = 0;

    /// Null before the store has opened, and for an id that it was not opened with.
    virtual Shared<StoreProduct> Find(std::string_view id) const = 0;
    virtual void Purchase(const std::string& id, const std::string& developerPayload = {}) = 0;
    /// Finishes the product's pending purchase.
    virtual void Confirm(const std::string& id) = 0;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/store/iap/receipt_info.h"
#include "platform/services/phone_store.h"

namespace Ext::Quelt3D::Iap {

/// Opens the phone's store once in a run, and queues the outcome of every purchase until somebody takes it. Its state
/// outlives soft restarts.
class ManagedStoreController {
public:
    using ReceiptInfo = Iap::ReceiptInfo;
    using StoreProduct = Engine::Shared<Engine::StoreProduct>;

    enum class InitResult { Ok, AlreadyInited, PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

    /// A Pending purchase is paid for, and the store keeps it open until ConfirmPurchase.
    enum class PurchaseState {
        Pending,
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
        InternalError,
        InternalInvalidateError,
    };

    struct PurchaseEvent {
        PurchaseState state = PurchaseState::Unknown;
        StoreProduct product;                    ///< May be null.
        std::optional<ReceiptInfo> receiptInfo;  ///< Always there when it is Pending.

        /// Empty without a product.
        std::string ProductId() const { return product ? product->definition.id : ""; }

        std::string ToString() const;
    };

    // Opening.

    /// Every later call only answers AlreadyInited.
    static void InitOnetime(Engine::Delegate<void(InitResult)> onInitComplete);
    static bool IsInited();
    /// Forgets the opening, the queue and the listeners, as the end of a run does: the next InitOnetime opens the
    /// phone's store afresh. For a test that starts a new run in the same process.
    static void Forget();
    static bool IsAvailable();

    /// Whether the game services are starting, and whether they have started well. The store opens either way.
    static bool WaitForJQX();
    static bool AvailableJQX();

    // Products.

    static const Engine::StoreCatalogue& Catalog();
    static bool HasProductInCatalog(std::string_view productID);

    /// Null until the store has opened, and for an id that it lacks.
    static StoreProduct GetProduct(std::string_view productID);
    static bool HasProduct(std::string_view productID) { return GetProduct(productID) != nullptr; }

    // Purchases, of products that the store has given.

    static void StartPurchase(const StoreProduct& product, const std::string& payload = {});
    static void ConfirmPurchase(const StoreProduct& product);

    /// Answers false at once: nothing that is sold can be restored.
    static void RestoreReceipts(const Engine::Delegate<void(bool)>& callback) { callback(false); }

    /// For purchases that await somebody's approval, which no store of ours reports.
    using DeferredListener = Engine::Delegate<void(const StoreProduct&)>;
    static void AddDeferredPurchaseListener(DeferredListener listener);
    static bool RemoveDeferredPurchaseListener(const DeferredListener& listener);
    static void ClearDeferredPurchaseListener();

    // The queue of outcomes. Null when it is empty.

    static Engine::Shared<const PurchaseEvent> PeekEvent();
    static Engine::Shared<const PurchaseEvent> PopEvent();
    static bool HasEvent() { return PeekEvent() != nullptr; }
    static bool HasPendingPurchases();
};

}  // namespace Ext::Quelt3D::Iap

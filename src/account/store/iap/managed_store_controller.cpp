/*
 * Wraps the phone's store in static functions over one process-wide ControllerState. InitOnetime
 * loads the catalogue, starts the game services and adds a task that opens the store once the
 * services have answered. From then on the Listener turns each purchase callback into a
 * PurchaseEvent at the back of the queue, and callers peek at and pop the front. A paid event must
 * be confirmed through ConfirmPurchase as well as popped, since the two are separate steps.
 */
#include "account/store/iap/managed_store_controller.h"

#include <algorithm>
#include <atomic>
#include <deque>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Ext::Quelt3D::Iap {

using Engine::PhoneStore;
using Engine::Shared;

namespace {

using InitResult = ManagedStoreController::InitResult;
using PurchaseEvent = ManagedStoreController::PurchaseEvent;
using PurchaseState = ManagedStoreController::PurchaseState;
using StoreProduct = ManagedStoreController::StoreProduct;
using InitCallback = Engine::Delegate<void(InitResult)>;

struct ControllerState {
    bool isInited = false;
    // Anything but Ok means closed to IsAvailable, so products cannot be looked up before the
    // store has answered.
    InitResult initStatus = InitResult::AppNotKnown;
    std::atomic<bool> waitForJQX = false, availableJQX = false;  ///< The services may answer on another thread.
    Engine::StoreCatalogue catalog;
    // Oldest first. The events are shared and const, so one that was peeked at stays valid after
    // it is popped.
    std::deque<Shared<const PurchaseEvent>> eventQueue;
    Engine::Listeners<const StoreProduct&> deferredPurchaseListeners;
};

// The state is built on first use, so it does not depend on the order in which static objects are
// initialised.
ControllerState& State() {
    static ControllerState state;
    return state;
}

InitResult ToInitResult(Engine::StoreFailure reason) {
    switch (reason) {
        case Engine::StoreFailure::PurchasingUnavailable: return InitResult::PurchasingUnavailable;
        case Engine::StoreFailure::NoProductsAvailable: return InitResult::NoProductsAvailable;
        default: return InitResult::AppNotKnown;
    }
}

// Only failures pass through here; Pending and InternalError are set by OnPurchased alone.
PurchaseState ToPurchaseState(Engine::PurchaseFailure reason) {
    using Failure = Engine::PurchaseFailure;
    switch (reason) {
        case Failure::PurchasingUnavailable: return PurchaseState::PurchasingUnavailable;
        case Failure::ExistingPurchasePending: return PurchaseState::ExistingPurchasePending;
        case Failure::ProductUnavailable: return PurchaseState::ProductUnavailable;
        case Failure::SignatureInvalid: return PurchaseState::SignatureInvalid;
        case Failure::UserCancelled: return PurchaseState::UserCancelled;
        case Failure::PaymentDeclined: return PurchaseState::PaymentDeclined;
        case Failure::DuplicateTransaction: return PurchaseState::DuplicateTransaction;
        default: return PurchaseState::Unknown;
    }
}

class Listener : public Engine::StoreListener {
public:
    explicit Listener(InitCallback onInitComplete) : onInitComplete_(std::move(onInitComplete)) {}

    void OnStoreOpened() override { Complete(InitResult::Ok); }
    void OnStoreFailed(Engine::StoreFailure reason, const std::string&) override { Complete(ToInitResult(reason)); }

    // Queues the purchase and tells the store whether to keep it open. Pending holds it until
    // ConfirmPurchase, while Complete ends it at once, as there is no usable receipt to send to a
    // server.
    Engine::PurchaseHandling OnPurchased(const StoreProduct& product) override {
        PurchaseEvent event{.product = product};
        // A null product or an empty receipt leaves receiptInfo unset, which makes the event an
        // InternalError below.
        if (product && !product->receipt.empty()) event.receiptInfo.emplace(product->receipt, event.ProductId());

        // This test upholds the rule that a Pending event has a receipt, on which readers of
        // receiptInfo rely.
        const bool redeemable = event.receiptInfo && event.receiptInfo->QueltIapPurchaseReceipt().IsValid();
        event.state = redeemable ? PurchaseState::Pending : PurchaseState::InternalError;
        Queue(std::move(event));
        return redeemable ? Engine::PurchaseHandling::Pending : Engine::PurchaseHandling::Complete;
    }

    void OnPurchaseFailed(const StoreProduct& product, Engine::PurchaseFailure reason) override {
        Queue({.state = ToPurchaseState(reason), .product = product});
    }

private:
    static void Queue(PurchaseEvent event) {
        State().eventQueue.push_back(Engine::MakeShared<const PurchaseEvent>(std::move(event)));
    }

    void Complete(InitResult result) {
        // Set before the callback, so that IsAvailable and GetProduct already give the new answer
        // inside it.
        State().initStatus = result;
        onInitComplete_(result);
    }

    InitCallback onInitComplete_;
};

void StartGameServices() {
    // Raised before the call, because the answer may come during it. Raised afterwards, it could
    // overwrite the answer's false and leave OpenStore waiting for good.
    State().waitForJQX = true;
    try {
        PhoneStore::Get().StartGameServices("production", [](bool available) {
            // Stored before waitForJQX is cleared: OpenStore reads it as soon as the wait ends and
            // would otherwise see the old value.
            State().availableJQX = available;
            State().waitForJQX = false;
        });
    } catch (const std::exception& error) {
        Engine::Log::Warning(Engine::Format("MSC:INIT_JQX_EXCEPT:{0}", error));
        // No answer can be counted on after an exception, so the wait is ended here; availableJQX
        // keeps its false and the store still opens.
        State().waitForJQX = false;
    }
}

// Yields until the game services have answered, well or badly. Their failure costs only a warning,
// and the store is opened with the catalogue's products either way.
Engine::Routine OpenStore(InitCallback onInitComplete) {
    while (State().waitForJQX) co_yield {};
    if (!State().availableJQX) Engine::Log::Warning("MSC:INIT_ONETIME:JQX_IS_NOT_AVAILABLE");

    const auto& items = State().catalog.products;
    PhoneStore::Get().Open(Engine::MakeShared<Listener>(std::move(onInitComplete)), {items.begin(), items.end()});
}

}  // namespace

std::string ManagedStoreController::PurchaseEvent::ToString() const {
    return Engine::Format("State:{0}, Product:{1}, Receipt:{2}", state, ProductId(), receiptInfo);
}

void ManagedStoreController::InitOnetime(InitCallback onInitComplete) {
    // The flag goes up before the outcome is known, so a failed opening is not retried by calling
    // again: that gives AlreadyInited until Forget.
    if (std::exchange(State().isInited, true)) return onInitComplete(InitResult::AlreadyInited);

    // Loaded before the task is added, since OpenStore reads the product list from the state.
    State().catalog = Engine::StoreCatalogue::LoadDefault();
    StartGameServices();
    CoroutineTaskManager::AddTask(OpenStore(std::move(onInitComplete)));
}

bool ManagedStoreController::IsInited() {
    return State().isInited;
}

// Resets the fields one by one because the atomics make the struct impossible to assign as a
// whole. A field added to ControllerState needs its own line here.
void ManagedStoreController::Forget() {
    ControllerState& state = State();
    state.isInited = false;
    state.initStatus = InitResult::AppNotKnown;
    state.waitForJQX = false;
    state.availableJQX = false;
    state.catalog = {};
    state.eventQueue.clear();
    state.deferredPurchaseListeners.Clear();
}

// Depends on the store's answer alone; the game services may have failed.
bool ManagedStoreController::IsAvailable() {
    return State().initStatus == InitResult::Ok;
}

bool ManagedStoreController::WaitForJQX() {
    return State().waitForJQX;
}

bool ManagedStoreController::AvailableJQX() {
    return State().availableJQX;
}

const Engine::StoreCatalogue& ManagedStoreController::Catalog() {
    return State().catalog;
}

bool ManagedStoreController::HasProductInCatalog(std::string_view productID) {
    return std::ranges::any_of(Catalog().products, [productID](const auto& item) { return item.id == productID; });
}

StoreProduct ManagedStoreController::GetProduct(std::string_view productID) {
    return IsAvailable() ? PhoneStore::Get().Find(productID) : nullptr;
}

// The product must not be null. GetProduct gives null until the store has opened, so check its
// result first.
void ManagedStoreController::StartPurchase(const StoreProduct& product, const std::string& payload) {
    PhoneStore::Get().Purchase(product->definition.id, payload);
}

// Needs a product too, which holds for Pending events, as they have a receipt read from it. It
// leaves the queue alone: PopEvent removes the event.
void ManagedStoreController::ConfirmPurchase(const StoreProduct& product) {
    PhoneStore::Get().Confirm(product->definition.id);
}

void ManagedStoreController::AddDeferredPurchaseListener(DeferredListener listener) {
    State().deferredPurchaseListeners.Add(std::move(listener));
}

bool ManagedStoreController::RemoveDeferredPurchaseListener(const DeferredListener& listener) {
    // Looked up before the removal, after which the answer would be lost.
    const bool present = State().deferredPurchaseListeners.Contains(listener);
    State().deferredPurchaseListeners.Remove(listener);
    return present;
}

void ManagedStoreController::ClearDeferredPurchaseListener() {
    State().deferredPurchaseListeners.Clear();
}

Shared<const PurchaseEvent> ManagedStoreController::PeekEvent() {
    return State().eventQueue.empty() ? nullptr : State().eventQueue.front();
}

Shared<const PurchaseEvent> ManagedStoreController::PopEvent() {
    // Holds its own reference, so the event outlives its place in the queue. On an empty queue
    // this is null and nothing is popped.
    auto event = PeekEvent();
    if (event) State().eventQueue.pop_front();
    return event;
}

// Searches the whole queue, so a paid purchase behind a cancelled one is found as well.
bool ManagedStoreController::HasPendingPurchases() {
    return std::ranges::any_of(State().eventQueue,
                               [](const auto& event) { return event->state == PurchaseState::Pending; });
}

}  // namespace Ext::Quelt3D::Iap

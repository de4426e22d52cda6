/*
 * Takes purchases of real money from the buy button to the credited product. PurchaseIap checks
 * the product, starts the phone store's purchase and waits until the controller's queue holds an
 * event; ProcessIap then starts a run over that queue. For each event the run gets a result, from
 * the event's state or from the server's verdict on the receipt, closes the event, hands the
 * result to the processor and waits for its signal. Replies and signals only set fields of the
 * IapFlow, which the routine polls between yields. A changed Generation() ends the routines.
 */
#include "account/profile/account.h"
#include "account/reply_codes.h"
#include "account/store/iap/managed_store_controller.h"
#include "account/store/store_state.h"
#include "core/analytics/analyst.h"
#include "core/errors/except_handler.h"
#include "core/observer/observer.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Routine;
using Engine::Shared;
using Ext::Quelt3D::CoroutineTaskManager;
using Implement::Analyst;
using Implement::ExceptHandler;

namespace {

using Controller = Ext::Quelt3D::Iap::ManagedStoreController;
using PurchaseResult = Store::PurchaseResult;
using PurchaseState = Controller::PurchaseState;

/// The server has to ask the phone's store in turn, so it gets longer than for other calls.
constexpr float CONFIRM_WAIT_SECONDS = 120;
constexpr float CONFIRM_DISPOSE_SECONDS = 240;
// Counts sends of one receipt: the first two without a verdict are repeated quietly, the third
// goes to NetworkExcept.
constexpr int SILENT_ATTEMPTS = 3;

// The first failing check decides, so a player who is not logged in gets NotLoggedIn even for an
// unavailable product. UnknownSku also covers a store that has not opened, as HasProduct is false
// until then.
PurchaseResult CheckPurchase(const Store::IapProduct& product) {
    if (!Account::IsLoggedIn()) return PurchaseResult::NotLoggedIn;
    if (!product.CanPurchase()) return PurchaseResult::Unavailable;
    return Controller::HasProduct(product.Sku()) ? PurchaseResult::Ok : PurchaseResult::UnknownSku;
}

// Meant for unpaid events only: Pending has no case and would come out as Except, like
// ExistingPurchasePending, Unknown and the internal errors.
PurchaseResult ToResult(PurchaseState failure) {
    switch (failure) {
        case PurchaseState::PurchasingUnavailable: return PurchaseResult::Unavailable;
        case PurchaseState::ProductUnavailable:
        case PurchaseState::SignatureInvalid: return PurchaseResult::InvalidItem;
        case PurchaseState::UserCancelled: return PurchaseResult::Cancelled;
        case PurchaseState::PaymentDeclined: return PurchaseResult::PaymentFailed;
        case PurchaseState::DuplicateTransaction: return PurchaseResult::AlreadyProcessedReceipt;
        default: return PurchaseResult::Except;
    }
}

/// None while the receipt has not been judged, and must be sent again.
std::optional<PurchaseResult> VerdictOf(const Api::Http::Handle& reply) {
    // Without a response there is no code to read, so this test has to come before the switch.
    if (!reply->Response()) return std::nullopt;

    switch (CodeOf(reply)) {
        case ApiCode::SUCCESS: return PurchaseResult::Ok;
        // The receipt itself was not judged here, so it stays open for another send, unlike the
        // codes below, which are final.
        case ApiCode::STORE_RECEIPT_VERIFY_REQUEST_FAIL: return std::nullopt;
        case ApiCode::INVALID_STORE_RECEIPT: return PurchaseResult::InvalidReceipt;
        case ApiCode::ALREADY_PROCEED_DIAMOND_PURCHASE_TX:
        case ApiCode::ALREADY_PROCEED_SUBSCRIPTION_PURCHASE_TX: return PurchaseResult::AlreadyProcessedReceipt;
        case ApiCode::NOT_AVAILABLE_STORE_ITEM: return PurchaseResult::InvalidItem;
        default: return PurchaseResult::Except;
    }
}

std::string PurchaseKindOf(const Store::Product& product) {
    if (product.Category() == Store::ItemCategoryType::Subscription) return "vip";
    return product.Category() == Store::ItemCategoryType::InAppCash ? "iap" : "";
}

}  // namespace

/// One run over the queue of purchase events. It ends silently when the store closes, which leaves the event in hand
/// queued unless the server has judged it.
class Store::IapFlow : public std::enable_shared_from_this<IapFlow> {
public:
    IapFlow(IterableResponseDelegator processor, Engine::Action done)
        : processor_(std::move(processor)), done_(std::move(done)) {}

    static void PurchaseIap(const Shared<IapProduct>& product, IterableResponseDelegator processor,
                            Engine::Action done) {
        const PurchaseResult result = product ? CheckPurchase(*product) : PurchaseResult::InvalidItem;
        // Refused checkouts are recorded too, with false as the last argument; only a null product
        // goes unrecorded.
        if (product) {
            Analyst::ItemCheckout(product->AnalyticsType(), product->AnalyticsId(), product->TotalQuantity(),
                                  PaymentType::Cash, product->Price(), result == PurchaseResult::Ok);
        }
        if (result != PurchaseResult::Ok) {
            // No run is waiting on this result, so the signal is ignored and done follows without
            // waiting for it.
            processor(result, product, [](PurchaseProcessingSignal) {});
            return done();
        }

        // GetProduct cannot give null here: CheckPurchase has just found the same SKU through
        // HasProduct.
        Controller::StartPurchase(Controller::GetProduct(product->Sku()));
        CoroutineTaskManager::AddTask(WaitForNewReceipt(std::move(processor), std::move(done)));
    }

    // The routine takes the pointer by value, so its frame keeps the flow alive across every
    // yield.
    static Routine Run(Shared<IapFlow> self) {
        while (const auto event = Controller::PeekEvent()) {
            self->Begin(event);
            while (!self->result_) {
                co_yield {};
                // The store may have closed during the yield, so this is tested before anything
                // else is touched. The event then stays at the front of the queue for a later run.
                if (self->IsCancelled()) co_return;
            }

            // The processor may signal from within Finish, in which case the loop below does not
            // yield at all.
            self->Finish();
            while (!self->signal_ && !self->IsCancelled()) co_yield {};
            if (self->IsCancelled()) co_return;
            if (self->signal_ == PurchaseProcessingSignal::Stop) break;

            co_yield {};
            if (self->IsCancelled()) co_return;
        }
        // Cleared before done_, so that done_ may call ProcessIap again; with the flag still set,
        // that call would return without starting a run.
        Singleton().isProcessingIap = false;
        self->done_();
    }

private:
    // Waits for any event, a failed or cancelled purchase included, since those are queued as
    // well. An event that is already queued ends the wait at once.
    static Routine WaitForNewReceipt(IterableResponseDelegator processor, Engine::Action done) {
        const int generation = Generation();
        while (!Controller::HasEvent()) {
            co_yield {};
            if (Generation() != generation) co_return;
        }
        ProcessIap(std::move(processor), std::move(done));
    }

    bool IsCancelled() const { return Generation() != generation_; }
    bool IsPaid() const { return event_->state == PurchaseState::Pending; }
    // Call it only while IsPaid(): value() throws when there is no receipt, and the controller
    // guarantees one only for Pending events.
    const auto& Receipt() const { return event_->receiptInfo.value().QueltIapPurchaseReceipt(); }

    /// Sets the result, at once or when the server has judged the receipt.
    void Begin(Shared<const Controller::PurchaseEvent> event) {
        event_ = std::move(event);
        // Everything left from the previous event has to go: an old result_ would end Run's wait
        // at once, and an old signal_ would skip the wait for the player.
        result_.reset();
        signal_.reset();
        attempts_ = 0;

        const auto& infos = Singleton().skuFromIapInfos;
        const auto found = infos.find(event_->ProductId());
        info_ = found == infos.end() ? _Singleton::IapInfo{} : found->second;

        if (!IsPaid()) {
            // An unpaid event has no receipt to judge, so its result is known without the server.
            result_ = ToResult(event_->state);
        } else if (!info_.product) {
            // With no product listed there is no applyCommand to send the receipt with, so the
            // result is set here and Run does not wait.
            result_ = PurchaseResult::InvalidItem;
        } else {
            SendReceipt();
        }
    }

    void SendReceipt() {
        // Also entered from NetworkExcept's retry, which can come after the store has closed.
        if (IsCancelled()) return;

        using enum ApiCode;
        // These are the failure codes that VerdictOf has cases for; a code added there belongs in
        // this list too.
        HandleOnlyCodes({INVALID_STORE_RECEIPT, STORE_RECEIPT_VERIFY_REQUEST_FAIL, ALREADY_PROCEED_DIAMOND_PURCHASE_TX,
                         ALREADY_PROCEED_SUBSCRIPTION_PURCHASE_TX, NOT_AVAILABLE_STORE_ITEM});
        const auto request =
            info_.applyCommand(info_.product->Code(), Receipt().TransactionID(), Receipt().AndroidPayload().json,
                               {shared_from_this(), &IapFlow::OnReply});
        request->SetTimer(CONFIRM_WAIT_SECONDS, CONFIRM_DISPOSE_SECONDS);
    }

    void OnReply(const Api::Http::Handle& reply) {
        if (IsCancelled()) return;

        // An empty verdict leaves result_ unset, which keeps Run waiting while the receipt is sent
        // again.
        result_ = VerdictOf(reply);
        if (result_) return;

        // With the limit at 3, attempts_ goes to 1 and 2 and resends, then 3 < 3 fails and
        // NetworkExcept takes over. The count is not reset on its retry, so a fourth failure goes
        // straight back there.
        if (++attempts_ < SILENT_ATTEMPTS) return SendReceipt();
        ExceptHandler::NetworkExcept(Engine::ToText(PurchaseResult::Except),
                                     {shared_from_this(), &IapFlow::SendReceipt});
    }

    /// Closes the event and hands its result over. The signal comes back when the player has seen it.
    void Finish() {
        // Paid purchases are confirmed only now that a result exists. Until then the phone's store
        // keeps them open, so a run cut short loses nothing.
        if (IsPaid()) CloseTransaction();
        // The event leaves the queue before the processor is called, and event_ still holds it for
        // Credit's use of the receipt.
        Controller::PopEvent();

        if (result_ == PurchaseResult::Ok) {
            // The product is not null here: Ok comes only from VerdictOf, and a receipt is sent
            // only when info_ has a product.
            Credit(*info_.product);
        } else {
            Singleton().ResetIapPrices();
        }

        // With nobody to show the result to, the run moves on to the next event by itself.
        if (!processor_) return OnIapSignal(PurchaseProcessingSignal::Next);
        processor_(*result_, info_.product, {shared_from_this(), &IapFlow::OnIapSignal});
    }

    void CloseTransaction() const {
        // A failed confirmation is only logged, so Finish still pops the event and credits what
        // the server has accepted.
        try {
            Controller::ConfirmPurchase(event_->product);
        } catch (const std::exception& error) {
            Engine::Log::Warning(error.what());
        }
    }

    void Credit(const IapProduct& product) const {
        Analyst::ItemPurchasedIAP(product.AnalyticsType(), product.AnalyticsId(), product.TotalQuantity(),
                                  product.Price(), product.CurrencyCode(), Receipt().TransactionID());
        ApplyProvide(product);
        // Notifies after ApplyProvide, so that observers do not run ahead of the provided goods.
        Core::Observer::Notify("store.purchased", PurchaseKindOf(product));
    }

    void OnIapSignal(PurchaseProcessingSignal signal) { signal_ = signal; }

    // Fixed when the flow is built; IsCancelled compares it with the current value.
    const int generation_ = Generation();
    IterableResponseDelegator processor_;
    Engine::Action done_;

    // The event in hand.
    Shared<const Controller::PurchaseEvent> event_;
    _Singleton::IapInfo info_;  ///< Empty for a product that no sheet lists.
    int attempts_ = 0;
    // Empty while the server's verdict is awaited; Run polls it.
    std::optional<PurchaseResult> result_;
    // Empty until the processor answers. Stop ends the run and leaves later events queued.
    std::optional<PurchaseProcessingSignal> signal_;
};

bool Store::IsAvailableIap() {
    return Controller::IsAvailable();
}

void Store::PurchaseInAppCash(const Shared<IapProduct>& product, IterableResponseDelegator processor,
                              Engine::Action done) {
    IapFlow::PurchaseIap(product, std::move(processor), std::move(done));
}

void Store::PurchaseSubscription(const Shared<SubscriptionProduct>& product, IterableResponseDelegator processor,
                                 Engine::Action done) {
    IapFlow::PurchaseIap(product, std::move(processor), std::move(done));
}

bool Store::HasIapResult() {
    return Controller::HasEvent();
}

void Store::ProcessIap(IterableResponseDelegator processor, Engine::Action done) {
    // One run at a time: a call during a run returns here, and its processor and done are not
    // called.
    if (std::exchange(Singleton().isProcessingIap, true)) return;
    CoroutineTaskManager::AddTask(IapFlow::Run(Engine::MakeShared<IapFlow>(std::move(processor), std::move(done))));
}

}  // namespace Program::Model::Service::Content

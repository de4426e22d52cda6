/*
 * Follows in-app purchases from the player's choice to the credited diamonds, with two kinds of
 * store. The first fixture taps the buttons of a simulated store; the second installs a scripted
 * one, whose deliveries, receipts and confirmations the test controls. In both, a processor
 * callback collects one result per purchase and signals whether to go on, and a separate callback
 * counts how often the whole run ended. Gains are measured against the diamonds held before, so
 * that number is taken after sign-up and before anything is bought.
 */
#include <gmock/gmock.h>

#include "account/store/iap/managed_store_controller.h"
#include "account/store/product_lists.h"
#include "core/errors/except_handler.h"
#include "platform/runtime/json_value.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Engine::Json;
using Engine::PurchaseHandling;
using Engine::Shared;
using Ext::Quelt3D::Iap::ManagedStoreController;
using testing::ElementsAre;
using Testing::Fault;

namespace {

using Result = Store::PurchaseResult;
using Signal = Store::PurchaseProcessingSignal;

constexpr int64_t DIAMONDS_330 = 302, PRESTIGE_30 = 402;
constexpr const char* SKU_60 = "velmarto.diamonds.60";

class Iap : public Testing::PlayerTest {
protected:
    void SignUpAndOpenStore() {
        SignUp();
        game.WaitUntil(&Store::IsAvailableIap);
        diamondsBefore = Account::InAppCash();
    }

    // The callback answers at once, before it returns. It keeps a pointer to the fixture, so a run
    // must not outlast the test that started it.
    Store::IterableResponseDelegator Processor(Signal answer = Signal::Next) {
        return [this, answer](Result result, const auto&, const auto& signal) {
            results.push_back(result);
            signal(answer);
        };
    }

    Engine::Action Done() {
        return [this] { ++doneCount; };
    }

    // The five further steps give a wrongly repeated call time to arrive, and the count must still
    // be 1. It is set back to 0 here so that one test can wait for several runs in turn.
    void WaitUntilDone() {
        game.WaitUntil([this] { return doneCount > 0; });
        game.Step(5);
        EXPECT_EQ(std::exchange(doneCount, 0), 1);
    }

    void Choose(const std::string& button) {
        game.WaitUntil([&] { return game.CanTap(button); });
        game.Tap(button);
    }

    void BuyDiamonds(const std::string& button = "Approve") {
        Store::PurchaseInAppCash(Store::InAppCashProducts().Find(DIAMONDS_330), Processor(), Done());
        Choose("SimulatedStore/Panel/" + button);
    }

    int DiamondsGained() const { return Account::InAppCash() - diamondsBefore; }

    std::vector<Result> results;
    int doneCount = 0;
    int diamondsBefore = 0;
};

TEST_F(Iap, OnlyAnApprovedPurchaseIsCredited) {
    SignUpAndOpenStore();
    // The cancelled and the failed attempt come first, so anything they left behind would disturb
    // the two approvals. Only those two count: 2 x 330 = 660.
    for (const char* button : {"Cancel", "Fail", "Approve", "Approve"}) {
        BuyDiamonds(button);
        WaitUntilDone();
        ExpectBalancesOfFreshLogin();
    }
    EXPECT_THAT(results, ElementsAre(Result::Cancelled, Result::PaymentFailed, Result::Ok, Result::Ok));
    EXPECT_EQ(DiamondsGained(), 660);
}

TEST_F(Iap, AMembershipWaivesTicketsAndCannotBeRenewedEarly) {
    SignUpAndOpenStore();
    const auto membership = Store::SubscriptionProducts().Find(PRESTIGE_30);
    Store::PurchaseSubscription(membership, Processor(), Done());
    Choose("SimulatedStore/Panel/Approve");
    WaitUntilDone();

    Answer<Account::GetSubscriptionResult>(&Account::GetSubscription);
    game.Step();
    // 1000 tickets are far more than the player holds, so the payment can succeed only because the
    // membership waives it.
    EXPECT_TRUE(Store::ApplyPayment(Store::PaymentType::Ticket, 1000));

    // No button is chosen this time, since the purchase is refused before the store's panel is
    // needed.
    Store::PurchaseSubscription(membership, Processor(), Done());
    WaitUntilDone();
    EXPECT_THAT(results, ElementsAre(Result::Ok, Result::Unavailable));

    Pass(std::chrono::days(28));
    EXPECT_TRUE(Account::IsSubscribing());
    EXPECT_TRUE(membership->CanPurchase());
    ExpectBalancesOfFreshLogin();
}

TEST_F(Iap, ARejectedReceiptIsClosedWithoutCredit) {
    SignUpAndOpenStore();
    // Each code gets a purchase of its own, and -302 and -304 share one result. A receipt left
    // open by one round would show up as an extra result in a later one.
    for (const int code : {-300, -302, -303, -304, 1}) {
        server.Faults().Set("Shop/buyDiamond", Fault::Code(code).Once());
        BuyDiamonds();
        WaitUntilDone();
    }
    EXPECT_THAT(results, ElementsAre(Result::InvalidReceipt, Result::AlreadyProcessedReceipt, Result::InvalidItem,
                                     Result::AlreadyProcessedReceipt, Result::Except));
    EXPECT_EQ(DiamondsGained(), 0);
}

TEST_F(Iap, AfterThreeFailedChecksEveryFurtherOneAsksThePlayer) {
    SignUpAndOpenStore();
    // Four failures are set up. The first three attempts run without asking, then a dialog
    // appears; its Ok sends the fourth, which fails and asks again. The second Ok sends the fifth,
    // which passes and credits 330.
    server.Faults().Set("Shop/buyDiamond", Fault::Code(-301).Times(4));
    BuyDiamonds();

    for (const int attempts : {3, 4}) {
        game.WaitUntil([&] { return game.CanTap("Ok"); });
        EXPECT_EQ(server.Requests().Count("Shop/buyDiamond"), attempts);
        game.Tap("Ok");
        // Waiting for the new request ensures that the next round looks for a new dialog and not
        // for the one just tapped.
        game.WaitUntil([&] { return server.Requests().Count("Shop/buyDiamond") > attempts; });
    }
    WaitUntilDone();
    EXPECT_EQ(DiamondsGained(), 330);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Iap, AReceiptThatNeverReachedTheServerIsSentAgain) {
    SignUpAndOpenStore();
    Program::Model::Service::Implement::ExceptHandler::SetEnabled(false);
    server.Faults().Set("Shop/buyDiamond", Fault::Status(503).Once());
    BuyDiamonds();
    WaitUntilDone();

    // A single Ok shows that the failed transmission is not passed on to the caller as a result.
    EXPECT_THAT(results, ElementsAre(Result::Ok));
    ExpectBalancesOfFreshLogin();
}

/// A phone's store whose deliveries the test writes.
class ScriptedStore : public Engine::PhoneStore {
public:
    void StartGameServices(const std::string&, Engine::Delegate<void(bool)> done) override { done(false); }

    // Only keeps the listener. The store counts as open once a test calls OnStoreOpened itself,
    // which lets it look at the state before that.
    void Open(Shared<Engine::StoreListener> opener, std::vector<Engine::ProductDefinition>) override {
        listener = std::move(opener);
    }

    Shared<Engine::StoreProduct> Find(std::string_view id) const override {
        return id == SKU_60 ? Product(SKU_60, "") : nullptr;
    }

    // Purchases reach the game through Deliver alone, so a request to buy is an error in these
    // tests.
    void Purchase(const std::string&, const std::string&) override { ADD_FAILURE(); }
    void Confirm(const std::string& id) override { confirmed.push_back(id); }

    static Shared<Engine::StoreProduct> Product(const std::string& sku, const std::string& receipt) {
        return Engine::MakeShared<Engine::StoreProduct>(Engine::StoreProduct{
            .definition = {.id = sku}, .available = true, .price = 1.09, .currency = "XTS", .receipt = receipt});
    }

    void Deliver(const std::string& sku, const std::string& transaction) {
        // The receipt is nested: the purchase is written as text into the payload, and the payload
        // as text into the receipt. Each layer therefore needs its own Dump.
        const Json purchase = Json::Object{{"orderId", transaction}, {"productId", sku}};
        const Json payload = Json::Object{{"json", purchase.Dump()}};
        const Json receipt = Json::Object{{"TransactionID", transaction}, {"Payload", payload.Dump()}};
        // Pending means that the store has to keep the purchase until Confirm is called for it.
        EXPECT_EQ(listener->OnPurchased(Product(sku, receipt.Dump())), PurchaseHandling::Pending);
    }

    Shared<Engine::StoreListener> listener;
    std::vector<std::string> confirmed;
};

class ScriptedIap : public Iap {
protected:
    // The scripted store has to be in place before sign-up, because the game hands over its
    // listener while the account starts. Deliveries would have no listener otherwise.
    ScriptedIap() {
        Engine::PhoneStore::Replace(store);
        SignUp();
        diamondsBefore = Account::InAppCash();
    }

    ~ScriptedIap() override { Engine::PhoneStore::Replace(nullptr); }

    const std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
};

TEST_F(ScriptedIap, PricesAreTheSheetsUntilTheStoreHasOpened) {
    const auto listed = Store::InAppCashProducts()[0], unlisted = Store::InAppCashProducts()[1];
    EXPECT_TRUE(game.Log().Contains("MSC:INIT_ONETIME:JQX_IS_NOT_AVAILABLE"));
    EXPECT_FALSE(listed->CanPurchase());
    EXPECT_EQ(listed->Currency(), "US$");

    store->listener->OnStoreOpened();
    EXPECT_EQ(listed->Currency(), "XTS");
    EXPECT_DOUBLE_EQ(listed->TaxedPrice(), 1.09);
    // The store does not know this product, so its price stays that of the sheet even after
    // opening.
    EXPECT_DOUBLE_EQ(unlisted->TaxedPrice(), 4.99);
    EXPECT_TRUE(game.Log().Contains("STORE_NOT_FOUND:" + unlisted->Sku()));

    Store::PurchaseInAppCash(nullptr, Processor(), Done());
    Store::PurchaseInAppCash(unlisted, Processor(), Done());
    // The listed product could be bought by now, so being logged out is the only reason left for
    // the third refusal. All three calls finish at once, without a step of the game.
    Account::Logout();
    Store::PurchaseInAppCash(listed, Processor(), Done());
    EXPECT_THAT(results, ElementsAre(Result::InvalidItem, Result::Unavailable, Result::NotLoggedIn));
    EXPECT_EQ(doneCount, 3);
}

TEST_F(ScriptedIap, WaitingPurchasesAreWorkedOffUntilTheCallerStops) {
    store->Deliver(SKU_60, "first");
    store->Deliver("retired", "second");
    store->Deliver(SKU_60, "third");

    // Stop ends the run after the first purchase and leaves two waiting. The second call arrives
    // while the first is still at work and has no effect: it adds neither a result nor a second
    // end.
    Store::ProcessIap(Processor(Signal::Stop), Done());
    Store::ProcessIap(Processor(), Done());
    WaitUntilDone();
    EXPECT_THAT(results, ElementsAre(Result::Ok));
    EXPECT_TRUE(Store::HasIapResult());

    Store::ProcessIap(Processor(), Done());
    WaitUntilDone();
    EXPECT_THAT(results, ElementsAre(Result::Ok, Result::InvalidItem, Result::Ok));
    // The product that is no longer sold is confirmed as well, although it credits nothing. The
    // two others bring 2 x 60 = 120.
    EXPECT_THAT(store->confirmed, ElementsAre(SKU_60, "retired", SKU_60));
    EXPECT_EQ(DiamondsGained(), 120);
    ExpectBalancesOfFreshLogin();
}

TEST_F(ScriptedIap, APurchaseSurvivesTheClosingOfTheStore) {
    store->Deliver(SKU_60, "first");
    server.Faults().Set("Shop/buyDiamond", Fault::Code(-301).Once());
    Store::ProcessIap(Processor(), Done());
    // Opening the store again while the check is under way abandons that run: no result is
    // reported and nothing is confirmed. The purchase stays in the queue, and the next run credits
    // it even with an empty processor.
    Store::Open();
    WaitForReplies();
    EXPECT_TRUE(results.empty() && store->confirmed.empty());

    Store::ProcessIap({}, Done());
    WaitUntilDone();
    EXPECT_EQ(DiamondsGained(), 60);
}

TEST_F(ScriptedIap, AnUnreadableReceiptIsFinishedAndNeverLogged) {
    // The word planted in the receipts would betray any receipt text that reached the log. The
    // four cases divide evenly between the two messages counted at the end.
    for (const char* receipt : {"", "secret", R"({"Store":"secret"})", R"({"Payload":"secret"})"}) {
        EXPECT_EQ(store->listener->OnPurchased(store->Product(SKU_60, receipt)), PurchaseHandling::Complete);
        const auto event = ManagedStoreController::PopEvent();
        EXPECT_EQ(event->state, ManagedStoreController::PurchaseState::InternalError) << receipt;
    }
    EXPECT_FALSE(game.Log().Contains("secret"));
    EXPECT_EQ(game.Log().Take(std::string("MSC:EMPTY_PAYLOAD:") + SKU_60), 2);
    EXPECT_EQ(game.Log().Take(std::string("MSC:INVALID_QUELT_IAP_RECEIPT#1:") + SKU_60), 2);
}

}  // namespace

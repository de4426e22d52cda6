/*
 * Buys tickets, gold, diamonds, a membership and a tour pack through the shop's own screens, with
 * a simulated store in place of real payment. Each purchase follows the same path: tap an offer by
 * its price, answer the question or the store, accept the reward, then compare the server's
 * balance with the client's. Further tests cover a purchase cut off by a restart and a shop that
 * is closed or redirected while it loads. The starting diamonds are chosen so that the balance
 * runs short at a known step.
 */
#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "content/tour/tour.h"
#include "content/tour/tour_package.h"
#include "controllers/shop/shop_controller.h"
#include "controllers/tour_pass/tour_pass_controller.h"
#include "flow/lobby/lobby.h"
#include "flow/tour/tour_play.h"
#include "screens/shop/shop_popup.h"
#include "screens/top_bar/top_view.h"
#include "support/app/journey.h"
#include "support/app/shop_steps.h"
#include "support/platform/node_search.h"
#include "views/popups/popup.h"

namespace Testing {
namespace {

using namespace Program;
using Model::Service::Content::Account;
using Model::Service::Content::Tour;
using Presents::Helper::ShopController;
using Presents::Helper::TourPassController;
using View::Pop::Popup;
using View::Pop::Content::ShopPopup;

class ShopJourney : public Journey {
protected:
    void StartWithDiamonds(int diamonds) {
        game.StartAsReturningPlayer([&] { server.SetDiamonds(diamonds); });
    }

    void ExpectDiamonds(int diamonds) {
        // Checked on both sides, because a purchase could be booked on the server and still be
        // missing from the client's copy, or the reverse.
        EXPECT_EQ(server.Diamonds(), diamonds);
        EXPECT_EQ(Account::InAppCash(), diamonds);
    }

    /// The page of packs opens on the newest, which costs 200 diamonds.
    void OpenLockedPack() {
        game.Tap("TaskBar/Tour/Card");
        game.WaitUntilShown("SelectPage/Next");
        game.Run(500ms);
        game.Tap("SelectPage/Next");
        // Moving on to a pack that is not owned brings up its offers instead of the tour.
        game.WaitUntil(&TourPassController::IsShown, 10s, "the pack's offers");
        game.Run(500ms);
    }

    std::vector<std::string> OfferTitlesFromLeftToRight() {
        std::vector<Engine::Ref<Engine::Node>> titles = FindActive("ShopPopup/Offer/Title");
        // Sorted by screen position, so that the result is the order a player sees, whatever order
        // the search returns.
        std::ranges::sort(titles, {}, [](const auto& title) { return ScreenCentreOf(*title).x; });

        std::vector<std::string> texts;
        for (const auto& title : titles) texts.push_back(title->Get<Engine::Text>()->GetText());
        return texts;
    }

    // The tab is read from the popup's parameters, which change as the player or the code switches
    // category.
    auto ShownTab() { return game.Get<ShopPopup>("ShopPopup").GetParam<ShopPopup::Params>()->categoryState; }

    static constexpr int64_t NEWEST_PACK = 2;
};

TEST_F(ShopJourney, TicketsAndGoldAreBoughtUntilTheDiamondsRunOut) {
    // 35 diamonds pay for tickets at 10 and gold at 20, which leaves 5, too few for a second 20.
    StartWithDiamonds(35);
    const int64_t tickets = server.Tickets(), gold = server.Gold();

    OpenShop(game, "Tickets");
    game.Shoot("journey_shop_tickets", 1500ms);
    TapOffer(game, "10");
    // A cancelled question must leave the balance at 35.
    game.Tap("PricedPopup2Btn/BtnCancel");
    ExpectDiamonds(35);

    TapOffer(game, "10");
    AcceptNotice(game, "PricedPopup2Btn", "journey_shop_question");
    AcceptNotice(game, "RewardPopup", "journey_shop_tickets_bought");
    EXPECT_EQ(server.Tickets(), tickets + 5);
    EXPECT_EQ(Account::Ticket(), tickets + 5);

    game.Tap("ShopPopup/GameMoney");
    game.Shoot("journey_shop_gold", 1500ms);
    TapOffer(game, "20");
    AcceptNotice(game, "PricedPopup2Btn");
    AcceptNotice(game, "RewardPopup");
    EXPECT_EQ(Account::GameMoney(), gold + 2000);

    TapOffer(game, "20");
    AcceptNotice(game, "PricedPopup2Btn");
    EXPECT_EQ(AcceptNotice(game, "NoticePopup1Btn", "journey_shop_too_few_diamonds"),
              "You do not have enough Diamonds.");
    game.Shoot("journey_shop_diamonds", 1500ms);
    // After the notice the shop has turned to the diamonds by itself; no tab was tapped.
    EXPECT_EQ(ShownTab(), ShopPopup::CategoryState::Jewel);
    // A count of 1 shows that the second attempt was refused in the client, before any request
    // went out.
    EXPECT_EQ(server.Requests().Count("Shop/buyGold"), 1);
    ExpectDiamonds(5);

    CloseShop(game);
    EXPECT_EQ(Popup::OpenCount(), 0);
    EXPECT_TRUE(View::Common::TopView::GetShown());
}

TEST_F(ShopJourney, ADiamondPackIsCancelledAndThenBought) {
    StartWithDiamonds(0);
    OpenShop(game, "Diamonds");

    TapOffer(game, "4.99");
    // Cancelling in the store gives a notice and no diamonds, and the same offer can be bought
    // right after.
    game.Tap("SimulatedStore/Cancel");
    EXPECT_EQ(AcceptNotice(game, "NoticePopup1Btn", "journey_shop_cancelled"), "The purchase was cancelled.");
    ExpectDiamonds(0);

    TapOffer(game, "4.99");
    game.Shoot("journey_shop_store");
    game.Tap("SimulatedStore/Approve");
    AcceptNotice(game, "RewardPopup", "journey_shop_diamonds_bought");
    ExpectDiamonds(330);
    CloseShop(game);
}

TEST_F(ShopJourney, ADiamondPackThatARestartInterruptsIsCreditedOnce) {
    StartWithDiamonds(0);
    OpenShop(game, "Diamonds");

    // The store approves the payment but the server's answers to this request keep failing, so the
    // purchase is paid and not yet credited.
    server.Faults().Set("Shop/buyDiamond", Fault::Status());
    TapOffer(game, "0.99");
    game.Tap("SimulatedStore/Approve");
    game.WaitUntil([&] { return game.IsShown("NetworkPopup2Btn"); }, 60s, "the network error");
    ExpectDiamonds(0);

    // The fault has to go before the restart, or the late crediting would fail in the same way.
    server.Faults().ClearAll();
    game.Tap("NetworkPopup2Btn/BtnCancel");
    game.WaitForRestart();
    EXPECT_FALSE(ShopController::IsOpened());
    // The reward popup comes up during the restart, so it is accepted before the way to the lobby
    // goes on.
    AcceptNotice(game, "RewardPopup", "journey_shop_credited_late");
    game.ReachLobby();
    ExpectDiamonds(60);

    // The log is emptied so that the count below covers the relaunch alone: a settled purchase
    // must not be sent again.
    server.Requests().Clear();
    game.Relaunch();
    ExpectDiamonds(60);
    EXPECT_EQ(server.Requests().Count("Shop/buyDiamond"), 0);
}

TEST_F(ShopJourney, TheMembershipOpensEveryPackAndIsNotSoldAgain) {
    StartWithDiamonds(0);
    OpenLockedPack();
    game.Tap("TourPackOverviewPopup/Subscribe");
    WaitForShop(game);
    game.Shoot("journey_shop_membership", 1500ms);
    EXPECT_THAT(OfferTitlesFromLeftToRight(), testing::ElementsAre("7 days", "30 days", "90 days"));

    game.Tap("ShopPopup/ViewBenefits");
    game.WaitUntilShown("VipBenefitDescriptionPopup");
    game.Shoot("journey_shop_benefits");
    game.Back();

    TapOffer(game, "9.99");
    game.Tap("SimulatedStore/Approve");
    AcceptNotice(game, "RewardSubscribePopup", "journey_shop_member_welcomed");
    // The shop is still open behind the welcome popup, so its offers can be tried again as a
    // member.
    WaitForShop(game);
    game.Shoot("journey_shop_member");
    EXPECT_TRUE(Account::IsSubscribing());
    EXPECT_TRUE(Tour::GetPackage(NEWEST_PACK)->IsPlayable());
    EXPECT_FALSE(TourPassController::IsOpened());

    TapOffer(game, "9.99");
    // Time for a store window to open, since its absence would prove nothing directly after the
    // tap.
    game.Run(300ms);
    EXPECT_FALSE(game.IsShown("SimulatedStore"));
    CloseShop(game);
}

TEST_F(ShopJourney, ALockedPackLeadsToTheShopForDiamondsAndIsThenUnlocked) {
    // 150 is below the pack's price of 200. The small diamond offer adds 60, and 210 - 200 leaves
    // the 10 checked at the end.
    StartWithDiamonds(150);
    OpenLockedPack();
    game.Shoot("journey_pack_offers");

    game.Tap("TourPackOverviewPopup/Purchase");
    AcceptNotice(game, "BenefitsPricedPopup2Btn", "journey_pack_question");
    AcceptNotice(game, "NoticePopup1Btn", "journey_pack_too_few_diamonds");
    TapOffer(game, "0.99");
    game.Tap("SimulatedStore/Approve");
    AcceptNotice(game, "RewardPopup");
    CloseShop(game);
    // Closing the shop leads back to the pack's offers, so the purchase can be repeated from
    // there.
    ASSERT_TRUE(TourPassController::IsShown());

    game.Tap("TourPackOverviewPopup/Purchase");
    AcceptNotice(game, "BenefitsPricedPopup2Btn");
    game.WaitForPopup("BenefitsPopup");
    EXPECT_EQ(game.TextOf("BenefitsPopup/Benefits/1/Text"), "Its pieces\nplay free") << "a pack frees its own plays";
    AcceptNotice(game, "BenefitsPopup", "journey_pack_unlocked");
    ExpectDiamonds(10);

    game.Shoot("journey_pack_playable");
    // The same button that brought up the offers while the pack was locked now enters the tour.
    game.Tap("SelectPage/Next");
    game.WaitFor<Presents::TourPlay>();
}

TEST_F(ShopJourney, AShopThatIsStillLoadingCanBeClosedOrTurnedToAnotherTab) {
    using Category = ShopController::Category;
    game.StartAsReturningPlayer();

    int calls = 0;
    const auto count = [&] { ++calls; };
    ShopController::Open(Category::Ticket, count, count);
    // Closed before loading has finished: no popup may appear later, and neither callback runs.
    ShopController::Close();
    game.WaitUntilSettled();
    EXPECT_EQ(Popup::OpenCount(), 0);
    EXPECT_EQ(calls, 0);

    // The first call opens the shop and returns true. The second finds it already opening, so it
    // returns false and merely changes the tab.
    EXPECT_TRUE(ShopController::OpenOrSelectCategory(Category::Ticket, count));
    EXPECT_FALSE(ShopController::OpenOrSelectCategory(Category::GameMoney, count, count));
    WaitForShop(game);
    EXPECT_EQ(ShownTab(), ShopPopup::CategoryState::Gold);
    game.Back();
    game.WaitUntilGone("ShopPopup");
    // Three callbacks were handed over in the two calls, yet closing the shop leads to a single
    // one.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Testing

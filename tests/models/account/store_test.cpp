/*
 * Buys from the shop with diamonds and gold and checks the price, the balances and the notice sent
 * to observers. The fixture sets both balances on the server and logs in, so every test starts
 * from known amounts. Purchases go by product code through the asynchronous store calls, while
 * prices and tickets are also checked directly, without a request.
 */
#include <gmock/gmock.h>

#include "account/store/product_lists.h"
#include "content/game/game.h"
#include "content/music/music.h"
#include "content/piano/piano_item.h"
#include "content/tour/tour_package.h"
#include "core/observer/observer.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Program::Core::Observer;
using testing::ElementsAre;
using Testing::Fault;

namespace {

using Result = Store::PurchaseResult;
using Payment = Store::PaymentType;

class Shop : public Testing::PlayerTest {
protected:
    void SignUpWith(int gold, int diamonds) {
        SignUp();
        server.SetGold(gold);
        server.SetDiamonds(diamonds);
        LogIn();
        // Registered after the login, so the list begins empty and holds only the purchases of the
        // test itself.
        Observer::Add<std::string>("store.purchased", [this](const std::string& kind) { purchases.push_back(kind); });
    }

    Result BuyGold(int64_t code) {
        return Answer<Result>(
            [&](auto done) { Store::PurchaseGameMoney(Store::GameMoneyProducts().Find(code), done); });
    }

    Result BuyTickets(int64_t code) {
        return Answer<Result>([&](auto done) { Store::PurchaseTicket(Store::TicketProducts().Find(code), done); });
    }

    Result BuyPack(int64_t code) {
        return Answer<Result>([&](auto done) { Store::PurchaseTourPack(Tour::GetPackage(code), done); });
    }

    std::vector<std::string> purchases;
};

TEST_F(Shop, TheCatalogueIsNamedAndPriced) {
    OpenContent();
    game.WaitUntil(&Store::IsAvailableIap);

    const auto diamonds = Store::InAppCashProducts().Find(304);
    EXPECT_THAT(diamonds->Name(), AllOf(testing::HasSubstr("1,500"), testing::HasSubstr(diamonds->TypeName())));
    EXPECT_DOUBLE_EQ(diamonds->TaxedPrice(), 19.99);
    EXPECT_TRUE(diamonds->HasImage());

    EXPECT_EQ(Store::SubscriptionProducts().DefaultProduct()->BenefitDays(), 7) << "the first row, the shortest";
    EXPECT_THAT(Store::GameItemProducts().FindByRawItemId(12)->Name(), testing::EndsWith(" +20%"));
    EXPECT_EQ(Store::GameItemProduct::MakeCountString(3, Store::ItemCategoryType::Shield, 2), "+3 (x2)");

    // Steps outside the table are accepted: -1 still costs 10, and 9 costs 50.
    for (const auto& [step, price] : {std::pair(-1, 10), {1, 30}, {9, 50}}) {
        EXPECT_EQ(Store::GetPriceOfChangeNickname(step), price) << step;
    }

    Store::Open();
    EXPECT_TRUE(Store::SubscriptionProducts().DefaultProduct()) << "the phone's store is open already";
}

TEST_F(Shop, DiamondsBuyGoldAndTicketsAndGoldBuysAPianoLevel) {
    SignUpWith(0, 100);
    const int tickets = Account::Ticket();

    // 100 diamonds less the price of 60 leave 40, which then has to be enough for the tickets.
    EXPECT_EQ(BuyGold(602), Result::Ok);
    EXPECT_EQ(Account::GameMoney(), 6600);
    EXPECT_EQ(Account::InAppCash(), 40);
    ExpectBalancesOfFreshLogin();

    EXPECT_EQ(BuyTickets(502), Result::Ok);
    EXPECT_EQ(Account::Ticket(), tickets + 17);
    ExpectBalancesOfFreshLogin();
    EXPECT_THAT(purchases, ElementsAre("basic", "basic"));

    const auto upgrade = [](auto done) { PianoItem::Upgrade(PianoItem::YourPiano()->Code(), done); };
    EXPECT_EQ(Answer<PianoItem::UpgradeResult>(upgrade), PianoItem::UpgradeResult::Ok);
    EXPECT_LT(Account::GameMoney(), 6600);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Shop, AFailedPurchaseCostsNothing) {
    SignUpWith(0, 20);

    EXPECT_EQ(BuyGold(999), Result::InvalidItem);
    // The pack costs 60 and the player has 20. This and the unknown code are refused by the
    // client, which is why no request is counted.
    EXPECT_EQ(BuyGold(602), Result::NotEnoughMoney);
    EXPECT_EQ(server.Requests().Count("Shop/buyGold"), 0);

    // Product 601 is within the 20 diamonds, so the request is sent and the server's code decides
    // the result.
    for (const auto& [code, expected] : {std::pair(-209, Result::NotEnoughMoney), {1, Result::Except}}) {
        server.Faults().Set("Shop/buyGold", Fault::Code(code).Once());
        EXPECT_EQ(BuyGold(601), expected);
    }
    EXPECT_TRUE(purchases.empty());
    ExpectBalancesOfFreshLogin();

    Account::Logout();
    EXPECT_EQ(BuyGold(601), Result::NotLoggedIn);
}

TEST_F(Shop, PricesAreAddedUpByCurrency) {
    SignUpWith(499, 5);
    const auto& items = Store::GameItemProducts();
    // The gold prices add up to exactly 500, so 499 is refused and one more is enough. The null
    // entry has to be passed over without a charge.
    const std::vector<Engine::Shared<Store::BasicProduct>> basket{items.Find(11), nullptr, items.Find(12),
                                                                  items.Find(13)};

    EXPECT_FALSE(Store::CanPayments({Payment::InAppCash, Payment::GameMoney}, basket));
    Store::ApplyProvide(Server::GOLD_ITEM, 1);
    EXPECT_TRUE(Store::CanPayments({Payment::InAppCash, Payment::GameMoney}, basket));
}

TEST_F(Shop, ABoughtPackWaivesTheTicketsOfItsPiecesOnly) {
    SignUpWith(0, 150);
    // Pack 2 is beyond the 150 diamonds. Pack 1 costs 100, which leaves 50.
    EXPECT_EQ(BuyPack(2), Result::NotEnoughMoney);
    EXPECT_EQ(BuyPack(1), Result::Ok);
    EXPECT_THAT(purchases, ElementsAre("tourpack"));
    EXPECT_EQ(Account::InAppCash(), 50);
    ExpectBalancesOfFreshLogin();
    EXPECT_EQ(BuyPack(1), Result::Unavailable);

    const int tickets = Account::Ticket();
    // ApplyPayment goes by the piece selected in Game, so the selection must come first. For a
    // piece of the bought pack, one ticket more than the player owns is accepted and none is
    // taken. For a piece of another pack the same payment fails, and a payment of 1 is really
    // deducted.
    Game::SetMusicCode(Tour::GetPackage(1)->GetMusicByIndex(0)->Code());
    EXPECT_TRUE(Store::ApplyPayment(Payment::Ticket, tickets + 1));
    EXPECT_EQ(Account::Ticket(), tickets);

    Game::SetMusicCode(Tour::GetPackage(0)->GetMusicByIndex(0)->Code());
    EXPECT_FALSE(Store::ApplyPayment(Payment::Ticket, tickets + 1));
    EXPECT_TRUE(Store::ApplyPayment(Payment::Ticket, 1));
    EXPECT_EQ(Account::Ticket(), tickets - 1);
}

}  // namespace

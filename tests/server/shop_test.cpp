#include "server_test.h"

namespace Testing {
namespace {

using Shop = ServerTest;
using Postbox = ServerTest;
using Pianos = ServerTest;

TEST_F(Shop, AReceiptCountsOnceAndOnlyForItsProduct) {
    const Array purchase = Purchase(302, "velmarto.diamonds.330", "order-1");
    EXPECT_EQ(client.Send("Shop/buyDiamond", {304, purchase[1], purchase[2]}).code, -300);
    EXPECT_EQ(client.Send("Shop/buyDiamond", {302, "order-2", purchase[2]}).code, -300);

    EXPECT_THAT(client.Send("Shop/buyDiamond", purchase).pushes, IsEmpty());
    EXPECT_EQ(client.Send("Shop/buyDiamond", purchase).code, -302);
    EXPECT_EQ(server.Diamonds(), 150 + 330);
}

TEST_F(Shop, EachPurchaseWithDiamondsCountsButAPackIsChargedOnce) {
    for (int i = 0; i < 2; ++i) client.Ask("Shop/buyTicket", {501});
    EXPECT_EQ(StartStage(EASY, 8).code, -403);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client.Send("TourGame/unlockPack", {1}).Receipts().size(), 9u);
    EXPECT_EQ(client.Send("TourGame/unlockPack", {2}).code, -209);
    EXPECT_EQ(server.Diamonds(), 150 - 20 - 100);

    EXPECT_EQ(StartStage(HARD, 8).code, 100);
    EXPECT_EQ(StartStage(MASTER, 8).code, -403);
    EXPECT_EQ(Start("CollectionGame", 1092).code, 100);
    EXPECT_EQ(server.Tickets(), 20) << "the pieces of a bought pack play for free";
}

TEST_F(Shop, AMembershipOpensEverythingUntilItEnds) {
    const int64_t end = server.Now() + 7 * 86'400'000;
    const auto receipts = client.Send("Shop/buySubscription", Purchase(401, "velmarto.prestige.7", "order")).Receipts();
    EXPECT_THAT(receipts,
                testing::AllOf(testing::SizeIs(33), testing::Each(testing::EndsWith(":subscribeTourPackBenefit"))));

    server.AdvanceClock(30h);
    const Value membership = client.Ask("Account/getSubscription", {0});
    EXPECT_EQ(membership["referenceDate"].Integer() + membership["remainDays"].Integer() * 86'400'000, end);
    EXPECT_EQ(membership["holdDays"].Integer(), 1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client.Ask("Postbox/getStatus", {0})["msg"].Elements().size(), 3u);

    server.SetTickets(0);
    PlayStage(EASY, 11);
    EXPECT_EQ(Start("CollectionGame", 1122).code, 100);

    server.AdvanceClock(std::chrono::days(6));
    EXPECT_EQ(Start("CollectionGame", 1122).code, -401);
    EXPECT_EQ(StartStage(EASY, 12).code, -403);
    EXPECT_EQ(Start("CollectionGame", 1113).code, 100) << "what was won on the tour stays";
}

TEST_F(Postbox, AGiftIsClaimedOnceAndANoticeOnlyRead) {
    const Value messages = client.Ask("Postbox/getStatus", {0})["msg"];
    const Value& gift = messages[0]["objectId"];
    EXPECT_THAT(client.Send("Postbox/getItem", {gift}).Receipts(), ElementsAre("2x1000:post_attachment"));
    EXPECT_EQ(client.Send("Postbox/getItem", {gift}).code, -600);
    EXPECT_EQ(server.Gold(), 4000);

    EXPECT_THAT(client.Send("Postbox/getItem", {messages[1]["objectId"]}).pushes, IsEmpty());
    const Value left = client.Ask("Postbox/getStatus", {0})["msg"];
    ASSERT_EQ(left.Elements().size(), 1u);
    EXPECT_EQ(left[0]["status"].Integer(), 1);
}

TEST_F(Postbox, ClaimingAllReachesPastTheListAndSkipsWhatHasExpired) {
    const int64_t stale = server.PostGift(1, 500, 1h);
    server.PostGift(1022, 1);
    for (int i = 0; i < 100; ++i) server.PostGift(11, 1);
    server.AdvanceClock(2h);

    const Value status = client.Ask("Postbox/getStatus", {0});
    EXPECT_TRUE(status["over"].Flag());
    EXPECT_EQ(status["msg"].Elements().size(), 100u);
    EXPECT_EQ(client.Send("Postbox/getItem", {stale}).code, -601);

    EXPECT_EQ(client.Send("Postbox/getItemAll").Receipts().size(), 102u);
    EXPECT_THAT(client.Send("Postbox/getItemAll").pushes, IsEmpty());
    EXPECT_EQ(server.Diamonds(), 150);
    EXPECT_EQ(client.Ask("Account/getGameItemList")[0]["quantity"].Integer(), 100);
    EXPECT_EQ(Start("CollectionGame", 1023).code, 100) << "a Hard pattern brings the easier ones";
}

TEST_F(Pianos, LevelsCostGoldAndRaiseTheBonusOfThePianoInUse) {
    server.Grant(203);
    client.Ask("PianoInventory/equip", {203});
    client.Ask("PianoInventory/upgrade", {203});
    EXPECT_EQ(client.Ask("PianoInventory/upgrade", {203})["level"].Integer(), 3);
    EXPECT_EQ(client.Send("PianoInventory/upgrade", {203}).code, -210);
    EXPECT_EQ(server.Gold(), 3000 - 500 - 1500);
    EXPECT_EQ(Play("CollectionGame", 1013).result["pianoScore"].Integer(), 5000 + 2000);

    server.SetGold(1'000'000);
    for (int level = 4; level <= 10; ++level) client.Ask("PianoInventory/upgrade", {203});
    EXPECT_EQ(client.Send("PianoInventory/upgrade", {203}).code, -502);
}

TEST_F(Pianos, AnAchievementIsCheckedAgainstTheNamedPlay) {
    server.Grant(1122);
    const Value shortCombo = Play("CollectionGame", 1013).result["objectId"];
    const Value longCombo = Play("CollectionGame", 1122).result["objectId"];

    EXPECT_EQ(client.Send("PianoInventory/takePiano", {202, 0, longCombo}).code, -503);
    EXPECT_EQ(client.Send("PianoInventory/takePiano", {203, {}, {}}).code, -503);
    EXPECT_EQ(client.Send("PianoInventory/takePiano", {204, 0, shortCombo}).code, -503);
    EXPECT_EQ(client.Send("PianoInventory/takePiano", {204, 0, longCombo}).code, 100);
    EXPECT_EQ(client.Send("PianoInventory/takePiano", {204, 0, longCombo}).code, -503);
    client.Ask("PianoInventory/equip", {204});
}

}  // namespace
}  // namespace Testing

/*
 * Takes messages from the server's postbox through listing, opening and claiming to the credited
 * reward. Claiming removes the message and puts its attachment into the reward queue; the balance
 * changes when the queue is emptied, and bundling may merge and sort the queue before that. The
 * helpers turn callbacks into return values, so most steps read as plain calls. Faults set on the
 * server stand for refused claims and unusual replies, and the tests then check what remains in
 * the client's list.
 */
#include <gmock/gmock.h>

#include "account/economy/reward.h"
#include "account/postbox/post_message.h"
#include "account/store/store.h"
#include "content/music/music.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "platform/engine/storage/preferences.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Engine::Format;
using Server::DIAMOND_ITEM;
using Server::GOLD_ITEM;
using Server::TICKET_ITEM;
using testing::ElementsAre;
using testing::EndsWith;
using Testing::Fault;
using testing::HasSubstr;

namespace {

using ClaimResult = PostMessage::ClaimItemResult;
using MessageType = PostMessage::PostMessageType;

constexpr int64_t SHIELD = 11, PRESTIGE_7_DAYS = 21, ROSEWOOD = 202, IVORY = 203;

/// A new player's postbox holds a notice and a gift of 1000 gold.
class Postbox : public Testing::PlayerTest {
protected:
    Postbox() { SignUp(); }

    PostMessage::UpdateResult Refresh() {
        return Answer<PostMessage::UpdateResult>([](auto done) { PostMessage::Update(false, done); });
    }

    ClaimResult Claim(int64_t id) {
        return Answer<ClaimResult>([id](auto done) { PostMessage::ClaimItem(id, done); });
    }

    // There must be a message of this type in the list already, since at(0) throws on an empty
    // one.
    PostMessage::OpenMessageResult Open(MessageType type) {
        const auto message = PostMessage::GetMessages({}, type).at(0);
        return Answer<PostMessage::OpenMessageResult>([&](auto done) { PostMessage::OpenMessage(message, done); });
    }

    static bool IsListed(int64_t id) { return !PostMessage::GetMessagesByObjectIds({id}).empty(); }

    /// Credits the queue as the reward popups do, and describes what it held.
    static std::vector<std::string> TakeRewards() {
        // Each entry reads as item, quantity and tag, such as "3 x3 post_attachment" for three
        // tickets. Emptying the queue also keeps one check's rewards out of the next.
        std::vector<std::string> taken;
        while (const auto reward = Reward::PopFirst()) {
            Store::ApplyProvide(reward);
            taken.push_back(Format("{0} x{1} {2}", reward->Raw()->itemId, reward->TotalQuantity(), reward->Tag()));
        }
        return taken;
    }
};

TEST_F(Postbox, ClaimedGiftsAreBundledAndCredited) {
    const int64_t tickets = server.PostGift(TICKET_ITEM, 3);
    for (const int64_t item : {SHIELD, GOLD_ITEM, DIAMOND_ITEM}) server.PostGift(item, 5);
    server.PostGift(ROSEWOOD, 1);
    Refresh();

    EXPECT_EQ(Claim(tickets), ClaimResult::Ok);
    EXPECT_FALSE(IsListed(tickets));
    EXPECT_THAT(TakeRewards(), ElementsAre("3 x3 post_attachment"));
    ExpectBalancesOfFreshLogin();

    EXPECT_EQ(Answer<PostMessage::ClaimItemAllResult>(&PostMessage::ClaimItemAll), PostMessage::ClaimItemAllResult::Ok);
    EXPECT_EQ(PostMessage::GetMessages().size(), 1u) << "the notice stays";
    // The piano is marked as new by the claim itself, while its reward is still waiting in the
    // queue.
    EXPECT_TRUE(PianoItem::IsNewPiano(ROSEWOOD));

    // The 1000 gold of the welcome gift and the 5 sent here become one reward of 1005. The order
    // is by kind and not by item code: the piano 202 comes before the shields 11.
    PostMessage::BundleRewards();
    EXPECT_THAT(TakeRewards(), ElementsAre("1 x5 post_attachment", "2 x1005 post_attachment", "202 x1 post_attachment",
                                           "11 x5 post_attachment"));
    EXPECT_TRUE(PianoItem::Contains(ROSEWOOD));
    ExpectBalancesOfFreshLogin();
}

TEST_F(Postbox, BundlingOrdersPatternsByTheirOriginAndKeepsWhatItDoesNotKnow) {
    const auto music = Music::Musics().at(0);
    const int64_t easy = music->Item(PatternType::Easy)->Code(), normal = music->Item(PatternType::Normal)->Code();

    // The queue is filled out of order on purpose. The pattern from a tour pack moves to the front
    // and the posted one behind the tickets, the pianos are sorted by code, and the gold of
    // quantity 0 vanishes. This receipt without an item is not understood by the bundling, so it
    // is kept, tag and all, at the end.
    Reward::AddReceipt(Reward::MakeReceipt(0, 1, "updatedTourPack:2"));
    for (const int64_t item : {IVORY, ROSEWOOD, normal, TICKET_ITEM, PRESTIGE_7_DAYS}) {
        Reward::AddReceipt(Reward::MakeReceipt(item, 1));
    }
    Reward::AddReceipt(Reward::MakeReceipt(GOLD_ITEM, 0));
    Reward::AddReceipt(Reward::MakeReceipt(easy, 1, "unlockTourPack"));
    PostMessage::BundleRewards();

    EXPECT_THAT(TakeRewards(),
                ElementsAre(Format("{0} x1 unlockTourPack", easy), "21 x1 post_attachment", "3 x1 post_attachment",
                            Format("{0} x1 post_unlock_pattern:Easy={1},Normal={0}", normal, easy),
                            "202 x1 post_attachment", "203 x1 post_attachment", "0 x1 updatedTourPack:2"));
}

TEST_F(Postbox, AttachmentsAreNamedByTheirKind) {
    const auto music = Music::Musics().at(0);
    const auto nameOf = [](int64_t item, int quantity) { return PostMessage::AttachmentData(item, quantity).itemName; };

    EXPECT_THAT(nameOf(DIAMOND_ITEM, 1500), HasSubstr("1,500"));
    // One shield item stands for three shields, so the name shows the amount of one item and then
    // the number of items.
    EXPECT_THAT(nameOf(SHIELD, 2), EndsWith(" +3 (x2)"));
    // The days are multiplied instead: two memberships of seven days read as 14.
    EXPECT_THAT(nameOf(PRESTIGE_7_DAYS, 2), HasSubstr("14"));
    EXPECT_EQ(nameOf(ROSEWOOD, 1), Piano::GetPiano(ROSEWOOD)->Name());
    EXPECT_THAT(nameOf(music->Item(PatternType::Hard)->Code(), 1), testing::StartsWith(music->Title() + " ("));
    EXPECT_EQ(nameOf(999'999, 1), "");
}

TEST_F(Postbox, SeenMarksSurviveARestartAndTheNewCountIsNeverNegative) {
    Refresh();
    EXPECT_EQ(PostMessage::GetNewMessageCount(), 2);
    EXPECT_EQ(Open(MessageType::Gift), PostMessage::OpenMessageResult::Ok);
    EXPECT_EQ(Open(MessageType::Notice), PostMessage::OpenMessageResult::Ok);
    EXPECT_EQ(server.Requests().Count("Postbox/getItem"), 1) << "only the notice";

    // The server reports the notice as opened; the gift's mark is on this device alone.
    PostMessage::Open();
    // The list comes afresh from the server, so the gift counts as seen only if its mark was read
    // back from the device.
    Refresh();
    EXPECT_EQ(PostMessage::GetNewMessageCount(), 0);

    const auto gift = PostMessage::GetMessages({}, MessageType::Gift).at(0);
    EXPECT_TRUE(gift->IsClaimable());
    EXPECT_EQ(Claim(gift->ObjectId()), ClaimResult::Ok);
    // The gift had left the count when it was opened. Claiming it must not subtract it again,
    // which would give -1.
    EXPECT_EQ(PostMessage::GetNewMessageCount(), 0);

    Refresh();
    // The key ends in the player's id, so accounts on one device keep separate marks. After the
    // refresh only the notice's id is stored; the mark of the claimed gift has been cleared away.
    EXPECT_EQ(Engine::Preferences::GetString(Format("99bvuv5elqsp6.{0}", Account::GetUserObjectId())),
              Format("[{0}]", PostMessage::GetMessageAtIndex(0)->ObjectId()));
}

TEST_F(Postbox, ARefusedClaimDropsTheMessage) {
    struct Case {
        Fault reply;
        ClaimResult expected;
        bool stays = false;
    };
    // The fourth reply carries a null receipt and counts as already claimed. Only the general
    // failure keeps the message, so that the player can try again.
    const Case cases[] = {
        {Fault::Code(-600), ClaimResult::AlreadyClaim},
        {Fault::Code(-601), ClaimResult::Expired},
        {Fault::Code(-602), ClaimResult::NotExistMessage},
        {Fault::Reply(R"({"code":100,"invoke":[{"name":"itemTradeReceipt","params":[null]}]})"),
         ClaimResult::AlreadyClaim},
        {Fault::Code(1), ClaimResult::Except, true},
    };
    const int64_t id = server.PostGift(GOLD_ITEM, 1);
    for (const auto& [reply, expected, stays] : cases) {
        // The same gift serves every case: a refusal drops it from the client's list alone, and
        // this refresh brings it back from the server.
        Refresh();
        server.Faults().Set("Postbox/getItem", reply.Once());
        EXPECT_EQ(Claim(id), expected);
        EXPECT_EQ(IsListed(id), stays);
    }
    EXPECT_EQ(Claim(-1), ClaimResult::NotExistMessage);
}

TEST_F(Postbox, AFullPostboxIsRefilledBeforeAClaimReports) {
    const int64_t id = server.PostGift(GOLD_ITEM, 1);
    // Doubled braces are Format's way of writing one brace. Of the three entries only the middle
    // one is listed, as null and the long expired message are skipped. Its description holds
    // backslashes and letters instead of real control characters, and Message turns them into one
    // line break.
    server.Faults().Set("Postbox/getStatus", Fault::Reply(Format(R"({{"code":100,"result":{{"over":true,"msg":[null,
        {{"objectId":{0},"item":2,"description":"One\\r\\nTwo"}},{{"objectId":99,"expiredAt":1}}]}}}})",
                                                                 id))
                                                 .Once());
    Refresh();
    EXPECT_EQ(PostMessage::GetMessages().size(), 1u);
    EXPECT_EQ(PostMessage::GetMessageAtIndex(0)->Message(), "One\nTwo");

    size_t listed = 0;
    // The list is measured inside the callback, because only there can it show that the refill
    // came first. The faked reply was used up by the earlier refresh, so the notice and the
    // welcome gift now appear.
    PostMessage::ClaimItem(id, [&](ClaimResult) { listed = PostMessage::GetMessages().size(); });
    WaitForReplies();
    EXPECT_EQ(listed, 2u);

    // A bare code without any result is a failure, although the same code came with a valid list
    // above.
    server.Faults().Set("Postbox/getStatus", Fault::Code(100));
    EXPECT_EQ(Refresh(), PostMessage::UpdateResult::Except);
}

}  // namespace

/*
 * Plays the postbox from the lobby: gifts are posted on the test server, claimed through the
 * screen, and the outcome is read from the server, the account or the top bar. The fixture finds a
 * row by its subject and accepts the reward popups that follow a claim. Gifts are posted in the
 * callback given to the start, so they are in place before the list is opened.
 */
#include <set>

#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "flow/lobby/lobby.h"
#include "support/app/journey.h"

using namespace Testing;

namespace {

class Postbox : public Journey {
protected:
    void Open() {
        game.Tap("TaskBar/Post");
        game.WaitUntilShown("Postbox/Posts");
    }

    /// The path of the first row with that subject; empty for none.
    std::string RowOf(std::string_view subject) {
        // Rows are taken to be numbered from 0 without gaps, so the first index that is not shown
        // ends the search. If two rows share a subject, the lower index wins.
        for (int index = 0;; ++index) {
            const std::string row = "Posts/" + std::to_string(index);
            if (!game.IsShown(row)) return {};
            if (game.TextOf(row + "/Subject") == subject) return row;
        }
    }

    void AcceptRewards() {
        game.WaitForPopup("RewardPopup");
        // The condition also acts: a poll that finds the button ready taps it, so several popups
        // in a row are accepted before the list comes back.
        game.WaitUntil([this] {
            if (game.CanTap("RewardPopup/BtnOk")) game.Tap("RewardPopup/BtnOk");
            return game.IsShown("Postbox/Posts");
        });
        game.Run(500ms);
    }
};

TEST_F(Postbox, GiftsAreClaimedOneByOneOrAllAtOnce) {
    game.StartAsReturningPlayer([&] {
        server.SetGold(0);
        server.SetDiamonds(0);
        server.PostGift(Server::DIAMOND_ITEM, 25);
    });
    Open();
    game.Shoot("journey_postbox");

    game.Tap(RowOf("A gift"));
    game.WaitUntilShown("Postbox/Detail");
    game.Shoot("journey_postbox_gift");
    EXPECT_EQ(game.TextOf("Attachment/Name"), "+ 25");
    game.Tap("Detail/BtnOk");
    AcceptRewards();
    EXPECT_EQ(RowOf("A gift"), "");
    EXPECT_EQ(server.Diamonds(), 25);
    EXPECT_EQ(server.Gold(), 0);

    // Gold was still 0 after the single gift, so the 1,000 in the top bar at the end stems from
    // this claim.
    game.Tap("Header/ClaimAll");
    AcceptRewards();
    EXPECT_TRUE(game.IsShown("Posts/0")) << "the notice stays";
    EXPECT_FALSE(game.IsShown("Posts/1"));

    game.Tap("Posts/0");
    game.WaitUntilShown("Postbox/Detail");
    game.Back();
    game.WaitUntilShown("Postbox/Posts");
    game.Back();
    game.WaitUntilShown("TaskBar/Post");
    game.Run(2s);
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "1,000");
    EXPECT_EQ(game.TextOf("TopBar/Diamonds"), "25");
}

TEST_F(Postbox, AMembershipAPianoAndAPieceEachHaveTheirOwnPopup) {
    constexpr int64_t WEEK_MEMBERSHIP = 21, PIANO = 203, PATTERN = 1122;
    game.StartAsReturningPlayer([&] {
        for (const int64_t item : {WEEK_MEMBERSHIP, PIANO, PATTERN}) server.PostGift(item, 1);
    });
    Open();
    game.Tap("Postbox/ClaimAll");

    std::set<std::string> seen;
    game.WaitUntil(
        [&] {
            for (const std::string popup :
                 {"RewardPopup", "RewardSubscribePopup", "RewardPianoPopup", "RewardPatternPopup"}) {
                if (!game.CanTap(popup + "/BtnOk")) continue;

                seen.insert(popup);
                game.Tap(popup + "/BtnOk");
            }
            // The list is on screen before the first popup opens, so seeing it counts as the end
            // only once a popup has been accepted.
            return !seen.empty() && game.IsShown("Postbox/Posts");
        },
        60s);

    // A superset, because a plain RewardPopup may also have been accepted on the way.
    EXPECT_THAT(seen, testing::IsSupersetOf({"RewardSubscribePopup", "RewardPianoPopup", "RewardPatternPopup"}));
    EXPECT_TRUE(Program::Model::Service::Content::Account::IsSubscribing());
    EXPECT_TRUE(game.IsShown("TopBar/Gold"));
}

TEST_F(Postbox, AGiftThatExpiresWhileItIsReadIsNotCredited) {
    game.StartAsReturningPlayer([&] {
        server.SetDiamonds(0);
        server.PostGift(Server::DIAMOND_ITEM, 25, 1h);
    });
    Open();
    game.Run(500ms);
    game.Tap(RowOf("A gift"));
    game.WaitUntilShown("Postbox/Detail");

    // The gift is posted for 1h and the clock moves on by 2h while its detail is open, so the
    // button can still be tapped but the claim comes too late.
    server.AdvanceClock(2h);
    game.Tap("Detail/BtnOk");
    game.WaitForPopup("NoticePopup1Btn");
    game.Shoot("journey_postbox_expired");
    game.Tap("NoticePopup1Btn/BtnOk");
    game.WaitUntilShown("Postbox/Posts");
    game.Run(500ms);

    EXPECT_EQ(RowOf("A gift"), "");
    EXPECT_EQ(server.Diamonds(), 0);
}

}  // namespace

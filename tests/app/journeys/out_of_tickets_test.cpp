/*
 * Follows a player with no tickets to the ways of getting more: the welcome gift, the shop and a
 * simulated advert. Tickets are set on the test server, and results are checked both there and in
 * Account, so that a reward shown but not granted, or granted but not shown, is noticed. Server
 * faults stand for adverts that the server has not yet confirmed.
 */
#include "account/profile/account.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "core/domain/api_code.h"
#include "support/app/journey.h"
#include "support/app/shop_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using namespace Program;
using Model::Domain::Code::ApiCode;
using Model::Service::Content::Account;
using Presents::Helper::PlayDetailPageController;

class OutOfTickets : public Journey {
protected:
    static constexpr const char* REWARD_ROUTE = "Account/getAdReward";

    /// `choice` is a button of the advert.
    void WatchAdvert(const std::string& choice, std::string_view picture = {}) {
        TapOffer(game, "FREE");
        AcceptNotice(game, "NoticePopup2Btn", picture);
        game.Tap("SimulatedAdvert/" + choice);
    }

    // Refuses that many reward requests; the ones after them are answered normally.
    void LetServerMissAdvert(int times) {
        server.Faults().Set(REWARD_ROUTE, Fault::Code(static_cast<int>(ApiCode::CAN_NOT_GET_AD_REWARD)).Times(times));
    }
};

TEST_F(OutOfTickets, TheWelcomeGiftHelpsOnceAndThenTheShopDoes) {
    game.StartAsReturningPlayer([&] { server.SetTickets(0); });
    OpenTourStage(game, 1);
    game.Tap("Detail/Play");
    const std::string greeting = AcceptNotice(game, "NoticePopup1Btn", "journey_tickets_greeting");
    EXPECT_TRUE(greeting.ends_with("Prestige members play for free.")) << greeting;
    AcceptNotice(game, "RewardPopup", "journey_tickets_gift");
    EXPECT_EQ(server.Tickets(), 5);
    EXPECT_EQ(Account::Ticket(), 5);
    EXPECT_TRUE(PlayDetailPageController::IsShown());

    // The gift is taken away again on the server, and the relaunch makes the game load the new
    // count. The welcome gift must not come a second time.
    server.SetTickets(0);
    game.Relaunch();
    OpenTourStage(game, 1);
    game.Tap("Detail/Play");
    EXPECT_EQ(AcceptNotice(game, "NoticePopup1Btn", "journey_tickets_none"), "You do not have enough Music Points.");
    WaitForShop(game);
    EXPECT_FALSE(game.IsShown("NoticePopup1Btn"));
    game.Shoot("journey_tickets_shop", 1500ms);

    WatchAdvert("Approve", "journey_tickets_advert_question");
    AcceptNotice(game, "RewardPopup", "journey_tickets_advert_reward");
    EXPECT_EQ(server.Tickets(), 1);
    EXPECT_EQ(Account::Ticket(), 1);

    TapOffer(game, "FREE");
    EXPECT_TRUE(AcceptNotice(game, "NoticePopup1Btn", "journey_tickets_advert_refused").starts_with("You can watch"));
    // The refusal has to come before the advert opens, not after it was watched for nothing.
    EXPECT_FALSE(game.IsShown("SimulatedAdvert"));

    CloseShop(game);
    game.Shoot("journey_tickets_back_on_detail");
    EXPECT_TRUE(game.CanTap("Detail/Play"));
}

TEST_F(OutOfTickets, AnAdvertPaysOnlyWhenItWasWatchedAndTheServerConfirmsIt) {
    game.StartAsReturningPlayer([&] { server.SetTickets(0); });
    OpenShop(game, "Tickets");

    WatchAdvert("Cancel");
    const std::string left = AcceptNotice(game, "NetworkPopup1Btn", "journey_tickets_advert_left");
    EXPECT_TRUE(left.starts_with("The advert did not play to its end")) << left;
    // Leaving the advert early must not even ask the server for the reward.
    EXPECT_EQ(server.Requests().Count(REWARD_ROUTE), 0);

    // The first request and its three repeats.
    LetServerMissAdvert(4);
    WatchAdvert("Approve");
    AcceptNotice(game, "NetworkPopup1Btn");
    EXPECT_EQ(server.Requests().Count(REWARD_ROUTE), 4);
    EXPECT_EQ(Account::Ticket(), 0);

    LetServerMissAdvert(2);
    WatchAdvert("Approve");
    game.Run(1500ms);
    // The count runs on from the four requests above. In 1.5 seconds the first request and one
    // repeat are sent, and both are refused; the next repeat, after two seconds, finds no refusal
    // left and brings the one ticket.
    EXPECT_EQ(server.Requests().Count(REWARD_ROUTE), 4 + 2) << "the repeats are a second apart";
    AcceptNotice(game, "RewardPopup");
    EXPECT_EQ(Account::Ticket(), 1);
    CloseShop(game);
}

}  // namespace
}  // namespace Testing

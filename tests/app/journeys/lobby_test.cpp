/*
 * Covers what the lobby puts before the player and where it leads: tutorial and news, the pack
 * page, rankings and feed, and the popups that follow the end of a season. State is prepared on
 * the test server or through server faults, then the game is started or moved past midnight so
 * that it meets that state by itself. Popups come one after another, so a test has to answer them
 * in the order in which they appear.
 */
#include "content/league/league.h"
#include "flow/tour/tour_play.h"
#include "support/app/composer_steps.h"
#include "support/app/journey.h"
#include "support/models/league_plays.h"

using Program::Model::Service::Content::League;
using Program::Presents::TourPlay;

namespace Testing {
namespace {

// Needs a started player before plays can be reported. The relaunch makes the game begin with
// those plays already on the server, instead of relying on a running lobby to notice them.
void TakeTheLead(GameDriver& game) {
    game.StartAsReturningPlayer();
    ReportPerfectLeaguePlays(game, game.Server());
    game.Relaunch();
}

TEST_F(Journey, TheTutorialAndTheNewsAreShownOnce) {
    // The guest is made on the server and remembered by the game before the launch, so the start
    // goes straight to the tutorial.
    game.RememberGuest(server.CreateGuest());
    game.Launch();
    game.WaitForPopup("TutorialPopup");
    game.Shoot("journey_tutorial_touch");
    // On the first page there is nothing to turn back to, so the back key must leave the popup
    // open on "Touch".
    game.Back();
    EXPECT_EQ(game.TextOf("TutorialPopup/Top"), "Touch");
    EXPECT_FALSE(game.IsShown("TopBar/Gold"));

    // Past the first page the back key and BACK both turn back a page.
    game.Tap("TutorialPopup/BtnOk");
    EXPECT_EQ(game.TextOf("TutorialPopup/Top"), "Hold");
    game.Shoot("journey_tutorial_hold");
    game.Back();
    EXPECT_EQ(game.TextOf("TutorialPopup/Top"), "Touch");
    game.Tap("TutorialPopup/BtnOk");
    game.Tap("TutorialPopup/BtnCancel");
    EXPECT_EQ(game.TextOf("TutorialPopup/Top"), "Touch");
    // From "Touch" again, three taps on BtnOk are needed: to "Hold", to the last page, and out of
    // the tutorial to the news.
    game.Tap("TutorialPopup/BtnOk");
    game.Tap("TutorialPopup/BtnOk");
    game.Shoot("journey_tutorial_sweep");
    game.Tap("TutorialPopup/BtnOk");

    game.WaitForPopup("LinkableImageListPopup");
    game.Shoot("journey_news");
    game.Tap("LinkableImageListPopup/BtnX");
    game.WaitUntilShown("NoLeague/Start");
    game.Shoot("journey_lobby");

    // Either popup would hold the lobby back.
    game.Quit();
    game.Launch();
    game.WaitUntilShown("NoLeague/Start", 60s);
    game.WaitUntilSettled();
}

TEST_F(Journey, TheTutorialAndTheNewsOnceSeenStaySeenThroughAKill) {
    game.StartAsNewGuest();
    game.Run(10s);
    // A kill in place of Quit: what was seen has to be stored during the run, not at an orderly
    // end.
    game.Kill();

    game.Launch();
    game.WaitUntilShown("NoLeague/Start", 60s);
    game.WaitUntilSettled();
    EXPECT_FALSE(game.IsShown("TutorialPopup"));
}

TEST_F(Journey, APackIsChosenAndTheTourLeadsBackToIt) {
    game.StartAsReturningPlayer([&] { server.ClearStage(1); });
    game.Tap("TaskBar/Tour");

    // Until a pack is played the page opens on the newest.
    game.Shoot("journey_packs_locked");
    EXPECT_EQ(game.TextOf("SelectPage/Collected/Current"), "1");
    EXPECT_EQ(game.TextOf("SelectPage/Next"), "UNLOCK");
    EXPECT_EQ(game.TextOf("SelectPage/Percent"), "0%");

    game.Tap("Packs/1/Front");
    game.Run(500ms);
    // The drag to the right goes back from pack 1 to pack 0, where the stage cleared at the start
    // gives a percentage above zero.
    game.Drag("Packs", {300, 0}, 300ms, 200ms);
    game.Shoot("journey_packs", 1s);
    EXPECT_EQ(game.TextOf("SelectPage/Next"), "SELECT");
    EXPECT_NE(game.TextOf("SelectPage/Percent"), "0%");

    game.Tap("Packs/0/Front");
    game.WaitFor<TourPlay>();
    game.Run(500ms);
    game.Back();
    game.WaitUntilShown("Packs/0/Info");
    game.WaitUntilSettled();

    game.Back();
    game.WaitUntilShown("TaskBar/Tour");
    game.Back();
    // Back in the lobby asks whether to leave, and declining ends the test with the game still
    // running.
    game.Tap("SystemPopup2Btn/BtnCancel");
}

TEST_F(Journey, TheLeaguePageShowsTheRankingsAndTheFeed) {
    TakeTheLead(game);
    game.Shoot("journey_league_page");
    EXPECT_EQ(game.TextOf("Page0/0/Nickname"), "Clara");
    EXPECT_EQ(game.TextOf("Rankings/Title"), "Overall ranking");

    game.Drag("Rankings/Pager", {-200, 0});
    game.Shoot("journey_league_composer");
    EXPECT_NE(game.TextOf("Rankings/Title"), "Overall ranking");

    game.Tap("FeedTab");
    game.Shoot("journey_league_feed");
    // Read before the tap, so the check holds for whatever number of entries the feed has: 3
    // unread must become 2.
    const int unread = std::stoi(game.TextOf("FeedTab/Unread"));
    game.Tap("Feed/0/Button");
    EXPECT_FALSE(game.IsShown("Feed/0/New"));
    EXPECT_EQ(game.TextOf("FeedTab/Unread"), std::to_string(unread - 1));
}

TEST_F(Journey, ASeasonThatEndsInTheLobbyPromotesItsLeader) {
    TakeTheLead(game);
    PassMidnight(game);

    game.WaitForPopup("LeagueResultPopup");
    game.Shoot("journey_season_result", 1500ms);
    EXPECT_EQ(game.TextOf("LeagueResultPopup/0/TierName"), "Bronze II");
    game.Tap("LeagueResultPopup/BtnOk");

    game.WaitForPopup("LeagueTierChangePopup");
    game.Shoot("journey_promotion", 1500ms);
    EXPECT_EQ(game.TextOf("LeagueTierChangePopup/Title"), "Promoted");
    // No tap closes the promotion popup here; getting past it is left to ReachLobby.
    game.ReachLobby();
    EXPECT_EQ(game.TextOf("NoLeague/Tier"), "Bronze II");
    EXPECT_TRUE(game.IsShown("TopBar/Gold"));
}

TEST_F(Journey, ARivalWhoOvertakesThePlayerSendsAGift) {
    game.StartAsReturningPlayer();
    const auto league = League::CurrentLeague();
    // Rank counts from 1 and the index from 0, so a player of rank 5 sits at index 4 and the rival
    // just above at index 3. The player must not be first, as rank 1 would give index -1.
    const auto rival = league->GetUserAtIndex(static_cast<int>(league->GetMyStatus()->Rank()) - 2);
    const std::string name = rival->Nickname();
    const std::string reply = R"({"code":100,"result":[{"sender":)" + std::to_string(rival->Owner()) + "}]}";
    server.Faults().Set("League/takeComfortTicket", Server::Fault::Reply(reply).Once());
    // Comes last: the rival's name and id have been taken from the group by now, and the prepared
    // reply is in place for the request that brings the gift.
    League::ClearCurrentGroup();

    game.WaitForPopup("RewardPopup");
    game.Shoot("journey_comfort_gift", 1500ms);
    EXPECT_EQ(game.TextOf("RewardPopup/Message"), name + " sent you a gift.");
    game.ReachLobby();
}

TEST_F(Journey, TheLobbyComesBackAfterAPostboxCheckIsRetried) {
    game.StartAsReturningPlayer([&] { server.SetLeagueTier(6); });
    // The reply carries a code but no result, and it is given once, so the check fails the first
    // time and the retry gets the server's own answer.
    server.Faults().Set("Postbox/getStatus", Fault::Reply(R"({"code":100})").Once());
    PassMidnight(game);

    // A player without a score has no results to see.
    game.WaitForPopup("LeagueTierChangePopup");
    game.Shoot("journey_demotion", 1500ms);
    EXPECT_EQ(game.TextOf("LeagueTierChangePopup/Title"), "Demoted");
    game.Tap("LeagueTierChangePopup/BtnOk");

    game.WaitUntilShown("NetworkPopup2Btn");
    game.Run(500ms);
    // The qualified name calls Driver's own Tap directly.
    game.Driver::Tap("NetworkPopup2Btn/BtnOk");
    game.WaitUntilShown("NoLeague/Start");
    game.WaitUntilSettled();
}

}  // namespace

}  // namespace Testing

/*
 * Drives a whole game through links and checks both the status that each link reports and the
 * screen it leaves behind. Links reach the game by three routes: straight into UriHandler, through
 * FollowWhenReady or the socket that ServeLinks empties, and from a real second process. The game
 * moves only when the test steps it, so whatever blocks on an answer runs on another thread. Most
 * tests first bring the game into an awkward state, such as an open popup, a fade or a sign-up,
 * and then send the link.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "account/profile/account.h"
#include "app/launch_link.h"
#include "content/tour/tour.h"
#include "controllers/deep_links/uri_handler.h"
#include "controllers/league/league_flow_controller.h"
#include "controllers/tour_pass/tour_pass_helper.h"
#include "core/errors/except_handler.h"
#include "flow/collection/collection_play.h"
#include "flow/lobby/lobby.h"
#include "flow/tour/tour_play.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/services/deep_links.h"
#include "platform/services/link_socket.h"
#include "support/app/composer_steps.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"
#include "support/platform/web_stub.h"
#include "views/overlays/wait.h"
#include "views/popups/popup.h"

using namespace Program;
using namespace Testing;
using Model::Service::Implement::UriHandler;
namespace fs = std::filesystem;

namespace {

class DeepLink : public Journey {
protected:
    /// Gives the status that it reports, after "refused " if it was.
    std::string Follow(const std::string& link) {
        // Shared with the callback, so that one that comes after this function has left still
        // writes to live memory. The optional stays empty until the answer is there.
        const auto answer = std::make_shared<std::optional<UriHandler::Result>>();
        UriHandler::Execute(link, [answer](const UriHandler::Result& result) { *answer = result; });
        // The answer may come some frames later, and the screen may still be moving when it does.
        // Callers look at the screen right after this, so it has to be at rest first.
        game.WaitUntil([&] { return answer->has_value(); }, 30s, link);
        game.WaitUntilSettled();
        return ((*answer)->succeed ? "" : "refused ") + (*answer)->status.value_or("");
    }

    /// Hands the game a link as a second start of the program does, while the game runs on, and gives what the
    /// sender hears: "taken", or why it was refused.
    std::string Hand(Engine::LinkSocket& links, const std::string& link) {
        // Send blocks until the game answers, and the game answers only from ServeLinks on this
        // thread. Called here directly, it could only run into its 10 seconds.
        auto sent = std::async(std::launch::async, [link] { return Engine::LinkSocket::Send(link, 10s); });
        // A wait of zero only asks whether the sender is done, so the loop goes on serving the
        // socket and drawing frames.
        while (sent.wait_for(0s) != std::future_status::ready) {
            ServeLinks(links, [] {});
            game.Step();
        }
        const auto answer = sent.get();
        // Silence is kept apart from a refusal, because a refusal always carries the game's own
        // status.
        return !answer ? "no answer" : answer->taken ? "taken" : answer->status;
    }

    /// The inventory that a link opens over a page that hides the top bar shows it, and the page hides it again.
    void ExpectTheInventoryWithItsTopBarOver(std::string_view page) {
        // The page must be open already, with its top bar hidden. Only the inventory is closed
        // again, so the caller has to leave the page itself.
        EXPECT_EQ(Follow("velmarto://inapp/inventory"), "piano_inventory");
        EXPECT_TRUE(game.IsShown("TopBar/Gold"));
        game.Back();
        game.WaitUntilGone("PianoInventoryPopup");
        game.WaitUntilSettled();
        EXPECT_FALSE(game.IsShown("TopBar/Gold")) << page << " hides it again";
    }
};

TEST_F(DeepLink, EachLeadsToItsPlace) {
    game.StartAsReturningPlayer();

    // The capitals check that host and path are matched in any case.
    EXPECT_EQ(Follow("velmarto://INAPP/SHOP?category=GOLD"), "shop");
    game.Shoot("journey_link_shop");
    EXPECT_EQ(Follow("velmarto://inapp/shop?category=musicpoint"), "shop") << "with the shop open";

    EXPECT_EQ(Follow("velmarto://inapp/inventory?piano=203"), "piano_inventory");
    EXPECT_TRUE(game.IsShown("PianoInventoryPopup"));

    // The links follow one another in a single game, so this one has to clear away the shop and
    // the inventory that the earlier ones opened over the lobby.
    EXPECT_EQ(Follow("velmarto://inapp/tour?pack=0&difficult=normal"), "tour_play");
    game.WaitFor<Presents::TourPlay>();
    EXPECT_FALSE(game.IsShown("ShopPopup"));

    // A music that is no number does not spoil the link: it still opens the collection, whereas a
    // pack of "12x" is refused in the next test.
    EXPECT_EQ(Follow("velmarto://inapp/collection?music=x"), "collection_play");
    game.WaitFor<Presents::CollectionPlay>();

    // Unlike pack 0 above, pack 1 is not entered: the link ends at the list of packs.
    EXPECT_EQ(Follow("velmarto://inapp/tour?pack=1"), "tour_pack_list");
    game.WaitUntilShown("SelectPage");
    game.Shoot("journey_link_locked_pack");
}

TEST_F(DeepLink, WhatLeadsNowhereIsRefused) {
    game.StartAsReturningPlayer();

    // The cases fail at successive steps: reading the link, its scheme, its host, its path and
    // then its parameters. A parameter given twice already makes the link unreadable, and an
    // unknown path comes back in lower case.
    const std::pair<const char*, const char*> cases[] = {
        {"", "invalid_uri"},
        {"no link", "invalid_uri"},
        {"velmarto://inapp/tour?pack=1&pack=2", "invalid_uri"},
        {"file:///etc/passwd", "scheme_not_support:file"},
        {"velmarto://elsewhere/shop", "host_not_found:elsewhere"},
        {"velmarto://inapp/Cellar", "method_not_found:/cellar"},
        {"velmarto://inapp/tour?pack=12x", "unknown_tour"},
        {"velmarto://apple/signin?state=forged", "apple_signin"},
    };
    for (const auto& [link, status] : cases) EXPECT_EQ(Follow(link), std::string("refused ") + status) << link;
}

TEST_F(DeepLink, TheOfferOfAPackDoesNotCoverTheNextScreen) {
    game.StartAsReturningPlayer();
    Presents::Helper::TourPassHelper::PurchaseTourPackOrVip(Model::Service::Content::Tour::GetPackage(1), {}, {});
    game.WaitForPopup("TourPackOverviewPopup");
    game.WaitUntilSettled();

    // The popup has to go with its screen, and the new screen has to become visible, which the
    // status alone would not tell.
    EXPECT_EQ(Follow("velmarto://inapp/collection"), "collection_play");
    EXPECT_FALSE(game.IsShown("TourPackOverviewPopup"));
    EXPECT_TRUE(Core::Present::IsShown());
}

TEST_F(DeepLink, ADialogThatIsOpenWhenTheScreenChangesIsCancelled) {
    game.StartAsReturningPlayer();
    game.Back();
    game.WaitForPopup("SystemPopup2Btn");

    EXPECT_EQ(Follow("velmarto://inapp/tour?pack=0"), "tour_play");
    game.WaitFor<Presents::TourPlay>();
    EXPECT_FALSE(game.IsShown("SystemPopup2Btn"));
    // Counted as well as looked for by name, so that any other popup left open is noticed too.
    EXPECT_EQ(View::Pop::Popup::OpenCount(), 0);
    EXPECT_TRUE(game.IsRunning()) << "cancelled, not answered OK";

    // An error waits for its answer, whose cancel would restart the game.
    Model::Service::Implement::ExceptHandler::NetworkExcept("test", {});
    game.WaitForPopup("NetworkPopup2Btn");
    // Here the popup wins over the link. The same link is taken below once the error has been
    // answered, so "busy" speaks of the moment and not of the link.
    EXPECT_EQ(Follow("velmarto://inapp/collection"), "refused busy");
    EXPECT_TRUE(game.IsShown("NetworkPopup2Btn"));
    game.Run(500ms);
    game.Tap("NetworkPopup2Btn/BtnOk");
    game.WaitUntilSettled();
    EXPECT_EQ(Follow("velmarto://inapp/collection"), "collection_play");
    game.WaitFor<Presents::CollectionPlay>();
}

TEST_F(DeepLink, TheInventoryHasItsTopBarOverPagesThatHideIt) {
    game.StartAsReturningPlayer([&] { server.ClearStage(1); });
    game.Tap("TaskBar/Info");
    game.WaitForPopup("MyInfoPopup");
    game.WaitUntilSettled();

    ExpectTheInventoryWithItsTopBarOver("my info");
    // The top bar comes back only now, which shows that it was the page that hid it and not the
    // inventory.
    game.Back();
    game.WaitUntilGone("MyInfoPopup");
    game.WaitUntilSettled();
    EXPECT_TRUE(game.IsShown("TopBar/Gold"));

    OpenCollection(game);
    game.Tap("Tabs/Easy");
    OpenPiece(game, 101);
    game.Tap("Ranking/More");
    game.WaitForPopup("RankingPopup");
    game.WaitUntilSettled();
    ExpectTheInventoryWithItsTopBarOver("the ranking");
}

TEST_F(DeepLink, ABoughtPacksRewardDoesNotHideTheNextScreen) {
    // The diamonds pay for the pack, so that the purchase goes through and the popup with its
    // reward is open when the link comes.
    game.StartAsReturningPlayer([&] { server.SetDiamonds(300); });
    Presents::Helper::TourPassHelper::PurchaseTourPackOrVip(Model::Service::Content::Tour::GetPackage(2), {}, {});
    game.WaitForPopup("TourPackOverviewPopup");
    game.WaitUntilSettled();
    game.Tap("TourPackOverviewPopup/Purchase");
    game.Tap("BenefitsPricedPopup2Btn/BtnOk");
    game.WaitForPopup("BenefitsPopup");
    game.WaitUntilSettled();

    EXPECT_EQ(Follow("velmarto://inapp/collection"), "collection_play");
    game.WaitFor<Presents::CollectionPlay>();
    EXPECT_TRUE(Core::Present::IsShown());
}

TEST_F(DeepLink, OneThatArrivesWhileAScreenFadesOutLeavesNoLockBehind) {
    game.StartAsReturningPlayer();
    game.Tap("TaskBar/Collection");
    // The lock is the sign that the fade has begun. The link has to fall into this short time, so
    // the test waits for the lock and not for a fixed while.
    game.WaitUntil([] { return View::Wait::Instance()->lockObject->IsEnabled(); }, 1s, "the lobby to fade out");

    EXPECT_EQ(Follow("velmarto://inapp/tour?pack=0"), "refused busy");
    // The tap came first and still gets its screen, although a link was refused in the meantime.
    game.WaitFor<Presents::CollectionPlay>();
}

TEST_F(DeepLink, ALeagueUpdateThatEndsWithItsScreenTakesItsIndicatorAlong) {
    game.StartAsReturningPlayer();
    // The link follows without a step in between, so that the screen goes while the update has had
    // no time of its own to finish.
    Presents::Helper::LeagueFlowController::Start(Core::Present::CreateGenericSignal(), {});

    EXPECT_EQ(Follow("velmarto://inapp/collection"), "collection_play");
    game.WaitUntil(&Core::Present::IsShown);
}

TEST_F(DeepLink, AScreenThatIsLeftWhileItLoadsDoesNotHideTheNext) {
    game.StartAsReturningPlayer();

    for (const char* link :
         {"velmarto://inapp/collection", "velmarto://inapp/tour?pack=0", "velmarto://inapp/collection"}) {
        // Follow would wait until the screen has settled, and then no screen would be left while
        // it loads. The bare call lets the next link come early.
        ASSERT_TRUE(UriHandler::Execute(link)) << link;
        // This stops in the gap in which the change is over but the new screen is not yet shown.
        // If the screen were shown already, the next link would test nothing, hence the assertion.
        game.WaitUntil([] { return !Core::Present::IsChanging(); });
        ASSERT_FALSE(Core::Present::IsShown()) << link;
    }
    game.WaitUntil(&Core::Present::IsShown);
}

TEST_F(DeepLink, APlayIsSeenThroughToItsRewards) {
    game.StartAsReturningPlayer();
    StartTourStage(game, 1);
    PlayChartUntil(game, 2s);
    EXPECT_EQ(Follow("velmarto://inapp/shop"), "refused busy");

    PlayChart(game);
    ReachResult(game);
    // The chart is over, but the result still holds the rewards, so links stay refused until the
    // player has left it. The money is then compared with the server's to see that nothing was
    // lost.
    EXPECT_EQ(Follow("velmarto://inapp/collection"), "refused busy");
    LeaveResult(game);
    EXPECT_EQ(Model::Service::Content::Account::GameMoney(), server.Gold());
}

TEST_F(DeepLink, TheLinkThatStartsTheGameIsFollowedOnceThePlayerIsInOrSaysWhyNot) {
    std::vector<std::string> answers;
    const auto answered = [&answers](const Engine::DeepLinks::Answer& answer) {
        answers.push_back(answer.taken ? "taken" : answer.status);
    };
    // Both are given before the game starts. The second is refused, yet it does not push out the
    // first, whose shop still opens.
    FollowWhenReady("velmarto://inapp/shop?category=gold", answered);
    FollowWhenReady("velmarto://inapp/cellar", answered);
    game.StartAsReturningPlayer();
    game.WaitForPopup("ShopPopup");
    // The order is left open, since an unknown path can be refused without waiting for the player.
    EXPECT_THAT(answers, testing::UnorderedElementsAre("taken", "method_not_found:/cellar"));
    EXPECT_EQ(RefusalLine("method_not_found:/cellar"), "the game refused the link: method_not_found:/cellar");
}

TEST_F(DeepLink, OneHandedWhileTheGameStartsOrAtANewPlayersTitleWaitsForThePlayer) {
    const auto links = Engine::LinkSocket::Listen();
    game.Launch();

    // Before the game's links are open, what a link names is judged all the same.
    EXPECT_EQ(Hand(*links, "velmarto://inapp/collection"), "taken");
    EXPECT_EQ(Hand(*links, "velmarto://inapp/cellar"), "method_not_found:/cellar");
    // Guards the test itself: with the scheme's handler in place, the two answers above would say
    // nothing about the early start.
    EXPECT_FALSE(UriHandler::GetFunction(Engine::DeepLinks::SCHEME)) << "the game should still be starting";

    game.WaitForPopup("LoginPopup");
    EXPECT_EQ(Hand(*links, "velmarto://inapp/tour?pack=12x"), "unknown_tour");
    // "Taken" means here that the link is held, not that it has been followed.
    EXPECT_EQ(Hand(*links, "velmarto://inapp/shop?category=gold"), "taken");
    // That something does not open can only be seen after giving it time to do so.
    game.Run(1s);
    EXPECT_FALSE(game.IsShown("ShopPopup")) << "before the sign-up";

    game.Tap("LoginPopup/BtnGuest");
    game.ChooseNickname("Clara");
    game.Tap("TermsPopup2Btn/BtnOk");
    game.WaitForPopup("ShopPopup");
    game.WaitUntilSettled();
    // The newer link took the place of the one that waited, so the collection never opened.
    EXPECT_TRUE(Core::Present::CurrentPresentType().Is<Presents::Lobby>());
    game.Shoot("journey_link_held_through_sign_up");
}

TEST_F(DeepLink, AGameThatALinkStartsSaysSoWhenItClosesBeforeItCouldFollowTheLink) {
    // The program as a player starts it, on a data folder with no player, so that its title holds the link.
    const std::string program = (Server::ProgramFolder() / "velmarto").string(), folder = game.DataFolder().string();
    const fs::path said = game.DataFolder() / "said.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These actions take effect in the child alone: its output is dropped, and its errors go to a
    // fresh file that the test reads at the end.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* arguments[] = {program.c_str(), "--data-dir", folder.c_str(), "velmarto://inapp/shop", nullptr};
    // Its window loads the graphics driver, which keeps a few blocks for the life of the process that the leak check
    // of a checked build would report.
    std::vector<std::string> variables{"ASAN_OPTIONS=detect_leaks=0"};
    // An inherited ASAN_OPTIONS is left out, because with two entries of one name it would be
    // uncertain which one counts.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("ASAN_OPTIONS=")) variables.emplace_back(*variable);
    }
    std::vector<char*> environment;
    // The pointers are taken only when the list is complete, since a growing vector moves its
    // strings and would leave them dangling.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    pid_t started = 0;
    // posix_spawn returns the error number itself, with 0 for success. The test must stop on
    // failure: started would still be 0, and kill with 0 signals the test's own process group.
    ASSERT_EQ(posix_spawn(&started, program.c_str(), &files, nullptr, const_cast<char* const*>(arguments),
                          environment.data()),
              0);
    posix_spawn_file_actions_destroy(&files);

    // Once it answers a second start, its window is open; then the player closes it, as the desktop's signal does.
    EXPECT_TRUE(Eventually([] { return Engine::LinkSocket::Send("", 1s).has_value(); }));
    // The check before this one does not end the test when it fails, so the child is still stopped
    // and collected.
    kill(started, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(started, &status, 0), started);

    // A process that the signal had killed would not count as exited, so this shows that the game
    // caught it and closed by itself.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    // Only the end is compared, as other lines may stand before it. The child has ended by now, so
    // the file is complete.
    EXPECT_THAT(
        Engine::ReadWholeFile(said),
        testing::Optional(testing::EndsWith("velmarto: the link was not followed, because the game closed first\n")));
}

TEST_F(DeepLink, ASecondStartBringsTheRunningGameForwardAndHandsOverItsLink) {
    const auto links = Engine::LinkSocket::Listen();
    game.StartAsReturningPlayer();

    // What the second program prints, and how it ends. It waits for the answer, so it runs beside the game, which
    // serves it as the real one does.
    int broughtForward = 0;
    const auto start = [&](const std::string& link) {
        // The single quotes keep the shell from reading the ? and & of a link, so neither the
        // paths nor the link may hold such a quote. Errors are joined to the output, so that one
        // pipe carries both.
        std::string command = "'" + (Server::ProgramFolder() / "velmarto").string() + "' --data-dir '" +
                              game.DataFolder().string() + "'" + (link.empty() ? "" : " '" + link + "'") + " 2>&1";
        auto second = std::async(std::launch::async, [command] {
            std::string output;
            FILE* pipe = popen(command.c_str(), "r");
            for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
            // A pipe that did not open leaves -1, which no expected exit code equals, so it cannot
            // pass for a result.
            const int status = pipe ? pclose(pipe) : -1;
            return std::pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, output);
        });
        while (second.wait_for(0s) != std::future_status::ready) {
            ServeLinks(*links, [&broughtForward] { ++broughtForward; });
            game.Step();
        }
        return second.get();
    };

    EXPECT_EQ(start("velmarto://inapp/collection"), std::pair(0, std::string()));
    game.WaitFor<Presents::CollectionPlay>();
    EXPECT_EQ(start("velmarto://inapp/tour?pack=12x"),
              std::pair(1, std::string("velmarto: the game refused the link: unknown_tour\n")));
    // The refused link counts too: the game comes forward whatever it thinks of the link.
    EXPECT_EQ(broughtForward, 2);

    const auto [status, output] = start("");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, testing::HasSubstr("has come forward"));
    EXPECT_EQ(broughtForward, 3);

    // One limit holds for a link that starts the game and one that is handed over.
    EXPECT_EQ(start("velmarto://inapp/tour?pack=0&x=" + std::string(Engine::DeepLinks::LONGEST_LINK, 'x')),
              std::pair(1, std::string("velmarto: the link is too long: a link holds at most 16 KiB (try --help)\n")));
    EXPECT_EQ(broughtForward, 3);
}

TEST_F(DeepLink, TheNewsLeadsToThePackThatItAnnounces) {
    // A guest that the game already knows gets past the login, and Launch leaves the tutorial and
    // the news for the test to go through.
    game.RememberGuest(server.CreateGuest());
    game.Launch();
    game.WaitForPopup("TutorialPopup");
    for (int page = 0; page < 3; ++page) game.Tap("TutorialPopup/BtnOk");

    game.Tap("LinkableImageListPopup/Link");
    game.WaitUntilShown("SelectPage");
    EXPECT_FALSE(game.IsShown("LinkableImageListPopup"));
}

}  // namespace

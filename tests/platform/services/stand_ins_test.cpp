/*
 * Plays through the simulated store, adverts, sign-ins, browser and web view, and through the
 * socket that hands a link to a running game. The fixture writes a small store catalogue, steps
 * the game and taps the buttons of the simulated panels, while listeners record what they are
 * told. Services are replaced in mid-test to act out a new start, so what survives must have been
 * kept outside them. The launcher and socket tests also wait in real time, as other processes or
 * threads take part.
 */
#include <cstdlib>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/resources.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/engine/web/address.h"
#include "platform/runtime/json_value.h"
#include "platform/services/advert_network.h"
#include "platform/services/apple_sign_in.h"
#include "platform/services/browser.h"
#include "platform/services/deep_links.h"
#include "platform/services/facebook_sign_in.h"
#include "platform/services/link_socket.h"
#include "platform/services/phone_store.h"
#include "platform/services/web_view.h"
#include "support/platform/driver.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct Till : StoreListener {
    void OnStoreOpened() override {}
    // No test here expects the store itself to fail, so a call is reported as a failure of the
    // test.
    void OnStoreFailed(StoreFailure, const std::string& message) override { ADD_FAILURE() << message; }
    void OnPurchaseFailed(const Shared<StoreProduct>&, PurchaseFailure reason) override { failures.push_back(reason); }

    PurchaseHandling OnPurchased(const Shared<StoreProduct>& product) override {
        receipts.push_back(product->receipt);
        // Pending leaves the purchase unconfirmed, which is what makes the store deliver it again
        // at its next opening.
        return PurchaseHandling::Pending;
    }

    std::vector<std::string> receipts;
    std::vector<PurchaseFailure> failures;
};

// The network is told a node's name and not an object, so the listener has to be a component on a
// node of that name.
struct AdvertLog : Component, AdvertListener {
    void OnAdvertEvent(const std::string& text) override { events.push_back(text); }

    std::vector<std::string> events;
};

class StandIns : public testing::Test {
protected:
    StandIns() {
        Resources::SetFolder(Folders::Documents());
        std::filesystem::create_directory(Folders::Documents() + "/Data");
        ReplaceWholeFile(Folders::Documents() + "/Data/StoreCatalogue.json", R"({"products": [
            {"id": "gems", "type": "Consumable", "title": "60 Diamonds", "price": 0.99, "currency": "USD"}]})");
    }

    // The resource folder is global and would otherwise go on pointing into this test's documents.
    ~StandIns() override { Resources::SetFolder(builtIn); }

    /// As after a start of the game.
    Shared<Till> OpenStore() {
        const auto till = MakeShared<Till>();
        // Drops the store in use, so a purchase that the next one still knows must come from what
        // was kept.
        PhoneStore::Replace(nullptr);
        // "withdrawn" is asked for but is not in the catalogue, so a purchase of it must fail as
        // unavailable.
        PhoneStore::Get().Open(till, {{.id = "gems"}, {.id = "withdrawn"}});
        // Purchases still pending reach the new till within this step, so callers can read its
        // receipts at once.
        game.Step();
        return till;
    }

    // Answers the simulated panel that is open: time passes for it to appear before the tap, and
    // two steps let the answer reach its listener.
    void Choose(const std::string& button) {
        game.Run(300ms);
        game.Tap("Panel/" + button);
        game.Step(2);
    }

    Testing::Driver game;
    // Members are initialised before the constructor's body changes the folder, so this still
    // holds the one to put back.
    const std::filesystem::path builtIn = Resources::Folder();
    // The state s-1 has to come back in the answer. The redirect is percent-encoded here and must
    // be decoded before it is used.
    const std::string applePage = std::string(AppleSignIn::AUTHORISE_ADDRESS) +
                                  "?client_id=game&redirect_uri=https%3A%2F%2Fcdn.test%2Fapple.html&state=s-1";
};

// Has no fixture, so it reads the catalogue of the built-in folder and not the one-item catalogue
// written above.
TEST(StoreCatalogue, TheBuiltInOneReads) {
    const auto products = StoreCatalogue::LoadDefault().products;
    EXPECT_FALSE(products.empty());
    EXPECT_THAT(products, testing::Each(testing::Field(&CatalogueItem::price, testing::Gt(0))));
}

TEST_F(StandIns, TheStoreRedeliversAPurchaseUntilItIsConfirmed) {
    const auto till = OpenStore();
    PhoneStore::Get().Purchase("gems");
    game.Run(300ms);
    game.Screenshot("simulated-store");
    Choose("Approve");

    ASSERT_EQ(till->receipts.size(), 1);
    const Json receipt = Json::Parse(till->receipts[0]);
    // The receipt is nested: Payload is a string of JSON, whose "json" field is again a string of
    // JSON, so reaching the purchase takes three parses.
    const Json purchase = Json::Parse(Json::Parse(receipt["Payload"].AsString())["json"].AsString());
    EXPECT_EQ(purchase["productId"].AsString(), "gems");
    EXPECT_EQ(purchase["orderId"], receipt["TransactionID"]);

    // This opening has a new till, so its receipts can only be a second delivery, and their text
    // must be the same as before.
    EXPECT_EQ(OpenStore()->receipts, till->receipts);
    PhoneStore::Get().Confirm("gems");
    EXPECT_TRUE(OpenStore()->receipts.empty());
}

TEST_F(StandIns, TheStoreSaysWhyAPurchaseFailed) {
    const auto till = OpenStore();
    PhoneStore::Get().Purchase("withdrawn");
    // Approve comes last because it leaves a purchase pending: the Purchase after the loop then
    // fails for that reason. Before it, Cancel and Fail must each leave the product free to be
    // bought again.
    for (const char* button : {"Cancel", "Fail", "Approve"}) {
        PhoneStore::Get().Purchase("gems");
        Choose(button);
    }
    PhoneStore::Get().Purchase("gems");
    game.Step();

    using enum PurchaseFailure;
    EXPECT_THAT(till->failures,
                ElementsAre(ProductUnavailable, UserCancelled, PaymentDeclined, ExistingPurchasePending));
}

TEST_F(StandIns, AnAdvertReportsItsEndEvenWhileTheGameTakesNoInput) {
    auto& log = Node::Create("Listener").Add<AdvertLog>();
    auto& network = AdvertNetwork::Get();
    network.Initialise();
    network.SetListenerName("Listener");
    // Turns off the game's own input; the advert's panel must still take the tap.
    Pointers::SetEnabled(false);

    for (const auto& [button, event] : {std::pair{"Approve", "REWARDAPPROVEDINFO"}, {"Cancel", "USERCLOSEDEARLY"}}) {
        // Holds in the second round too, so an advert that has been shown must be loaded again.
        EXPECT_FALSE(network.IsRewardedReady());
        network.LoadRewarded();
        game.Step();
        network.ShowRewarded();
        Choose(button);
        EXPECT_THAT(std::exchange(log.events, {}),
                    ElementsAre("LOADEDREWARDED", "DISPLAYEDREWARDED", StartsWith(event), "HIDDENREWARDED"));
    }
}

TEST_F(StandIns, AFacebookSessionOutlivesTheRun) {
    std::vector<std::string> users;
    const auto take = [&](const std::optional<FacebookAnswer>& answer) {
        // An answer without a token is recorded as "none", which is what a refresh after logging
        // out should give.
        users.push_back(answer->token ? answer->token->userId : "none");
    };
    // Replaces the service and initialises it again, so a session that is still there was stored
    // and not merely remembered by the object.
    const auto restart = [&] {
        FacebookSignIn::Replace(nullptr);
        FacebookSignIn::Get().Initialise({}, {}, {});
        game.Step();
    };

    restart();
    FacebookSignIn::Get().LogIn({"public_profile"}, take);
    Choose("Approve");
    restart();
    EXPECT_TRUE(FacebookSignIn::Get().IsLoggedIn());
    FacebookSignIn::Get().RefreshToken(take);
    game.Step();
    FacebookSignIn::Get().LogOut();
    FacebookSignIn::Get().RefreshToken(take);
    game.Step();

    // One answer each for the login, the refresh after the restart and the refresh after logging
    // out. The second is compared with the first below, as the same user must come back.
    ASSERT_THAT(users, ElementsAre(StartsWith("facebook-"), testing::_, "none"));
    EXPECT_EQ(users[0], users[1]);
}

TEST_F(StandIns, AppleAnswersTheBrowserThroughItsDeepLink) {
    const Tracked listener;
    std::string link;
    DeepLinks::OnLink().Add({&listener, [&](const std::string& text, const DeepLinks::Reply&) { link = text; }});

    ASSERT_TRUE(Browser::Open(applePage));
    Choose("Approve");
    EXPECT_THAT(link, StartsWith("velmarto://apple/signin?state=s-1&"));
    // The token has the three dotted parts of a JWT, with the word "simulated" in place of a
    // signature.
    EXPECT_THAT(Address::Query(link)["id_token"], testing::MatchesRegex("[-_a-zA-Z0-9]+\\.[-_a-zA-Z0-9]+\\.simulated"));
}

TEST_F(StandIns, AppleAnswersAWebViewThroughItsRedirect) {
    auto& view = WebView::AddTo(Node::Create("View"));
    std::string message;
    // Asks for https addresses to be reported as messages, which is how the redirect reaches
    // onMessage.
    view.onPageFinished.Add([&](int, const std::string&) { view.ReportScheme("https"); });
    view.onMessage.Add([&](const std::string& address) { message = address; });

    view.Load(applePage);
    view.Show(false, WebView::Edge::None, 0.4f);
    Choose("Approve");
    // The web view gets its answer after a "#" on the redirect address, while the deep link
    // carries it in the query.
    EXPECT_THAT(message, StartsWith("https://cdn.test/apple.html#state=s-1&code="));

    view.Load("https://cdn.test/news");
    game.WaitUntilShown("SimulatedWebView/Panel/Title");
    // The simulated page is shown outside the view's own node, so destroying the node must also
    // take the page away.
    view.GetNode().Destroy();
    game.WaitUntilGone("SimulatedWebView/Panel/Title");
}

TEST_F(StandIns, TheBrowserOpensOnlyWebAddresses) {
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert('http://x')", ""})
        EXPECT_FALSE(Browser::Open(address)) << address;
}

TEST_F(StandIns, TheBrowserAnswersWhetherTheLauncherFoundABrowser) {
    struct Case {
        const char* what;
        std::optional<std::string> launcher;  ///< The script; none for a machine without one.
        bool opened;
    };
    // The launcher's exit status decides: 0 counts as opened and 3 does not. One that stays busy
    // for 3 seconds must still end in true.
    const std::vector<Case> cases{
        {"no launcher", std::nullopt, false},
        {"a launcher without a browser", "exit 3", false},
        {"a launcher that handed the page on", "exit 0", true},
        {"a launcher that waits on its browser", "/bin/sleep 3", true},
    };

    const std::filesystem::path bin = game.DataFolder() / "bin";
    std::filesystem::create_directories(bin);
    // Copied into a string because the pointer from getenv may no longer hold after setenv.
    const std::string path = std::getenv("PATH");
    // PATH now names this folder alone, so no launcher of the machine is found; that is also why
    // the scripts give /bin/sleep in full.
    setenv("PATH", bin.c_str(), 1);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Clears the script of the case before; removing a file that is not there is no error.
        std::filesystem::remove(bin / "xdg-open");
        if (test.launcher) {
            ReplaceWholeFile((bin / "xdg-open").string(), "#!/bin/sh\n" + *test.launcher + "\n");
            std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
        }

        std::optional<bool> answer;
        Browser::Open("https://velmarto.example/terms", [&](bool opened) { answer = opened; });
        EXPECT_FALSE(answer) << "it answers in a later frame";
        // The launcher runs in real time, the game on its own clock.
        for (int wait = 0; wait < 300 && !answer; ++wait) {
            // Each round moves the game on by 20 ms and sleeps for 10 ms, so 300 rounds allow 6 s
            // of game time and at least 3 s of real time.
            game.StepBy(20ms);
            if (!answer) std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(answer, test.opened);
    }
    // The loop uses EXPECT and no ASSERT, which would return past this line and leave the changed
    // PATH to later tests.
    setenv("PATH", path.c_str(), 1);
}

TEST_F(StandIns, ALinkReachesTheOneGameOfADataFolderAndHearsItsAnswer) {
    // A folder name of 150 characters exceeds the 108 bytes a Unix socket address has for its path
    // on Linux; listening must work all the same.
    Folders::Open(game.DataFolder() / std::string(150, 'd'));
    auto running = LinkSocket::Listen();
    ASSERT_TRUE(running);
    // While the first listener lives, a second one for the same data folder gets nothing.
    EXPECT_FALSE(LinkSocket::Listen());

    // The sender waits for the answer, so it runs beside the game; an answer that never comes ends its wait at once.
    const std::optional<DeepLinks::Answer> answers[] = {DeepLinks::Answer{.taken = true},
                                                        DeepLinks::Answer{.status = "not_logged_in"}, std::nullopt};
    for (const auto& given : answers) {
        auto sender = std::async(std::launch::async, [] { return LinkSocket::Send("velmarto://inapp/tour", 30s); });
        std::optional<LinkSocket::Handed> handed;
        // Receive returns nothing until the sender's thread has got through, so it is asked again
        // until a deadline in real time.
        for (const auto end = std::chrono::steady_clock::now() + 30s;
             !handed && std::chrono::steady_clock::now() < end;)
            handed = running->Receive();
        ASSERT_TRUE(handed);
        EXPECT_EQ(handed->link, "velmarto://inapp/tour");
        if (given) {
            handed->reply(*given);
            // A second reply must change nothing: the sender is expected to hear the first one.
            handed->reply({.taken = true, .status = "twice"});
        }
        // Dropping the link without a reply is what ends the sender's wait in the last case; kept
        // alive, it would hold up sender.get() below.
        handed.reset();

        const auto heard = sender.get();
        ASSERT_EQ(heard.has_value(), given.has_value());
        if (heard) EXPECT_EQ(std::pair(heard->taken, heard->status), std::pair(given->taken, given->status));
    }
    EXPECT_FALSE(running->Receive());

    running.reset();
    // With the listener gone there is nobody to answer, and the folder is free for a new one to
    // listen.
    EXPECT_FALSE(LinkSocket::Send("velmarto://inapp/tour", 30s));
    EXPECT_TRUE(LinkSocket::Listen());
}

TEST_F(StandIns, TheLinkSocketCarriesABareRequestAndLinksUpToTheLimit) {
    Folders::Open(game.DataFolder());
    const auto running = LinkSocket::Listen();
    // Sends one link from a thread and returns what arrived. An empty link still arrives, so ""
    // differs from "nothing arrived".
    const auto handOver = [&](const std::string& link) {
        auto sender = std::async(std::launch::async, [link] { return LinkSocket::Send(link, 30s); });
        std::optional<LinkSocket::Handed> handed;
        for (const auto end = std::chrono::steady_clock::now() + 30s;
             !handed && std::chrono::steady_clock::now() < end;)
            handed = running->Receive();
        if (handed) handed->reply({.taken = true});
        EXPECT_TRUE(sender.get()) << link.size();
        return handed ? handed->link : "nothing arrived";
    };

    EXPECT_EQ(handOver(""), "") << "a second start without a link only asks the game to come forward";
    const std::string longest(DeepLinks::LONGEST_LINK, 'x');
    EXPECT_EQ(handOver(longest), longest);
    // One character over the limit throws instead of being cut or sent.
    EXPECT_THROW(LinkSocket::Send(longest + "x", 30s), std::length_error);
}

}  // namespace

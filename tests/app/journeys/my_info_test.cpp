/*
 * Takes the my-info popup through renaming, linking to a sign-in provider, the links to the terms,
 * and being closed or restarted at awkward moments. The fixture's helpers each assume the screen
 * that the one before leaves behind: Open needs the lobby, while Rename and ApproveTheLink need
 * their popup or sign-in already on its way. Linking restarts the game, so a test has to open the
 * popup again afterwards.
 */
#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "controllers/my_info/my_info_controller.h"
#include "core/app/app.h"
#include "flow/lobby/lobby.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/recording_browser.h"
#include "support/app/shop_steps.h"
#include "support/app/tour_steps.h"

using namespace Program;
using namespace Testing;
using Model::Service::Content::Account;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class MyInfo : public Journey {
protected:
    void Open() {
        game.Tap("TaskBar/Info");
        game.WaitForPopup("MyInfoPopup");
    }

    // Appends to whatever the field holds, since End moves the cursor behind the text first. A
    // second call without reopening the popup therefore builds on the first: "Clara" becomes
    // "ClaraS", then "ClaraSch".
    void Rename(const std::string& suffix) {
        game.Tap("NameChangePopup/Input");
        game.PressKey(Engine::TextEdit::Kind::End);
        game.Type(suffix);
        game.Tap("NameChangePopup/BtnOk");
    }

    /// Approves the sign-in that the popup on top leads to, and restarts with the account linked.
    void ApproveTheLink() {
        game.Tap("Approve");
        game.WaitForPopup("SystemPopup1Btn");
        game.Shoot("journey_my_info_linked");
        game.Tap("SystemPopup1Btn/BtnOk");
        // Waiting for the restart first makes sure that the lobby reached next is the one after
        // it, with the account linked.
        game.WaitForRestart();
        game.ReachLobby();
    }

    /// Links the guest through that row of the menu, and signs in with that button on another device.
    void ExpectTheAccountToMove(const char* row, const char* button, Account::AuthProviderType provider) {
        game.StartAsReturningPlayer([&] { server.SetGold(4'321); });
        // Taken before the link, so that the comparison at the end shows the same account came
        // back and not a new one. The gold set above serves the same purpose on screen.
        const int64_t user = Account::GetUserObjectId();

        Open();
        game.Tap(row);
        ApproveTheLink();
        EXPECT_EQ(Account::AuthProvider(), provider);
        Open();
        game.Shoot(std::string("journey_my_info_") + button);

        game.Quit();
        // The game must be closed first. The new device has no saved sign-in, so the next launch
        // stops at the login popup.
        game.MoveToNewDevice();
        game.Launch();
        game.WaitForPopup("LoginPopup");
        game.Tap(std::string("LoginPopup/") + button);
        game.Tap("Approve");
        game.ReachLobby();
        EXPECT_EQ(Account::GetUserObjectId(), user);
        EXPECT_EQ(game.TextOf("TopBar/Gold"), "4,321");
    }
};

TEST_F(MyInfo, ANewNicknameMustBeFreeAndIsPaidInDiamonds) {
    server.CreateGuest("ClaraS");
    // Enough for one new name and not for two: the first costs 10 of the 15 diamonds, and the 5
    // left are too few for the second.
    game.StartAsReturningPlayer([&] { server.SetDiamonds(15); });
    Open();
    game.Shoot("journey_my_info");

    game.Tap("Menu/0");
    Rename("S");
    game.WaitUntilShown("NameChangePopup/Problem");
    game.Shoot("journey_my_info_name_taken");
    // The refused name is still in the field, so only the missing letters are typed.
    Rename("ch");
    game.Tap("NameSurePopup/BtnOk");
    game.Tap("NoticePopup1Btn/BtnOk");
    game.WaitForPopup("MyInfoPopup");
    EXPECT_EQ(game.TextOf("Profile/Nickname"), "ClaraSch");

    game.Tap("Menu/0");
    Rename("u");
    game.WaitUntil([&] { return !game.IsShown("NameChangePopup"); });
    game.Shoot("journey_my_info_too_poor");
    // Back on the notice about too few diamonds leads on to the shop, which has to be closed
    // before my-info can be used again.
    game.Back();
    WaitForShop(game);
    CloseShop(game);
    game.Tap("MyInfoPopup/BtnX");
    game.Run(2s);
    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "ClaraSch");
    EXPECT_EQ(game.TextOf("TopBar/Diamonds"), "5");
    EXPECT_EQ(server.Diamonds(), 5);
}

TEST_F(MyInfo, AGuestMovedToFacebookIsFoundOnAnotherDevice) {
    ExpectTheAccountToMove("Menu/3", "BtnFacebook", Account::AuthProviderType::Facebook);
}

TEST_F(MyInfo, AGuestMovedToAppleIsFoundOnAnotherDevice) {
    ExpectTheAccountToMove("Menu/4", "BtnApple", Account::AuthProviderType::Apple);
}

TEST_F(MyInfo, LinkingAppleToAFacebookAccountFirstSaysThatItEndsTheFacebookLink) {
    game.StartAsReturningPlayer();
    Open();
    game.Tap("Menu/3");
    ApproveTheLink();
    // Without the first link there would be nothing to replace, so the test ends here if it
    // failed.
    ASSERT_EQ(Account::AuthProvider(), Account::AuthProviderType::Facebook);

    Open();
    game.Tap("Menu/4");
    game.WaitForPopup("SystemPopup2Btn");
    game.Shoot("journey_my_info_replace_link");
    EXPECT_THAT(game.TextOf("SystemPopup2Btn/Message"), HasSubstr("saved with Facebook"));
    // Declining must leave the Facebook link untouched; only the second attempt, with BtnOk, goes
    // on to the sign-in.
    game.Tap("SystemPopup2Btn/BtnCancel");
    game.WaitForPopup("MyInfoPopup");
    EXPECT_EQ(Account::AuthProvider(), Account::AuthProviderType::Facebook);

    game.Tap("Menu/4");
    game.Tap("SystemPopup2Btn/BtnOk");
    ApproveTheLink();
    EXPECT_EQ(Account::AuthProvider(), Account::AuthProviderType::Apple);
}

TEST_F(MyInfo, WithoutABrowserTheTermsAreGivenByTheirAddress) {
    const auto browser = std::make_shared<RecordingBrowser>();
    // This browser reports that it could not start but still records each address, which gives the
    // test something to compare the popup's text with.
    browser->starts = false;
    Engine::Browser::Replace(browser);
    // The replacement is static and would outlast the test. A destructor puts it back on every way
    // out, including an exception from `at` on an empty list.
    const struct Restore {
        ~Restore() { Engine::Browser::Replace(nullptr); }
    } restore;
    game.StartAsReturningPlayer();
    Open();

    game.Tap("Menu/5");
    game.WaitForPopup("SystemPopup1Btn");
    EXPECT_THAT(game.TextOf("SystemPopup1Btn/Message"), HasSubstr("No web browser could be started"));
    EXPECT_EQ(game.TextOf("SystemPopup1Btn/Message/Line1"), browser->opened.at(0));
    game.Shoot("journey_my_info_terms_not_opened");
    game.Back();
    // Both links use the same popup, so the first must be gone before the second is awaited, or
    // the old one could be taken for it.
    game.WaitUntilGone("SystemPopup1Btn");

    game.Tap("Menu/6");
    game.WaitForPopup("SystemPopup1Btn");
    EXPECT_EQ(game.TextOf("SystemPopup1Btn/Message/Line1"), browser->opened.at(1));
    game.Tap("SystemPopup1Btn/BtnOk");
    game.WaitUntilGone("SystemPopup1Btn");
    EXPECT_TRUE(game.IsShown("MyInfoPopup"));
    EXPECT_THAT(browser->opened, ElementsAre(HasSubstr("terms"), HasSubstr("privacy")));
}

TEST_F(MyInfo, ClosingDuringTheLoadEndsTheWaitAndShowsNothing) {
    using Presents::Helper::MyInfoController;
    game.StartAsReturningPlayer();

    bool hasLoadEnded = false;
    // The callback writes to a local variable, so the load has to end before the test returns.
    MyInfoController::Open(/*async=*/true, MyInfoController::Method::None, {}, [&] { hasLoadEnded = true; });
    MyInfoController::Close();
    game.WaitUntilSettled();
    // Gives a popup that arrives late the time to show itself.
    game.Run(1s);
    EXPECT_TRUE(hasLoadEnded);
    EXPECT_FALSE(game.IsShown("MyInfoPopup"));
}

TEST_F(MyInfo, ASoftRestartUnderItsPopupsLeavesAGameThatPlays) {
    game.StartAsReturningPlayer();
    Open();
    game.Tap("Menu/0");
    game.WaitForPopup("NameChangePopup");

    // Resets while two popups are open, one over the other. Playing a stage afterwards shows that
    // neither still holds input or blocks the game.
    Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();
    Open();
    game.Back();

    StartTourStage(game, 1);
    PlayChartUntil(game, 5s);
    EXPECT_TRUE(IsInPlayState(PlayState::Playing));
}

}  // namespace

/*
 * Plays the first minutes of a player against a game server held by the test: sign-in, choice of a
 * name, the terms, the lobby, and the starts that go wrong. Each test first prepares the server,
 * then launches the game, and from there acts through taps, keys and waits as a player would. The
 * waits carry the order, because popups and restarts take frames to arrive. Failures are put on
 * the server as faults and cleared again before the button that starts anew is pressed, so that
 * the next start can succeed. A recording browser stands in for the real one throughout.
 */
#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "controllers/account/account_resource_controller.h"
#include "core/app/app.h"
#include "core/app/app_impl.h"
#include "core/app/restart.h"
#include "core/domain/api_code.h"
#include "core/errors/except_handler.h"
#include "flow/lobby/lobby.h"
#include "flow/title/entry.h"
#include "flow/title/title.h"
#include "support/app/journey.h"
#include "support/app/recording_browser.h"
#include "support/platform/node_search.h"
#include "views/popups/input_popup.h"

using namespace Program;
using namespace Testing;
using Model::Domain::Code::ApiCode;
using Model::Service::Content::Account;
using Model::Service::Implement::AppImpl;
using Presents::Helper::AccountResourceController;
using testing::HasSubstr;

namespace {

class StartUp : public Journey {
protected:
    // The member initialisers have run by the time this body is entered, so the recorder exists
    // when it is handed over.
    StartUp() { Engine::Browser::Replace(browser); }
    // Takes the recorder out while the journey underneath still stands, since base classes are
    // torn down after this body.
    ~StartUp() override { Engine::Browser::Replace(nullptr); }

    /// Mends the server, gives that answer, and expects the start to go on as far as the sign-in choice.
    void RecoverBy(std::string_view button) {
        // The repair has to come before the tap: the button starts the game again, and a start
        // that still met the fault or the maintenance notice would not get to the sign-in choice.
        server.Faults().ClearAll();
        server.SetMaintenance("");
        game.Tap(button);
        game.WaitForPopup("LoginPopup");
    }

    // Shared with the engine, so that a test can still read the opened addresses and switch the
    // browser's start off after the handover.
    std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
};

// Goes through the sign-up once with a wrong turn at nearly every popup, and checks that each of
// them leaves the player where the next step can go on. The name typed first is the one the server
// already holds, so it is refused; the one with a letter added is accepted.
TEST_F(StartUp, ANewGuestReachesTheLobbyAndIsRememberedNextTime) {
    server.CreateGuest("Clara");
    game.Launch();
    game.WaitFor<Presents::Entry>();
    game.Shoot("start_logo", 1800ms);

    // Clara's account is in the game's own server, so the title offers to take it back; this is another player.
    game.WaitForPopup("SystemPopup2Btn");
    game.Tap("SystemPopup2Btn/BtnCancel");
    // Declining the offered account is logged once, and the sign-in choice follows it.
    EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:"), 1);
    game.WaitForPopup("LoginPopup");
    // The back key must not close the sign-in choice: the guest button is tapped on the same popup
    // right after.
    game.Back();
    game.Shoot("start_sign_in");
    game.Tap("LoginPopup/BtnGuest");

    game.Tap("NamePopup/Input");
    game.Type("Clara?");
    // The forbidden character is named while the player is still typing, before OK is pressed.
    EXPECT_THAT(game.TextOf("NamePopup/Problem"), HasSubstr("?"));
    game.Shoot("start_nickname");
    // Removing the question mark leaves "Clara", which is well formed but taken. That refusal
    // comes after OK, hence the wait for the problem line.
    game.PressKey(Engine::TextEdit::Kind::Backspace);
    game.Tap("NamePopup/BtnOk");
    game.WaitUntil([&] { return game.IsShown("NamePopup/Problem"); });
    EXPECT_EQ(game.TextOf("NamePopup/Problem"), "That name is already taken.");

    game.Tap("NamePopup/Input");
    // Moves the caret to the end, wherever the tap on the input has put it, so that the letter is
    // appended and the name becomes "ClaraS".
    game.PressKey(Engine::TextEdit::Kind::End);
    game.Type("S");
    game.Tap("NamePopup/BtnOk");
    // Cancelling the confirmation returns to the name popup with the text kept, as OK is pressed
    // again without any typing.
    game.Tap("NameSurePopup/BtnCancel");
    game.Tap("NamePopup/BtnOk");
    game.WaitForPopup("NameSurePopup");
    game.Shoot("start_nickname_sure");
    // The title keeps the back key off, also for the popups of the sign-up.
    game.Back();
    EXPECT_TRUE(game.IsShown("NameSurePopup/BtnCancel"));
    game.Tap("NameSurePopup/BtnOk");

    game.WaitForPopup("TermsPopup2Btn");
    game.Back();
    EXPECT_TRUE(game.IsShown("TermsPopup2Btn/BtnOk"));
    // On this popup the cancel button opens the terms in the browser. It neither closes the popup
    // nor counts as consent, so the OK button is still there to be tapped afterwards.
    game.Tap("TermsPopup2Btn/BtnCancel");
    EXPECT_THAT(browser->opened, testing::ElementsAre(HasSubstr("terms")));
    game.Shoot("start_terms");
    EXPECT_FALSE(Account::IsAgreeTerms());
    game.Tap("TermsPopup2Btn/BtnOk");
    game.ReachLobby();
    game.Shoot("start_lobby");
    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "ClaraS");

    // The same user id after a relaunch shows that the guest was signed in again and not created
    // anew.
    const int64_t user = Account::GetUserObjectId();
    game.Relaunch();
    EXPECT_EQ(Account::GetUserObjectId(), user);
}

// Guards against a layout that shifts when the editing ends and lets the press on OK miss.
TEST_F(StartUp, TheNameIsConfirmedByTheFirstPressOnOkAfterTheEditingEnds) {
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.Tap("LoginPopup/BtnGuest");

    // The player sees OK where it stands while typing, ends the editing with Enter, and goes for it there.
    game.Tap("NamePopup/Input");
    game.Type("Clara");
    // Taken while the input is still being edited. The later tap goes to this point and not to the
    // node, so a button that moved away in the meantime would not be hit.
    const Engine::Vec2 ok = ScreenCentreOf(game.NodeAt("NamePopup/BtnOk"));
    game.PressKey(Engine::TextEdit::Kind::Submit);
    game.Step(2);
    game.TapAt(ok);
    game.WaitForPopup("NameSurePopup", 2s);
}

// Compares the panel's place before, during and after the typing.
TEST_F(StartUp, TheNamePopupStaysWhereItIsOnADesktopWhileTheNameIsTyped) {
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.Tap("LoginPopup/BtnGuest");
    game.WaitForPopup("NamePopup");
    // The place is read after the popup has come to rest; otherwise its opening movement could
    // pass for a shift.
    game.WaitUntilSettled();

    // It makes room only for a keyboard drawn on the screen, and a desktop's keyboard covers nothing.
    const auto placeOfPanel = [&] {
        // Looks the popup up anew at each call, so the three readings do not depend on an old
        // reference.
        return game.Get<View::Pop::InputPopup>("NamePopup").ContentsBaseTransform()->AnchoredPosition();
    };
    const Engine::Vec2 place = placeOfPanel();
    game.Tap("NamePopup/Input");
    game.Type("Clara");
    game.Step(2);
    EXPECT_EQ(placeOfPanel(), place);
    game.PressKey(Engine::TextEdit::Kind::Submit);
    game.Step(2);
    EXPECT_EQ(placeOfPanel(), place);
}

// Changes the gold on the server while the game is running and restarts it softly. The new amount
// in the top bar proves that the account was fetched again, and the unchanged diamonds prove that
// the rest came back with it.
TEST_F(StartUp, AReturningPlayerFindsTheAccountInTheTopBarAlsoAfterASoftRestart) {
    game.StartAsReturningPlayer([&] {
        server.SetGold(12'400);
        server.SetDiamonds(150);
    });
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "12,400");

    server.SetGold(7);
    Model::Service::App::Reset();
    game.WaitForRestart();
    // Checked as soon as the restart is over: the flag has to be down again, or the wait for it at
    // the end would be met by the state from before the restart.
    EXPECT_FALSE(AccountResourceController::IsPrepareSelectedPianoResources());
    game.ReachLobby();

    EXPECT_EQ(game.TextOf("TopBar/Nickname"), "Clara");
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "7");
    EXPECT_EQ(game.TextOf("TopBar/Diamonds"), "150");
    game.WaitUntil(&AccountResourceController::IsPrepareSelectedPianoResources);
    game.WaitUntil(&AccountResourceController::IsPrepareMedal);
}

// The first answer to the creation is lost, and the OK of the network popup sends it again. The
// player must go on to the terms with the chosen name and not be asked for another.
TEST_F(StartUp, ANewUserWhoseCreationIsAnsweredOnlyAtTheRetryGoesOn) {
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.Tap("LoginPopup/BtnGuest");
    // Once spends the fault on the first request, which lets the retry get its answer.
    server.Faults().Set("Account/createUserCommit", Fault::LoseAnswer().Once());
    game.ChooseNickname("Clara");

    game.Tap("NetworkPopup2Btn/BtnOk");
    game.WaitForPopup("TermsPopup2Btn");
    EXPECT_EQ(Account::Nickname(), "Clara");
}

// Takes the three ways out of a social sign-in in turn. Cancelling leads back to the sign-in
// choice, a failure leads to the network popup, and approval leads to the choice of a name.
TEST_F(StartUp, ASocialSignInMayBeCancelledOrFailAndThenLeadsToANewPianist) {
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.Tap("LoginPopup/BtnFacebook");
    game.Tap("Cancel");

    game.Tap("LoginPopup/BtnFacebook");
    game.Tap("Fail");
    // OK repeats the sign-in by itself, so the approval follows without another tap on the
    // Facebook button.
    game.Tap("NetworkPopup2Btn/BtnOk");
    game.Tap("Approve");
    game.ChooseNickname("Fanny");
    game.Tap("TermsPopup2Btn/BtnOk");
    game.ReachLobby();

    game.Relaunch();
    EXPECT_EQ(Account::Nickname(), "Fanny");
    EXPECT_EQ(Account::AuthProvider(), Account::AuthProviderType::Facebook);
}

TEST_F(StartUp, AGuestWhomTheServerDoesNotKnowIsOfferedTheSignInChoice) {
    // Has to be stored before the launch, as the start reads the remembered guest. The single
    // login request below shows that refused credentials are not sent again.
    game.RememberGuest({"nobody", "nothing"});
    game.Launch();
    game.WaitForPopup("LoginPopup");
    EXPECT_EQ(server.Requests().Count("Account/login"), 1);
}

TEST_F(StartUp, MaintenanceIsToldInTheManifestsWordsOrElseInTheGames) {
    // The first text has a place for an argument; so has the second, which is given one too few.
    server.SetMaintenance(R"({"L":90100000,"P":[42]})");
    game.Launch();
    game.WaitUntilShown("ForemostPopups/Message");
    EXPECT_EQ(game.TextOf("ForemostPopups/Message"), "Now tuning… 42%");

    // Set before OK is tapped, because the restart reads the notice again. This text lacks an
    // argument, so the game logs the bad format once and shows its own wording.
    server.SetMaintenance(R"({"L":1002004,"P":[2]})");
    game.Tap("ForemostPopups/BtnOk");
    game.WaitForRestart();
    game.WaitUntilShown("ForemostPopups/Message");
    game.Shoot("start_maintenance");
    EXPECT_THAT(game.TextOf("ForemostPopups/Message"), HasSubstr("closed for maintenance"));
    EXPECT_EQ(game.Log().Take("TITLE:BAD_MAINTENANCE_LOCALE_FORMAT"), 1);

    RecoverBy("ForemostPopups/BtnOk");
}

TEST_F(StartUp, WithoutAServerTheGameSaysSoAndStartsAgain) {
    // The manifest is asked for at the very start, so a failure here leaves the game nothing to go
    // on with, and the popup has a single button.
    server.Faults().Set("manifest/", Fault::Status(503));
    game.Launch();
    game.WaitForPopup("NetworkPopup1Btn");
    game.Shoot("start_no_server");
    EXPECT_EQ(game.TextOf("NetworkPopup1Btn/Message"), "The server could not be reached.");
    EXPECT_EQ(game.Log().Take("WWWMUX:UNHANDLED_TARGET"), 1);

    RecoverBy("NetworkPopup1Btn/BtnOk");
}

// Raises a critical error while a restart is in its last frames. The error must not be swallowed
// by the restart under way but has to bring about a second one.
TEST_F(StartUp, AnErrorAnsweredInTheLastFramesOfARestartStillRestarts) {
    using Program::Model::Service::App;
    game.StartAsReturningPlayer();
    App::Reset();
    // Waiting for the closed state first matters: right after the reset the app may still count as
    // open, and the next wait would end at once.
    game.WaitUntil([] { return !App::IsOpened(); });
    game.WaitUntil(&App::IsOpened);
    game.Step(2);

    Program::Model::Service::Implement::ExceptHandler::CriticalExcept("at once");
    while (Program::Restart::IsRestarting() && game.CanTap("SystemPopup1Btn/BtnOk")) game.Tap("SystemPopup1Btn/BtnOk");
    // Makes sure that the popup was answered while the first restart was still running; otherwise
    // the test would not reach the case it is for.
    ASSERT_TRUE(Program::Restart::IsRestarting());
    // The first wait is for the restart already under way, the second for the one the error asked
    // for.
    game.WaitForRestart();
    game.WaitForRestart();
    game.ReachLobby();
}

TEST_F(StartUp, AnOutdatedClientIsSentToTheStore) {
    server.Faults().Set("api/", Fault::Code(static_cast<int>(ApiCode::CLIENT_UPDATE_REQUIRED)));
    game.Launch();
    game.WaitUntilShown("ForemostPopups/Message");
    game.Shoot("start_outdated");
    // The refusal comes before any version file of the content is asked for.
    EXPECT_EQ(server.Requests().Count(".ver"), 0);

    RecoverBy("ForemostPopups/BtnOk");
    // OK opens one page, and the start then goes on to the sign-in choice.
    EXPECT_THAT(browser->opened, testing::SizeIs(1));
}

TEST_F(StartUp, WithoutABrowserTheStoresAddressIsShownBeforeTheRestart) {
    // The recorder still notes the address but reports that no browser came up. RecoverBy does not
    // fit here, because another popup stands between the tap and the restart.
    browser->starts = false;
    server.Faults().Set("api/", Fault::Code(static_cast<int>(ApiCode::CLIENT_UPDATE_REQUIRED)));
    game.Launch();
    game.WaitUntilShown("ForemostPopups/Message");
    server.Faults().ClearAll();
    game.Tap("ForemostPopups/BtnOk");

    game.WaitForPopup("SystemPopup1Btn");
    EXPECT_THAT(game.TextOf("SystemPopup1Btn/Message"), HasSubstr("No web browser could be started"));
    // An assertion, as the next line reads the first element.
    ASSERT_THAT(browser->opened, testing::SizeIs(1));
    EXPECT_EQ(game.TextOf("SystemPopup1Btn/Message/Line1"), browser->opened[0]);
    // The restart waits for the second OK, so the player has time to copy the address.
    EXPECT_FALSE(Restart::IsRestarting());
    game.Shoot("start_store_page_not_opened");

    game.Tap("SystemPopup1Btn/BtnOk");
    game.WaitForRestart();
    game.WaitForPopup("LoginPopup");
}

TEST_F(StartUp, AFailedDownloadIsRetried) {
    server.Faults().Set("cdn/res/", Fault::Status(404));
    game.Launch();
    // Waits until the automatic reset has been seen switched off during the loading. Without this,
    // finding it on again below would prove nothing.
    game.WaitUntil([] { return Model::Service::App::IsOpened() && !AppImpl::EnableAutoReset(); }, 10s, "the loading");
    game.WaitForPopup("NetworkPopup2Btn");
    game.Shoot("start_download_failed");
    EXPECT_EQ(game.TextOf("NetworkPopup2Btn/Message"), "The game's content could not be downloaded.");
    EXPECT_TRUE(AppImpl::EnableAutoReset());
    // More than one download may fail before the popup comes, so the number is left open.
    EXPECT_GT(game.Log().Take("WWWMUX:UNHANDLED_TARGET"), 0);

    RecoverBy("NetworkPopup2Btn/BtnOk");
}

}  // namespace

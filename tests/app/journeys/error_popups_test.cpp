/*
 * Makes single server calls or a sign-in fail and checks the words that the player reads, then
 * follows the popup's button to see where it leads. A fault is set on the stub server, a tap
 * triggers the call, and ExpectTold compares the three texts of the popup.
 */
#include <gmock/gmock.h>

#include "support/app/journey.h"

namespace Testing {
namespace {

using ErrorPopups = Journey;

// The message can hold a line break of its own, as the one for a full disk does, so the reason is
// a separate text.
struct Told {
    std::string title, message, reason;
};

Told ToldIn(GameDriver& game, const std::string& popup) {
    return {game.TextOf(popup + "/Title"), game.TextOf(popup + "/Message/Line0"),
            game.TextOf(popup + "/Message/Line1")};
}

void ExpectTold(GameDriver& game, const std::string& popup, const Told& expected) {
    const Told told = ToldIn(game, popup);
    EXPECT_EQ(told.title, expected.title);
    EXPECT_EQ(told.message, expected.message);
    EXPECT_EQ(told.reason, expected.reason);
}

TEST_F(ErrorPopups, AFailedCallSaysWhetherTheServerAnsweredAndTheRetryGoesOn) {
    game.StartAsReturningPlayer();

    const std::pair<Fault, Told> cases[] = {
        {Fault::Code(-102), {"Unable to continue", "The server answered, but could not do this.", "CODE:-102"}},
        {Fault::Code(-901),
         {"Unable to continue", "The disk is full, so your progress could not be saved.\nFree some space, then retry.",
          "CODE:-901"}},
        {Fault::Status(503), {"Unable to continue", "The server could not be reached.", "HTTPSTATUS:503"}},
    };
    for (const auto& [fault, told] : cases) {
        SCOPED_TRACE(told.reason);
        // The fault strikes one call only, so the retry behind BtnOk gets through and opens the
        // post box.
        server.Faults().Set("Postbox/getStatus", Fault(fault).Once());
        game.Tap("TaskBar/Post");
        game.WaitForPopup("NetworkPopup2Btn");
        ExpectTold(game, "NetworkPopup2Btn", told);
        game.Log().Take("WWWMUX:UNHANDLED_TARGET");

        game.Tap("NetworkPopup2Btn/BtnOk");
        game.WaitUntilShown("Postbox/Posts");
        game.Run(1s);
        game.Back();
        game.WaitUntilShown("TaskBar/Post");
        game.Run(1s);
    }
}

TEST_F(ErrorPopups, APlayerSignedInOnAnotherDeviceIsToldSo) {
    game.StartAsReturningPlayer();
    server.Faults().Set("Postbox/getStatus", Fault::Code(-107).Once());
    game.Tap("TaskBar/Post");
    // This popup has a single button, because a retry cannot help here: the button restarts the
    // game.
    game.WaitForPopup("NetworkPopup1Btn");
    game.Shoot("error_signed_in_elsewhere");
    ExpectTold(game, "NetworkPopup1Btn",
               {"Unable to continue", "Your account was signed in on another device,\nso it was signed out here.",
                "DUPLICATED:-107"});

    game.Tap("NetworkPopup1Btn/BtnOk");
    game.WaitForRestart();
    game.ReachLobby();
}

TEST_F(ErrorPopups, AFailedSocialSignInIsNotCalledAConnectionFault) {
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.Tap("LoginPopup/BtnFacebook");
    game.Tap("Fail");
    game.WaitForPopup("NetworkPopup2Btn");
    ExpectTold(game, "NetworkPopup2Btn",
               {"Unable to continue", "Signing in could not be completed.", "Unknown:(q:False, c:Facebook)"});

    // Cancelling leads back to the login, where the player can choose another way in.
    game.Tap("NetworkPopup2Btn/BtnCancel");
    game.WaitForPopup("LoginPopup");
}

}  // namespace
}  // namespace Testing

#include "flow/title/lost_sign_in.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/services/credentials.h"
#include "support/app/journey.h"
#include "views/popups/notice_popup.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Program::Model::Service::Content::Account;

/// A returning guest whose sign-in went missing while the game was not running.
class LostSignIn : public Journey {
protected:
    /// Signs the guest in and out again, then loses the sign-in as `lose` does.
    void LoseTheSignIn(const std::function<void()>& lose) {
        game.StartAsReturningPlayer([&] { server.SetGold(4'321); });
        game.Quit();
        lose();
        Engine::Credentials::Reload();
    }

    /// What the offer on the title says: its title, its message and its buttons.
    std::string Offer() {
        game.WaitForPopup("SystemPopup2Btn");
        const auto popup = Program::View::Pop::Popup::Focused().As<Program::View::Pop::NoticePopup>();
        return popup->TitleString() + " | " + popup->GetMessageString(0) + " | " +
               game.TextOf("SystemPopup2Btn/BtnOk") + " | " + game.TextOf("SystemPopup2Btn/BtnCancel");
    }

    /// Links the guest through that row of my-info, loses both credential files and those of `alsoLost`, and signs in
    /// again with that button of the login popup, which the popup names until then, at every start.
    void ExpectTheButtonToBringTheAccountBack(const char* row, const std::string& button, const std::string& provider,
                                              std::initializer_list<const char*> alsoLost = {}) {
        server.CreateGuest("Robert");  // Not the player's, so never offered.
        game.StartAsReturningPlayer();
        const int64_t user = Account::GetUserObjectId();
        game.Tap("TaskBar/Info");
        game.Tap(row);
        game.Tap("Approve");
        game.Tap("SystemPopup1Btn/BtnOk");
        game.WaitForRestart();
        game.ReachLobby();
        game.Quit();
        for (const char* name : alsoLost) {
            fs::remove(Engine::Folders::State() + name);
            fs::remove(Engine::Folders::State() + name + ".good");
        }
        LoseCredentialFiles();

        for (int start = 0; start < 2; ++start) {
            if (start > 0) game.Quit();
            game.Launch();
            game.WaitForPopup("LoginPopup");
            game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
            // As the button shows its text.
            std::string label = game.TextOf("LoginPopup/" + button);
            for (char& letter : label) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your " + provider + " sign-in is missing");
            EXPECT_THAT(game.TextOf("LoginPopup/Notice/Message"),
                        testing::HasSubstr("Choose " + label + " to return to your account."));
            EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:the saved " + provider + " sign-in"), 1);
        }
        game.Shoot("journey_lost_sign_in_" + provider);

        game.Tap("LoginPopup/" + button);
        game.Tap("Approve");
        game.ReachLobby();
        EXPECT_EQ(Account::GetUserObjectId(), user);
    }

    static void LoseCredentialFiles() {
        for (const char* name : {"/credentials.json", "/credentials.json.good"})
            fs::remove(Engine::Folders::State() + name);
        Engine::Credentials::Reload();
    }

    static void WriteCredentials(const char* text) {
        for (const char* name : {"/credentials.json", "/credentials.json.good"})
            std::ofstream(Engine::Folders::State() + name) << text;
    }
};

TEST_F(LostSignIn, DeletedTheGuestTakesTheAccountPlayedLastBackAndKeepsItsNewSignIn) {
    server.CreateGuest("Robert");
    LoseTheSignIn([] {
        for (const char* name : {"/credentials.json", "/credentials.json.good"})
            fs::remove(Engine::Folders::State() + name);
    });
    game.Launch();
    EXPECT_THAT(Offer(), testing::MatchesRegex("A saved game was found \\| Its sign-in is missing, but the game's own "
                                               "server still holds 2 guests' accounts\\. The one played last is "
                                               "Clara, level 1\\..+ \\| TAKE IT BACK \\| NOT NOW"));
    EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:"), 1);
    game.Shoot("journey_lost_sign_in");

    game.Tap("SystemPopup2Btn/BtnOk");
    game.ReachLobby();
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "4,321");
    game.Quit();

    // Kept as a sign-up's is: the next start signs in by itself.
    Engine::Credentials::Reload();
    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "4,321");
}

TEST_F(LostSignIn, NamingNoAccountTheGuestTakesTheAccountBack) {
    LoseTheSignIn([] {
        WriteCredentials(R"({"integers": {"sns.channel.temp.logintoken.count": 1}, "reals": {},
            "texts": {"sns.channel.temp.logintoken.user": "nobody", "sns.channel.temp.logintoken.0": "x"}})");
    });
    game.Launch();
    EXPECT_THAT(Offer(), testing::HasSubstr("still holds the account of Clara, level 1."));
    EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:the saved guest sign-in proves no account"), 1);

    game.Tap("SystemPopup2Btn/BtnOk");
    game.ReachLobby();
    EXPECT_EQ(game.TextOf("TopBar/Gold"), "4,321");
}

TEST_F(LostSignIn, NotNowLeadsToTheLoginPopupAndADamagedSignInIsStillNamedThere) {
    LoseTheSignIn([] { WriteCredentials("{\"texts\": {\"sns.chan"); });
    game.Launch();
    EXPECT_THAT(Offer(), testing::HasSubstr("still holds the account of Clara, level 1"));
    game.Log().Take("TITLE:SIGN_IN_MISSING:");
    EXPECT_EQ(game.Log().Take("cannot be read"), 1);

    game.Tap("SystemPopup2Btn/BtnCancel");
    game.WaitForPopup("LoginPopup");
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your saved sign-in could not be read");
}

TEST_F(LostSignIn, AnAppleAccountIsToldThatItsSignInButtonBringsItBack) {
    ExpectTheButtonToBringTheAccountBack("Menu/4", "BtnApple", "Apple");
}

// Without its sign-in, the game would sign in again through a Facebook session that is still open.
TEST_F(LostSignIn, AFacebookAccountSignedOutOfFacebookIsToldThatItsSignInButtonBringsItBack) {
    ExpectTheButtonToBringTheAccountBack("Menu/3", "BtnFacebook", "Facebook", {"/simulated-services.json"});
}

TEST_F(LostSignIn, OnAServerElsewhereTheLoginPopupSaysThatItCannotVouchForAGuest) {
    LoseTheSignIn([] {
        for (const char* name : {"/credentials.json", "/credentials.json.good"})
            fs::remove(Engine::Folders::State() + name);
    });
    game.Launch();
    Program::Presents::LostSignInHooks::Get() = {};  // As for a game started with --server.
    game.WaitForPopup("LoginPopup");
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your guest sign-in is missing");
    // The address that the game was given, as the player knows it.
    EXPECT_THAT(game.TextOf("LoginPopup/Notice/Message"),
                testing::StartsWith("This game plays on the server at " + server.Address() +
                                    ", which cannot vouch for a guest"));
    EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:"), 1);
    game.Shoot("journey_lost_sign_in_elsewhere");
}

}  // namespace
}  // namespace Testing

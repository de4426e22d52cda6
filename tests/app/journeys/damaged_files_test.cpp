#include <filesystem>
#include <fstream>

#include "account/profile/account.h"
#include "content/game/game.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/services/credentials.h"
#include "support/app/journey.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Program::Model::Service::Content::Account;
using Program::Model::Service::Content::Game;

class DamagedFiles : public Journey {
protected:
    /// While the game is not running: the next Launch reads these files as they now are.
    static void Change(std::initializer_list<const char*> names, const char* bytes) {
        for (const char* name : names) {
            const fs::path file = Engine::Folders::State() + "/" + name;
            if (bytes)
                std::ofstream(file) << bytes;
            else
                fs::remove(file);
        }
        Engine::Preferences::Reload();
        Engine::Credentials::Reload();
    }
};

TEST_F(DamagedFiles, AGuestKeepsTheAccountWithoutThePreferences) {
    game.StartAsReturningPlayer();
    const std::string userId = Account::UserId();
    game.Quit();

    Change({"preferences.json", "preferences.json.good"}, "garbage");

    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(Account::UserId(), userId);
}

TEST_F(DamagedFiles, DeletedFilesComeBackFromTheirGoodCopiesWithTheAccountAndTheSettings) {
    game.StartAsReturningPlayer();
    const std::string userId = Account::UserId();
    Game::SetTouchSyncOption(3);
    game.Quit();

    Change({"credentials.json", "preferences.json"}, nullptr);
    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(Account::UserId(), userId);
    EXPECT_EQ(Game::TouchSyncOption(), 3);
    EXPECT_TRUE(fs::exists(Engine::Folders::State() + "/credentials.json"));
    EXPECT_EQ(game.Log().Take("is missing; using the last good copy"), 2);
}

TEST_F(DamagedFiles, ASignInThatCannotBeReadIsExplainedOnTheTitleAndKeptAside) {
    game.StartAsReturningPlayer();
    game.Quit();

    Change({"credentials.json", "credentials.json.good"}, "{\"texts\": {\"sns.chan");
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your saved sign-in could not be read");
    game.Shoot("damaged_sign_in");
    for (const char* aside : {"/credentials.json.damaged", "/credentials.json.good.damaged"})
        EXPECT_TRUE(fs::exists(Engine::Folders::State() + aside)) << aside;
    EXPECT_EQ(game.Log().Take("cannot be read"), 1);

    // A new guest's credential is stored beside what was set aside.
    game.Tap("LoginPopup/BtnGuest");
    game.ChooseNickname("Robert");
    game.Tap("TermsPopup2Btn/BtnOk");
    game.ReachLobby();
    EXPECT_FALSE(Engine::Credentials::IsDamaged());
    EXPECT_TRUE(fs::exists(Engine::Folders::State() + "/credentials.json.damaged"));
}

TEST_F(DamagedFiles, AKeyringThatCannotBeOpenedIsNamedOnTheTitle) {
    game.StartAsReturningPlayer();
    game.Quit();

    // This machine has no keyring that a test could reach.
    Change({"credentials.keyring"}, "item");
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your keyring could not be opened");
    game.Shoot("keyring_closed");
    EXPECT_EQ(game.Log().Take("keyring"), 1);
}

TEST_F(DamagedFiles, SheetsAreFetchedAgainInTheSameStart) {
    game.StartAsReturningPlayer();
    game.Quit();

    for (const fs::path& file : fs::directory_iterator(game.DataFolder() / "documents/data")) {
        if (file.extension() == ".d") fs::resize_file(file, fs::file_size(file) / 2);
    }

    game.Launch();
    game.ReachLobby();
    OpenTourStage(game, 1);
}

}  // namespace
}  // namespace Testing

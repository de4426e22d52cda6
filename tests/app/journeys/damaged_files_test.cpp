/*
 * Damages, removes or blocks the files that the game keeps between starts, and checks what the
 * player is told and what survives. Most tests sign a guest in, quit, change the files and launch
 * again in the same process, so the stores have to be reloaded in between. The saved game is the
 * server's file, and its fixtures ruin it before the journey's server is built. Notices are
 * compared as one text with their title, message and button, and many tests also take the matching
 * line from the log.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "account/profile/account.h"
#include "app/local_game_server.h"
#include "content/game/game.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/services/credentials.h"
#include "server/protocol/crypto.h"
#include "support/app/journey.h"
#include "support/app/tour_steps.h"
#include "support/server/unwritable.h"
#include "views/overlays/toast.h"
#include "views/popups/notice_popup.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Program::Model::Service::Content::Account;
using Program::Model::Service::Content::Game;
using Program::View::Toast;

/// What the notice on the screen says: its title, its message and its button.
std::string NoticeText(GameDriver& game) {
    // The popup has to be open before it is asked for, since the text comes from whichever popup
    // has the focus.
    game.WaitForPopup("SystemPopup1Btn");
    const auto popup = Program::View::Pop::Popup::Focused().As<Program::View::Pop::NoticePopup>();
    // The bars keep the three parts apart, so one pattern can check them all; there they are
    // escaped, as a bare bar means a choice.
    return popup->TitleString() + " | " + popup->GetMessageString(0) + " | " + game.TextOf("SystemPopup1Btn/BtnOk");
}

// Each test brings its game to the state that it needs, as some begin with a new player and others
// with a returning one.
class DamagedFiles : public Journey {
protected:
    /// While the game is not running: the next Launch reads these files as they now are.
    static void Change(std::initializer_list<const char*> names, const char* bytes) {
        // Null bytes delete the file; other bytes replace all of its content.
        for (const char* name : names) {
            const fs::path file = Engine::Folders::State() + "/" + name;
            if (bytes)
                std::ofstream(file) << bytes;
            else
                fs::remove(file);
        }
        // The process lives on between two launches, so without this both stores would go on with
        // what they read before the change.
        Engine::Preferences::Reload();
        Engine::Credentials::Reload();
    }
};

TEST_F(DamagedFiles, AGuestKeepsTheAccountWithoutThePreferencesAndIsToldTheyWereReset) {
    game.StartAsReturningPlayer();
    // Noted before the damage, to tell the same account from a new one that merely reaches the
    // lobby.
    const std::string userId = Account::UserId();
    game.Quit();

    // Neither JSON nor the shape of the file.
    for (const char* damage : {"garbage", "[]"}) {
        // The good copy is damaged too, or the game would quietly restore the settings from it.
        // The sign-in is kept in another file and is left alone.
        Change({"preferences.json", "preferences.json.good"}, damage);
        game.Launch();
        EXPECT_THAT(NoticeText(game), testing::MatchesRegex("Your settings were reset \\| The file that keeps your "
                                                            "settings could not be read.+ \\| OK"))
            << damage;
        game.Shoot("damaged_settings");
        game.Tap("SystemPopup1Btn/BtnOk");
        game.ReachLobby();
        EXPECT_EQ(Account::UserId(), userId);
        EXPECT_EQ(game.Log().Take("starting afresh"), 1);
        // The next round changes the files again, which is only done while the game is not
        // running.
        game.Quit();
    }

    // Once saved afresh they are read without a word.
    game.Launch();
    // Getting to the lobby with no notice to tap away is the check.
    game.ReachLobby();
}

TEST_F(DamagedFiles, MissingSettingsAreNamedToAPlayerWhoPlayedHereAndNeverToANewOne) {
    game.Launch();
    // A new player's first start.
    game.WaitForPopup("LoginPopup");
    // The login came up without a notice, although a new player has no settings file either.
    game.Quit();

    game.StartAsReturningPlayer();
    const std::string userId = Account::UserId();
    game.Quit();
    // Both files go, so that no good copy can stand in for the settings.
    Change({"preferences.json", "preferences.json.good"}, nullptr);
    game.Launch();
    EXPECT_THAT(NoticeText(game),
                testing::MatchesRegex("Your settings were reset \\| The file that keeps your settings "
                                      "is missing, so they are back as they were.+ \\| OK"));
    game.Shoot("missing_settings");
    game.Tap("SystemPopup1Btn/BtnOk");
    game.SignInAsReturningPlayer();
    // Only the settings were lost: the sign-in leads to the same account.
    EXPECT_EQ(Account::UserId(), userId);
}

TEST_F(DamagedFiles, DeletedFilesComeBackFromTheirGoodCopiesWithTheAccountAndTheSettings) {
    game.StartAsReturningPlayer();
    const std::string userId = Account::UserId();
    // Differs from the untouched value of 0, so finding 3 later proves that the settings were
    // restored and not reset.
    Game::SetTouchSyncOption(3);
    game.Quit();

    // Only the files themselves are deleted, and their `.good` copies stay.
    Change({"credentials.json", "preferences.json"}, nullptr);
    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(Account::UserId(), userId);
    EXPECT_EQ(Game::TouchSyncOption(), 3);
    // The copy was not just read: the sign-in is back under its own name as well.
    EXPECT_TRUE(fs::exists(Engine::Folders::State() + "/credentials.json"));
    // One line for each of the two deleted files.
    EXPECT_EQ(game.Log().Take("is missing; using the last good copy"), 2);
}

TEST_F(DamagedFiles, ASignInThatCannotBeReadIsExplainedOnTheTitleAndKeptAside) {
    game.StartAsReturningPlayer();
    game.Quit();

    // JSON that breaks off inside a string, as after a write that was cut short. The copy gets the
    // same bytes, so neither can be read.
    Change({"credentials.json", "credentials.json.good"}, "{\"texts\": {\"sns.chan");
    game.Launch();
    // The game's own server offers the account back first; the player declines.
    game.WaitForPopup("SystemPopup2Btn");
    game.Tap("SystemPopup2Btn/BtnCancel");
    EXPECT_EQ(game.Log().Take("TITLE:SIGN_IN_MISSING:"), 1);
    game.WaitForPopup("LoginPopup");
    // The notice is waited for separately, as the popup can be open before it shows.
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your saved sign-in could not be read");
    game.Shoot("damaged_sign_in");
    // Both unreadable files are set aside under a new name, so nothing that might still be of use
    // is overwritten.
    for (const char* aside : {"/credentials.json.damaged", "/credentials.json.good.damaged"})
        EXPECT_TRUE(fs::exists(Engine::Folders::State() + aside)) << aside;
    // Two files were damaged, but the log tells of it once.
    EXPECT_EQ(game.Log().Take("cannot be read"), 1);

    // A new guest's credential is stored beside what was set aside.
    game.Tap("LoginPopup/BtnGuest");
    game.ChooseNickname("Robert");
    game.Tap("TermsPopup2Btn/BtnOk");
    game.ReachLobby();
    // The new credential ends the damaged state, while the file that was set aside remains.
    EXPECT_FALSE(Engine::Credentials::IsDamaged());
    EXPECT_TRUE(fs::exists(Engine::Folders::State() + "/credentials.json.damaged"));
}

TEST_F(DamagedFiles, ANewGuestWhoseSignInCannotBeSavedIsToldAndItIsSavedOnceThereIsRoom) {
    game.Launch();
    game.WaitForPopup("LoginPopup");

    // A full disk, until the failed write takes its staged file with it.
    fs::create_symlink("/dev/full", Engine::Folders::State() + "/credentials.json.new");
    // The sign-up itself goes through, and only the storing of the sign-in fails.
    game.Tap("LoginPopup/BtnGuest");
    game.WaitUntil(&Toast::IsActive);
    EXPECT_EQ(Toast::Title(), "Sign-in not saved");
    EXPECT_EQ(Toast::Message(),
              "The disk is full. Your account works now, but if the game closes before its sign-in is "
              "saved, the account cannot be reached again. The game keeps trying.");
    game.Shoot("damaged_sign_in_unsaved");
    // A single failed write is logged up to this point.
    EXPECT_EQ(game.Log().Take("cannot write"), 1);

    // The title is checked as well, because the first notice may still be on screen. The 20
    // seconds leave room for the game's next attempt to save.
    game.WaitUntil([] { return Toast::IsActive() && Toast::Title() == "Sign-in saved"; }, 20s);
    EXPECT_EQ(game.Log().Take("The saved sign-in is written again"), 1);
    game.ChooseNickname("Robert");
    game.Tap("TermsPopup2Btn/BtnOk");
    game.ReachLobby();
    const std::string userId = Account::UserId();
    game.Quit();

    // Drops what is held in memory, so that the launch signs in from the file that was written
    // late.
    Engine::Credentials::Reload();
    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(Account::UserId(), userId);
}

TEST_F(DamagedFiles, AKeyringThatCannotBeOpenedIsNamedOnTheTitle) {
    game.StartAsReturningPlayer();
    game.Quit();

    // This machine has no keyring that a test could reach.
    Change({"credentials.keyring"}, "item");
    game.Launch();
    game.WaitForPopup("LoginPopup");
    game.WaitUntil([&] { return game.IsShown("LoginPopup/Notice"); });
    // The title differs from that of a damaged file, as the sign-in is not broken here but out of
    // reach.
    EXPECT_EQ(game.TextOf("LoginPopup/Notice/Title"), "Your keyring could not be opened");
    game.Shoot("keyring_closed");
    EXPECT_EQ(game.Log().Take("keyring"), 1);
}

TEST_F(DamagedFiles, SheetsAreFetchedAgainInTheSameStart) {
    game.StartAsReturningPlayer();
    game.Quit();

    // Looks only at the files directly in this folder.
    for (const fs::path& file : fs::directory_iterator(game.DataFolder() / "documents/data")) {
        // Half of the bytes remain, so a file of 1000 bytes keeps 500: it is still there, but its
        // content is cut off.
        if (file.extension() == ".d") fs::resize_file(file, fs::file_size(file) / 2);
    }

    game.Launch();
    game.ReachLobby();
    // The stage needs the sheets, so opening it shows that they were replaced without another
    // launch.
    OpenTourStage(game, 1);
}

/// Where the server keeps its database, made before the server.
struct SavedGameFolder {
    // As the first base of the fixture this is built before the journey and destroyed after it, so
    // the folder outlasts the server that works in it.
    ~SavedGameFolder() { fs::remove_all(folder_); }

    // The random part of the name keeps test runs from sharing a folder.
    const fs::path folder_ = fs::temp_directory_path() / ("velmarto-saved-game-" + Server::MakeSecret());
    TestServer::Guest guest_;
};

/// A returning guest, whose saved game on the disk has been damaged since the last start.
class DamagedSavedGame : protected SavedGameFolder, public Journey {
protected:
    /// With `keepCopy` false there is no good copy either.
    DamagedSavedGame(const std::function<void(const fs::path&)>& damage, bool keepCopy)
        : Journey(Damaged(folder_, guest_, damage, keepCopy)) {}

    // Runs while the fixture is being constructed, to give the journey the options for its server.
    // It may use the folder and the guest because their base already exists, and it is static
    // because the rest of the object does not.
    static Server::Options Damaged(const fs::path& folder, TestServer::Guest& guest,
                                   const std::function<void(const fs::path&)>& damage, bool keepCopy) {
        Server::Options options = TestServer::DefaultOptions();
        options.databaseFile = folder / "server.sqlite";
        // This server lives only for this one statement, so the database is closed before it is
        // damaged below.
        guest = TestServer(options).CreateGuest();  // Its end copies the guest.

        // The newest copy, and the generations before it.
        for (const auto& file : fs::directory_iterator(folder)) {
            // The name's beginning covers every generation of the copy, while the database itself
            // is left for `damage`.
            if (!keepCopy && file.path().filename().string().starts_with("server.sqlite.good")) fs::remove(file.path());
        }
        // Comes after the copies were made, so those that are kept still hold the guest.
        damage(options.databaseFile);
        options.savedGameExpected = true;  // As the game asks while it keeps the guest's sign-in.
        return options;
    }
};

// A few bytes that are no database replace the whole file, and the good copy stays.
class OverwrittenSavedGame : public DamagedSavedGame {
protected:
    OverwrittenSavedGame()
        : DamagedSavedGame([](const fs::path& file) { std::ofstream(file) << "velmarto"; }, /*keepCopy=*/true) {}
};

TEST_F(OverwrittenSavedGame, IsRestoredFromItsCopyAndThePlayerIsTold) {
    // The guest was made on the earlier server, so the game has to be given the sign-in before it
    // starts.
    game.RememberGuest(guest_);
    game.Launch();
    // The time of the copy and the path of the old file differ from run to run, so the pattern
    // leaves them open.
    EXPECT_THAT(NoticeText(game),
                testing::MatchesRegex("Your saved game was damaged \\| It has been put back as it was "
                                      "on .+ at .+\\. Anything you did after that is lost\\..*"
                                      "The old file is kept as .+server\\.sqlite\\.damaged-.+ \\| OK"));
    game.Shoot("journey_saved_game_restored");

    game.Tap("SystemPopup1Btn/BtnOk");
    game.SignInAsReturningPlayer();
    // The same account comes from the copy, since the overwritten file held nothing of it.
    EXPECT_EQ(Account::UserId(), guest_.userId);
    EXPECT_TRUE(game.Log().Take("APP:SAVED_GAME_RECOVERED:"));
}

// The file still exists but has no bytes, and with the copies gone there is nothing to restore it
// from.
class EmptySavedGame : public DamagedSavedGame {
protected:
    EmptySavedGame() : DamagedSavedGame([](const fs::path& file) { fs::resize_file(file, 0); }, /*keepCopy=*/false) {}
};

TEST_F(EmptySavedGame, WithoutACopyStartsAfreshAndThePlayerIsTold) {
    // The remembered sign-in is what makes an empty saved game a loss to report and not a first
    // start.
    game.RememberGuest(guest_);
    game.Launch();
    EXPECT_THAT(NoticeText(game),
                testing::MatchesRegex("Your saved game was empty \\| There was no good copy of it, so "
                                      "the game starts afresh.+ \\| OK"));

    game.Tap("SystemPopup1Btn/BtnOk");
    // The fresh database does not know the remembered account, so the player has to sign in anew.
    game.WaitForPopup("LoginPopup");
    EXPECT_TRUE(game.Log().Take("APP:SAVED_GAME_RECOVERED:"));
}

TEST_F(DamagedFiles, AFullDiskAtTheStartIsShownAndEndsTheGame) {
    game.Launch();
    // The disk is not really full and the journey's own server runs, so the notice that such a
    // failure gives is added by hand.
    Program::Presents::StartNotices::Add(
        Program::FailureNotice(Server::StorageFailure("no room", Server::StorageFailure::Cause::DiskFull)));
    EXPECT_THAT(NoticeText(game), testing::MatchesRegex("The disk is full \\| Velmarto cannot open your saved game "
                                                        "because the disk is full.+ \\| QUIT"));
    game.Shoot("journey_disk_full");

    game.Tap("SystemPopup1Btn/BtnOk");
    // The button ends the game instead of leading on, and the wait fails if no quit is requested.
    game.WaitUntil(&Engine::World::IsQuitRequested);
}

TEST_F(DamagedFiles, ASavedGameThatCannotBeWrittenIsShownAtTheStartAndEndsTheGame) {
    Server::Options options = TestServer::DefaultOptions();
    options.databaseFile = game.DataFolder() / "saved/server.sqlite";
    // This server makes the database and its guest, and is gone before the file is made
    // unwritable.
    const TestServer::Guest guest = TestServer(options).CreateGuest();
    // With the sign-in named and a saved game expected, the options match those of a game whose
    // player has been here before.
    options.keptSignIns = {{0, guest.userId}};
    options.savedGameExpected = true;

    // Declared before the local server, so the file stays unwritable for as long as that exists.
    const Unwritable unwritable(options.databaseFile);
    const Program::LocalGameServer local(options);
    // An assertion, because the only notice is taken from the list further down.
    ASSERT_EQ(local.notices.size(), 1);
    // No server is started on a file that it cannot write to; the failure arrives as a notice and
    // a line in the log, not as an exception.
    EXPECT_FALSE(local.server);
    EXPECT_EQ(game.Log().Take("APP:LOCAL_SERVER_FAILED:"), 1);

    game.Launch();
    // The game itself runs on the journey's server, so the notice of the one that failed is handed
    // over to it.
    Program::Presents::StartNotices::Add(local.notices.front());
    // The message has to say that the saved game is unchanged, what to do, and which file is
    // meant; the reason after the path is left open.
    EXPECT_THAT(NoticeText(game),
                testing::MatchesRegex("Your saved game cannot be written \\| Velmarto cannot write to your saved game, "
                                      "so nothing you play could be kept\\. Nothing in it has been changed\\..*"
                                      "Make it and its folder writable, then start the game again\\..*"
                                      "saved/server\\.sqlite: .+ \\| QUIT"));
    game.Shoot("journey_saved_game_read_only");

    game.Tap("SystemPopup1Btn/BtnOk");
    // As with the full disk, the only way on from this notice is out of the game.
    game.WaitUntil(&Engine::World::IsQuitRequested);
}

}  // namespace
}  // namespace Testing

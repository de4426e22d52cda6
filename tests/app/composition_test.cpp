/*
 * Checks how the game is put together with its servers and its storage. The first test runs the
 * composed game against a test server and restarts it softly; the others look at the options and
 * the staged files of the local server. Each has its own Driver, made before the app is asked for
 * anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/local_game_server.h"
#include "app/wiring/wiring.h"
#include "core/app/app.h"
#include "core/app/restart.h"
#include "core/versions/versions.h"
#include "foundation/models/model.h"
#include "net/records/music_data.h"
#include "net/sign_in/channel_temp.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/whole_file.h"
#include "support/native/manual_mixer.h"
#include "support/platform/driver.h"
#include "support/server/test_server.h"

using namespace Program;
using Model::Service::App;

namespace {

TEST(Composition, TheGameKeepsItsServerAndItsBuiltInMusicThroughASoftRestart) {
    Testing::TestServer server;
    Testing::ManualMixer mixer;
    Testing::Driver game;

    ComposeGame({.serverAddress = server.Address()});
    // The app has to be open first, so that the reset restarts a finished start and not one under
    // way.
    game.WaitUntil(&App::IsOpened);

    App::Reset();
    game.WaitUntil([] { return !Restart::IsRestarting(); });

    using MusicModel = MVC::Model<int64_t, Model::Domain::Asset::MusicData>;
    EXPECT_EQ(Core::Versions::ManifestBaseUrl(), server.Address());
    // Piece 101 belongs to the built-in music, so finding it shows that the restart left that
    // music in the map.
    EXPECT_TRUE(MusicModel::Map().ContainsKey(101));
}

TEST(Composition, TheLocalServerExpectsASavedGameAndItsAccountWhileTheGameKeepsASignIn) {
    const Testing::Driver game;
    EXPECT_EQ(LocalServerOptions().databaseFile, Engine::Folders::State() + "/server.sqlite");
    // Without a sign-in there is no account to miss, so a database that is not there is no loss to
    // report.
    EXPECT_FALSE(LocalServerOptions().savedGameExpected);
    EXPECT_THAT(LocalServerOptions().keptSignIns, testing::IsEmpty());

    // The server is told whose account to look for, and never the password.
    SNS::Channel_Temp::SignUp("guest", {"secret"});
    EXPECT_TRUE(LocalServerOptions().savedGameExpected);
    EXPECT_THAT(LocalServerOptions().keptSignIns, testing::ElementsAre(Server::KeptSignIn{0, "guest"}));
}

TEST(Composition, TheSweepOfLeftoversLeavesTheLocalServerTheCopyThatItStaged) {
    // The server takes a whole one up at its start: it may hold a sign-up that no other copy holds.
    const Testing::Driver game;
    const std::string staged = Engine::Folders::State() + "/server.sqlite.good.new";
    const std::string preferences = Engine::Folders::State() + "/preferences.json.new";
    Engine::ReplaceWholeFile(staged, "a copy");
    Engine::ReplaceWholeFile(preferences, "cut short");

    // Both names end in `.new`, so only the list passed here tells the sweep which of the two to
    // spare.
    Engine::Folders::SweepLeftovers(LocalServerStagedFiles());
    EXPECT_TRUE(std::filesystem::exists(staged));
    EXPECT_FALSE(std::filesystem::exists(preferences));
}

}  // namespace

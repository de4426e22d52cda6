#include <filesystem>
#include <fstream>

#include "account/profile/account.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "support/app/journey.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Program::Model::Service::Content::Account;

using DamagedFiles = Journey;

TEST_F(DamagedFiles, AGuestKeepsTheAccountWithoutThePreferences) {
    game.StartAsReturningPlayer();
    const std::string userId = Account::UserId();
    game.Quit();

    for (const char* name : {"/preferences.json", "/preferences.json.good"})
        std::ofstream(Engine::Folders::State() + name) << "garbage";
    Engine::Preferences::Reload();

    game.Launch();
    game.ReachLobby();
    EXPECT_EQ(Account::UserId(), userId);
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

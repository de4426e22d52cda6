#include <filesystem>

#include <gtest/gtest.h>

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/services/credentials.h"
#include "support/platform/driver.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

class Storage : public testing::Test {
protected:
    Testing::Driver game;
    const std::string preferencesFile = Folders::State() + "/preferences.json";
};

TEST_F(Storage, PreferencesKeepTheirKindsAndOutliveTheDocuments) {
    Preferences::SetInt("count", -7);
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("name", "Für \"Elise\"\n");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);

    fs::remove_all(Folders::Documents());
    fs::remove_all(Folders::Temporary());
    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Für \"Elise\"\n");
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_FALSE(Preferences::Has("unsaved"));
}

TEST_F(Storage, DamagedPreferencesGiveWayToTheLastGoodCopy) {
    Preferences::SetString("guest", "way back");
    Preferences::Save();

    for (const char* damage : {"", "{\"integers\": {", "[1]"}) {
        ReplaceWholeFile(preferencesFile, damage);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("guest"), "way back");
        EXPECT_EQ(ReadWholeFile(preferencesFile + ".damaged"), damage);
        EXPECT_EQ(game.Log().Take("damaged"), 1);
    }
}

TEST_F(Storage, ASaveThatFailsLeavesTheOldPreferencesWhole) {
    Preferences::SetInt("level", 1);
    Preferences::Save();

    fs::create_symlink("/dev/full", preferencesFile + ".new");
    Preferences::SetInt("level", 2);
    EXPECT_FALSE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

TEST_F(Storage, WithoutAKeyringCredentialsGoToAFileOfTheirOwnerAlone) {
    Credentials::SetString("token", "secret");
    ASSERT_TRUE(Credentials::Commit());
    Credentials::Reload();

    EXPECT_EQ(Credentials::GetString("token"), "secret");
    EXPECT_EQ(fs::status(Folders::State() + "/credentials.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AFolderThatChoseTheKeyringNeverFallsBackToAFile) {
    ReplaceWholeFile(Folders::State() + "/credentials.keyring", "item");
    Credentials::SetString("token", "secret");

    EXPECT_FALSE(Credentials::Commit());
    EXPECT_FALSE(fs::exists(Folders::State() + "/credentials.json"));
    EXPECT_EQ(game.Log().Take("keyring"), 1);
}

}  // namespace

/*
 * Tests how storage builds addresses and local paths, clears out old files and chooses between
 * downloaded and built-in sheets, and how versions compare. The storage tests work on real files
 * below the document folder that the test driver provides. Their fixture opens the storage and
 * empties the static list of files to remove, so that nothing registered earlier is counted. The
 * version test needs none of this and runs without the fixture.
 */
#include "foundation/io/storage.h"

#include <gmock/gmock.h>

#include "core/app/built_in_sheets.h"
#include "core/storage/app_storage.h"
#include "core/storage/old_file_remover.h"
#include "core/versions/versions.h"
#include "support/platform/driver.h"

using namespace Engine;
using namespace Program::Core;
using namespace Program::Model::Service::Implement;
using Ext::IO::Storage::WriteAllText;
using testing::ElementsAre;

namespace {

class AppStorageTest : public testing::Test {
protected:
    AppStorageTest() {
        AppStorage::Open();
        Util::OldFileRemover::Clear();
    }
    ~AppStorageTest() override { AppStorage::Close(); }

    Testing::Driver game;
    // Set after the driver above and before the constructor body, so the folder is asked for
    // before AppStorage::Open runs.
    const std::string documents = AppStorage::FolderDocument().ToString();
};

TEST_F(AppStorageTest, AddressesAreRecognisedAndJoined) {
    for (const char* url : {"https://a", "hTtP://ab", "HTTPS://a"}) EXPECT_TRUE(AppStorage::HasSceme(url)) << url;
    for (const char* url : {"", "https://", "http://a", "httpx://ab", "file:///a/b"}) {
        EXPECT_FALSE(AppStorage::HasSceme(url)) << url;
    }

    for (const char* base : {"a", "a/"}) {
        for (const char* sub : {"b", "/b"}) EXPECT_EQ(AppStorage::BindURL(base, sub), "a/b");
    }
    EXPECT_EQ(AppStorage::BindURL("", "b"), "");
}

TEST_F(AppStorageTest, AContentAddressFindsItsFileAndVersion) {
    AppStorage::SetBaseURL("http://cdn/");

    // The slashes at the join become one, the local name takes the extension from the address, and
    // the query serves as the version.
    const CdnFile kept = AppStorage::ToAudioPath("/res/1.a?d=3", "dir/", "101", true);
    EXPECT_EQ(kept.uri, "http://cdn/res/1.a?d=3");
    EXPECT_EQ(kept.filename, "dir/101.a");
    EXPECT_EQ(kept.version, "d=3");
    EXPECT_TRUE(kept.noBuiltIn);

    // A full address is not joined to the base. Without a name there is no local file, so the
    // version and the flag passed as true are dropped too.
    const CdnFile unnamed = AppStorage::ToImagePath("https://other/x?d=3", "dir/", "", true);
    EXPECT_EQ(unnamed.uri, "https://other/x?d=3");
    EXPECT_FALSE(unnamed.filename || unnamed.version || unnamed.noBuiltIn);

    EXPECT_THAT(AppStorage::ToBinaryPath("", "dir/", "1").uri, testing::EndsWith(".invalid/unknwon/data.d"));
}

TEST_F(AppStorageTest, OnlyTheOlderFolderOfAKindIsRemoved) {
    // Registers the folder of the same kind without "res/" for removal. The two calls below
    // register nothing, as the count of 0 after one removal shows.
    EXPECT_EQ(AppStorage::SetDirname("res/piano/", false), documents + "res/piano/");
    AppStorage::SetDirname("data/", false);
    AppStorage::SetDirname("res/", false);

    EXPECT_TRUE(Util::OldFileRemover::Unregist(documents + "piano/"));
    EXPECT_EQ(Util::OldFileRemover::GetCount(), 0);
}

TEST_F(AppStorageTest, OldFilesGoAFewPerFrame) {
    for (int i = 0; i < 25; ++i) {
        WriteAllText(documents + ToText(i), "old");
        Util::OldFileRemover::Regist(documents + ToText(i));
    }

    std::vector<float> progress;
    std::vector<Util::IOResult> results;
    // Ten files go per step, so 25 files report 10/25, 20/25 and 25/25.
    Routine removal = Util::OldFileRemover::DeleteAllAsync(
        10, 1, [&](float value) { progress.push_back(value); }, [&](const auto& all) { results = all; });
    while (removal.Step()) {
    }

    EXPECT_THAT(progress, ElementsAre(0.4f, 0.8f, 1.0f));
    EXPECT_TRUE(std::filesystem::is_empty(documents));
    EXPECT_EQ(
        results.at(0).ToString(),
        R"({"path": ")" + documents + R"(0", "type": "File", "method": "Delete","status": true, "except": null})");
    // The file is already gone, so there is nothing to delete.
    EXPECT_FALSE(AppStorage::Delete(documents + "0"));
}

TEST_F(AppStorageTest, ADownloadedSheetComesBeforeTheBuiltInOneAndABrokenOneIsEmpty) {
    const auto countRecords = [] {
        // Stays 99 if the callback is never called, which no expected count could be mistaken for.
        size_t count = 99;
        LoadBuiltInAssetsCustom<Json>(MUSIC_SHEET, "", [&](auto, const auto& records) { count = records.size(); });
        return count;
    };
    EXPECT_EQ(countRecords(), 2u);

    WriteAllText(documents + "data/usc.d", "[{}, {}, {}]");
    EXPECT_EQ(countRecords(), 3u);

    // The broken file still takes precedence: the result is no records and one log line, not the
    // two built-in records.
    WriteAllText(documents + "data/usc.d", "[{");
    EXPECT_EQ(countRecords(), 0u);
    EXPECT_EQ(game.Log().Lines().size(), 1u);
}

TEST(Versions, AreComparedByTheirFirstThreeNumbers) {
    EXPECT_EQ(Versions::CompareVersion("1.2", "1.2.0"), 0);
    // The result is -1 when the first version is the newer one. Parts compare as numbers, so 10 is
    // above 9.
    EXPECT_EQ(Versions::CompareVersion("1.10.0", "1.9.0"), -1);
    EXPECT_EQ(Versions::CompareVersion("1.9.9", "2"), 1);
    // The fourth part is not even parsed, whereas a letter among the first three throws.
    EXPECT_EQ(Versions::CompareVersion("1.2.3.4", "1.2.3.x"), 0);
    EXPECT_ANY_THROW(Versions::CompareVersion("1.x", "1.0"));
}

}  // namespace

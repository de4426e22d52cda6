/*
 * Damages, deletes and half-writes the files of preferences and credentials and checks what the
 * next load makes of them. A store has a main file, a last good copy beside it named ".good", and
 * a staged ".new" that is renamed into place. Reload plays the part of a new start: it drops what
 * is in memory and reads the disk again. Sweeping leftovers comes before it where a write was cut
 * off, since the sweep decides whether a staged file is adopted. Log lines are counted as well, as
 * a recovery must be told.
 */
#include <filesystem>
#include <optional>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/services/credentials.h"
#include "support/platform/driver.h"
#include "support/platform/web_stub.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// Writes the file, or deletes it for nothing.
void Put(const std::string& path, const std::optional<std::string>& bytes) {
    // Nothing stands for a file that is not there; removing one already absent is no error, so a
    // case may start from either state.
    if (bytes)
        ReplaceWholeFile(path, *bytes);
    else
        fs::remove(path);
}

class Storage : public testing::Test {
protected:
    Testing::Driver game;
    // Declared after the driver, which has to set up the data folder before State is asked for.
    const std::string preferencesFile = Folders::State() + "/preferences.json";

    /// Saves level 1, then changes it to 2 and saves that onto a full disk.
    void FailASaveOfLevel2OverLevel1() {
        Preferences::SetInt("level", 1);
        Preferences::Save();

        // Saves are staged under this name, and every write to /dev/full fails for lack of space.
        // The save thus breaks off before the rename and the old file is not touched.
        fs::create_symlink("/dev/full", preferencesFile + ".new");
        Preferences::SetInt("level", 2);
        EXPECT_FALSE(Preferences::Save());
    }
};

TEST_F(Storage, PreferencesKeepTheirKindsAndOutliveTheDocuments) {
    Preferences::SetInt("count", -7);
    // A whole number stored as a float must stay one: GetInt below finds no integer of that name
    // and gives its default of 5.
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetString("name", "Für \"Elise\"\n");
    ASSERT_TRUE(Preferences::Save());
    // Neither a save nor the end of a frame follows before the Reload, so this change is lost.
    Preferences::SetInt("unsaved", 1);

    // Preferences live in the state folder, so losing the other two must cost nothing.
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

TEST_F(Storage, AMissingOrDamagedFileGivesWayToTheLastGoodCopy) {
    Preferences::SetString("guest", "way back");
    Preferences::Save();

    // Nothing for a file deleted; each damage is set aside under a name of its own.
    const std::optional<std::string> damages[] = {std::nullopt, "", "{\"integers\": {", "[1]"};
    // The damages are a deleted file, an empty one, one cut short and valid JSON of the wrong
    // shape.
    for (const auto& damage : damages) {
        Put(preferencesFile, damage);
        Preferences::Reload();
        EXPECT_EQ(Preferences::GetString("guest"), "way back");
        // The reload also writes the main file again from the copy, which gives the next round a
        // whole file to damage.
        EXPECT_EQ(ReadWholeFile(preferencesFile), ReadWholeFile(preferencesFile + ".good"));
        EXPECT_EQ(game.Log().Take("using the last good copy"), 1);
    }
    // The deleted file left nothing to set aside, so the first name belongs to the empty one and
    // the numbers start at 2 with the next.
    EXPECT_EQ(ReadWholeFile(preferencesFile + ".damaged"), "");
    EXPECT_EQ(ReadWholeFile(preferencesFile + ".damaged-2"), "{\"integers\": {");
    EXPECT_EQ(ReadWholeFile(preferencesFile + ".damaged-3"), "[1]");
}

TEST_F(Storage, PreferencesWithNoWholeCopyStartAfreshAndSaySo) {
    struct Case {
        std::optional<std::string> main, good;
    };
    // Parsing as JSON is not enough: an array, an empty object and one with "texts" alone all
    // count as damaged. The last case pairs an empty file with no copy at all, since {} is an
    // empty optional here and not an empty text.
    const Case damages[] = {
        {"garbage", "garbage"}, {"[]", "[]"}, {"{}", R"({"texts": {}})"}, {std::nullopt, "{"}, {"", {}}};
    for (const Case& damage : damages) {
        Preferences::SetString("guest", "way back");
        // Makes both files whole again after the damage of the round before.
        ASSERT_TRUE(Preferences::Save());
        Put(preferencesFile, damage.main);
        Put(preferencesFile + ".good", damage.good);

        Preferences::Reload();
        EXPECT_TRUE(Preferences::WereReset()) << damage.main.value_or("(none)");
        EXPECT_FALSE(Preferences::Has("guest"));
        EXPECT_EQ(game.Log().Take("starting afresh"), 1);
    }

    // A first start, and a whole file, are no reset.
    fs::remove_all(Folders::State());
    fs::create_directories(Folders::State());
    // With neither file nor copy this is a first start. A missing file beside a broken copy, as in
    // the cases above, is a reset, because the copy shows that there once were preferences.
    Preferences::Reload();
    EXPECT_FALSE(Preferences::WereReset());
    Preferences::SetInt("level", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::WereReset());
}

/// What the file on the disk holds for the key, once the writes under way have finished.
std::optional<int> OnDisk(const std::string& file, std::string_view key) {
    // A missing file, one that does not parse and one without the key all give nothing.
    const auto text = ReadWholeFile(file);
    const auto values = text ? KeyValues::Parse(*text) : std::nullopt;
    return values && values->Has(key) ? std::optional(values->Get(key, 0)) : std::nullopt;
}

TEST_F(Storage, AChangeReachesTheDiskAtTheEndOfItsFrameWithoutASave) {
    Preferences::SetInt("level", 1);
    Preferences::SetInt("level", 2);
    // Changes made within a frame are gathered, so two of them in a row have not touched the disk
    // yet.
    EXPECT_EQ(OnDisk(preferencesFile, "level"), std::nullopt) << "written in the middle of a frame";

    game.Step();
    // The write need not be done when the step returns, so the file is looked at until it holds
    // the last value.
    EXPECT_TRUE(Testing::Eventually([&] { return OnDisk(preferencesFile, "level") == 2; }));

    // What a killed game leaves: the file as the frames wrote it, and its copy.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(OnDisk(preferencesFile + ".good", "level"), 2);
}

TEST_F(Storage, AChangeThatCannotBeWrittenSaysWhyByTheNextFrames) {
    Preferences::SetInt("level", 1);
    ASSERT_TRUE(Preferences::Save());

    fs::create_symlink("/dev/full", preferencesFile + ".new");
    Preferences::SetInt("level", 2);
    game.Step();
    // The error comes from a write that no call waits for, so it may show some time after the
    // step.
    EXPECT_TRUE(Testing::Eventually([] { return Preferences::SaveError() == std::errc::no_space_on_device; }));
    EXPECT_EQ(game.Log().Take("cannot write"), 1);

    // Kept for a later Save, which goes through once there is room.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::SaveError());
    // Reads from the disk again, so the 2 below cannot be the value left in memory.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(Storage, CredentialsWithNoWholeCopyAreKeptAsideAndReportedUntilNewOnesAreStored) {
    const std::string file = Folders::State() + "/credentials.json";
    struct Case {
        std::optional<std::string> main, good;
    };
    // In none of the cases is either file whole: both broken, the file gone and its copy of the
    // wrong shape, or the file empty and the copy gone.
    for (const Case& damage : {Case{"{", "{"}, Case{std::nullopt, "[1]"}, Case{"", std::nullopt}}) {
        Credentials::SetString("token", "secret");
        ASSERT_TRUE(Credentials::Commit());
        Put(file, damage.main);
        Put(file + ".good", damage.good);

        Credentials::Reload();
        // Damaged credentials read as absent, and the flag lets a caller tell that from never
        // having signed in. It stays up until a commit succeeds.
        EXPECT_TRUE(Credentials::IsDamaged());
        EXPECT_FALSE(Credentials::Has("token"));
        EXPECT_EQ(game.Log().Take("cannot be read"), 1);

        Credentials::SetString("token", "a new guest's");
        ASSERT_TRUE(Credentials::Commit());
        EXPECT_FALSE(Credentials::IsDamaged());
        // The commit moves the unreadable bytes aside unchanged. Where a file was missing there is
        // nothing to move, and both sides of the comparison are empty.
        EXPECT_EQ(ReadWholeFile(file + ".damaged"), damage.main);
        EXPECT_EQ(ReadWholeFile(file + ".good.damaged"), damage.good);
        // The next round expects the same plain names, so they must be free again.
        for (const char* aside : {".damaged", ".good.damaged"}) fs::remove(file + aside);
    }
}

TEST_F(Storage, CredentialsThatAreMissingComeBackFromTheLastGoodCopy) {
    const std::string file = Folders::State() + "/credentials.json";
    Credentials::SetString("token", "secret");
    ASSERT_TRUE(Credentials::Commit());
    fs::remove(file);

    Credentials::Reload();
    EXPECT_EQ(Credentials::GetString("token"), "secret");
    // A whole copy is enough: the loss is logged and the main file written again, but it does not
    // count as damage.
    EXPECT_FALSE(Credentials::IsDamaged());
    EXPECT_EQ(ReadWholeFile(file), ReadWholeFile(file + ".good"));
    EXPECT_EQ(game.Log().Take("missing"), 1);
}

TEST_F(Storage, ALastGoodCopyThatIsLostOrDamagedIsMadeAgainFromAWholeFile) {
    // Credentials are stored only at a sign-in: were the copy left broken, a later damage would take the account.
    const std::string file = Folders::State() + "/credentials.json";
    Credentials::SetString("token", "secret");
    ASSERT_TRUE(Credentials::Commit());
    // File and copy hold the same bytes, so this is also what the remade copy must contain.
    const auto whole = ReadWholeFile(file);
    for (const auto& damage : {std::optional<std::string>(), std::optional<std::string>(""),
                               std::optional<std::string>("{\"integers\": {")}) {
        Put(file + ".good", damage);
        Credentials::Reload();
        EXPECT_EQ(ReadWholeFile(file + ".good"), whole);
    }
    EXPECT_EQ(game.Log().Take("made again"), 3);
    // Now the copy is all there is, which shows that the remade one can really be read back.
    fs::remove(file);
    Credentials::Reload();
    EXPECT_EQ(Credentials::GetString("token"), "secret");
    EXPECT_EQ(game.Log().Take("missing"), 1);
}

TEST_F(Storage, ASaveThatFailsLeavesTheOldPreferencesWhole) {
    FailASaveOfLevel2OverLevel1();
    // Throws away the 2 that is still in memory and shows what the disk kept, which is 1.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 1);
}

TEST_F(Storage, AFailedSaveSaysWhyAndKeepsItsChangesForTheNext) {
    FailASaveOfLevel2OverLevel1();
    EXPECT_EQ(Preferences::SaveError(), std::errc::no_space_on_device);
    EXPECT_EQ(game.Log().Take("cannot write"), 1);

    // The failed write took its staged file with it, as freeing space would.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::SaveError());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(Storage, TheSweepRemovesOnlyTheStagedFilesOfWritesThatDidNotFinish) {
    const fs::path state = Folders::State(), documents = Folders::Documents(), temporary = Folders::Temporary();
    fs::create_directories(documents / "data/sheets");
    // The flag says whether the sweep takes the file. In the state folder a name must end in
    // ".new" with its dot, so "renew" stays. In the other two it must end in ".part-" and six
    // characters: "a1B2c3" goes, while "12" and "1234567" stay. A ".new" among the documents stays
    // too.
    const std::pair<fs::path, bool> files[] = {
        {state / "preferences.json.new", true},
        {state / "credentials.json.good.new", true},
        {state / "server.sqlite", false},
        {state / "server.sqlite.good.new", false},  // Its owner sweeps it.
        {state / "renew", false},
        {documents / "data/sheets/music.d.part-a1B2c3", true},
        {temporary / "clip.ogg.part-XyZ789", true},
        {documents / "data/sheets/music.d", false},
        {documents / "data/notes.part-12", false},
        {documents / "data/notes.part-1234567", false},
        {documents / "data/sheets/music.d.new", false},
    };
    for (const auto& [path, swept] : files) ReplaceWholeFile(path, "bytes");
    // A link is not a file of ours, nor what it points to.
    const fs::path outside = game.DataFolder() / "mine.txt";
    ReplaceWholeFile(outside, "the player's");
    fs::create_symlink(outside, state / "mine.new");

    const std::string ownedElsewhere[] = {"server.sqlite.good.new"};
    // Names passed in are left alone although they fit the pattern; without this the database's
    // staged copy would go as well.
    Folders::SweepLeftovers(ownedElsewhere);
    for (const auto& [path, swept] : files) EXPECT_EQ(fs::exists(path), !swept) << path;
    EXPECT_TRUE(fs::is_symlink(state / "mine.new"));
    EXPECT_EQ(ReadWholeFile(outside), "the player's");
    // One line for each file marked true above, and none for the link or the file of another
    // owner.
    EXPECT_EQ(game.Log().Take("did not finish"), 4);
}

TEST_F(Storage, AWholeStagedSaveCutOffAtItsRenameTakesThePlaceOfAnOlderOrMissingFile) {
    // A kill at the rename leaves the staged file whole and synced: a new guest's only way back into the account.
    const std::string file = Folders::State() + "/credentials.json";
    // Gives the bytes a commit of this token would write, so a staged file can be made whole or
    // cut short at will.
    const auto Saved = [](const char* token) {
        KeyValues values;
        values.Set("token", token);
        return values.Serialize();
    };
    struct Case {
        const char* what;
        std::optional<std::string> main;
        std::string staged;
        bool stagedIsOlder, adopted;
    };
    // A staged file is adopted if it is whole and not older than the file in place. Cut to 20
    // characters, or empty, it is dropped and the old file stays.
    const Case cases[] = {
        {"a first commit", std::nullopt, Saved("new"), false, true},
        {"a later commit", Saved("old"), Saved("new"), false, true},
        {"a staged file older than the file", Saved("old"), Saved("new"), true, false},
        {"a staged file cut short", Saved("old"), Saved("new").substr(0, 20), false, false},
        {"a staged file cut short with no file", std::nullopt, "", false, false},
    };
    for (const Case& trial : cases) {
        Put(file, trial.main);
        // The copy matches the main file, so a "new" token can have come from nowhere but the
        // staged file.
        Put(file + ".good", trial.main);
        ReplaceWholeFile(file + ".new.tmp", trial.staged);
        fs::rename(file + ".new.tmp", file + ".new");
        if (trial.main) {
            const auto stagedTime = fs::last_write_time(file + ".new");
            // Sets the main file one second to either side of the staged one, so the order does
            // not hang on how fast the test runs or how finely the disk keeps time.
            fs::last_write_time(file, stagedTime + std::chrono::seconds(trial.stagedIsOlder ? 1 : -1));
        }

        Folders::SweepLeftovers();
        Credentials::Reload();
        EXPECT_FALSE(fs::exists(file + ".new")) << trial.what;
        const std::string expected = trial.adopted ? "new" : trial.main ? "old" : "";
        EXPECT_EQ(Credentials::GetString("token"), expected) << trial.what;
        // Dropping a staged file that is cut short is no damage, even where no main file exists:
        // nothing that was ever committed has been lost.
        EXPECT_FALSE(Credentials::IsDamaged()) << trial.what;
        game.Log().Take("");
    }
}

TEST_F(Storage, AWholeKeyringMarkCutOffAtItsRenameKeepsTheSignInsInTheKeyring) {
    // A first keyring commit stores the item, then the mark that names it: a kill at the mark's rename must not send
    // the next start to a file, where a new guest would be made.
    const std::string mark = Folders::State() + "/credentials.keyring";
    struct Case {
        const char* what;
        std::optional<std::string> main;
        std::string staged;
        bool keyring;
    };
    // Where no mark is in place, the staged one has to hold the folder's whole path to be adopted:
    // its first 5 characters, or nothing, are dropped. In the later commit it equals the mark
    // already there.
    const Case cases[] = {
        {"a first commit", std::nullopt, Folders::State(), true},
        {"a later commit", "item", "item", true},
        {"a mark cut short", std::nullopt, Folders::State().substr(0, 5), false},
        {"an empty mark", std::nullopt, "", false},
    };
    for (const Case& trial : cases) {
        Put(mark, trial.main);
        ReplaceWholeFile(mark + ".new.tmp", trial.staged);
        fs::rename(mark + ".new.tmp", mark + ".new");

        Folders::SweepLeftovers();
        Credentials::Reload();
        EXPECT_FALSE(fs::exists(mark + ".new")) << trial.what;
        // Afterwards the mark is either the staged text in full or not there at all.
        EXPECT_EQ(ReadWholeFile(mark), trial.keyring ? std::optional(trial.staged) : std::nullopt) << trial.what;
        // The tests' keyring cannot be reached; a folder that chose it says so and never falls back to a file.
        EXPECT_EQ(Credentials::IsKeyringUnreachable(), trial.keyring) << trial.what;
        game.Log().Take("");
    }
}

TEST_F(Storage, WithoutAKeyringCredentialsGoToAFileOfTheirOwnerAlone) {
    Credentials::SetString("token", "secret");
    ASSERT_TRUE(Credentials::Commit());
    Credentials::Reload();

    EXPECT_EQ(Credentials::GetString("token"), "secret");
    // Compares the whole set of permissions, so a bit for the group or for others would fail it as
    // surely as a missing one.
    EXPECT_EQ(fs::status(Folders::State() + "/credentials.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AFolderThatChoseTheKeyringNeverFallsBackToAFile) {
    // The mark alone makes this a folder that keeps its sign-ins in the keyring; no credentials
    // need to have been stored before.
    ReplaceWholeFile(Folders::State() + "/credentials.keyring", "item");
    Credentials::SetString("token", "secret");

    // The commit has to report failure: a token put into a file here would be missed by later
    // starts, which go by the mark.
    EXPECT_FALSE(Credentials::Commit());
    EXPECT_TRUE(Credentials::IsKeyringUnreachable());
    EXPECT_FALSE(fs::exists(Folders::State() + "/credentials.json"));
    EXPECT_EQ(game.Log().Take("keyring"), 1);
}

}  // namespace

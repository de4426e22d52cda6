/*
 * Checks what a saved game survives: restarts, a killed process, damaged or missing files, and
 * storage that is full or cannot be written. Restart replaces the server inside the test, while
 * ServerProcess runs the real program and kills it when its scope ends. The usual order is to stop
 * the server, harm the files, start again, and then read Recovery() and log in to see which saved
 * game is in use. A clean stop leaves a good copy, so where a test stops the server decides what
 * can be restored.
 */
#include "persistence.h"

#include <fstream>
#include <map>

#include "server/storage/database.h"
#include "support/server/unwritable.h"

namespace Testing {
namespace {

// Repeats, after two restarts, requests that were already answered, to show that the database
// remembers the answers as well as the balances.
TEST_F(Persistence, ACareerIsFoundAgainAfterARestart) {
    Restart();
    client.SignUp("Fanny");
    client.Ask("Account/agreeTerms");
    PlayStage(EASY, 1);
    client.Ask("League/join");
    EXPECT_EQ(Play("League", RotationPattern(1)).code, 100);
    const Array report = Report(Start("CollectionGame", 1011).result);
    const Value result = client.Ask("CollectionGame/complete", report);
    const Array purchase = Purchase(301, "velmarto.diamonds.60", "order");
    client.Ask("Shop/buyDiamond", purchase);
    const Value gift = client.Ask("Postbox/getStatus", {0})["msg"][0]["objectId"];
    client.Ask("Postbox/getItem", {gift});

    // Twelve hours bring the season to its end, so that it can be closed on a server that did not
    // see the join.
    Restart(12h);
    const Value nextTier = client.Ask("League/seasonOff", {0})["nextTier"];
    const std::string before = client.Progress() + client.LogIn().ToJson();

    // Restart does not move `now`, and the step applies to the new server, so the same twelve
    // hours are given again to arrive at the same time as before.
    Restart(12h);
    // The repeated report returns the experience of the first answer; the repeated purchase and
    // gift are refused. The comparison with `before` then shows that none of the three changed
    // anything.
    EXPECT_EQ(client.Ask("CollectionGame/complete", report)["exp"].Integer(), result["exp"].Integer());
    EXPECT_EQ(client.Send("Shop/buyDiamond", purchase).code, -302);
    EXPECT_EQ(client.Send("Postbox/getItem", {gift}).code, -600);
    EXPECT_EQ(client.Progress() + client.LogIn().ToJson(), before);

    EXPECT_TRUE(lasting->HasCleared(1));
    EXPECT_TRUE(client.LogIn()["termsAgree"].Flag());
    // The 150 diamonds of a new player and the 60 bought.
    EXPECT_EQ(lasting->Diamonds(), 210);
    client.Ask("League/join");
    EXPECT_EQ(client.Ask("League/getGroupStatus")["tier"].Integer(), nextTier.Integer());
}

TEST_F(Persistence, AKilledServerHasKeptWhatItAnsweredAndNoSecret) {
    {
        // Lives in a block of its own because its destructor sends SIGKILL: the server gets no
        // chance to tidy up after its last answer.
        const ServerProcess process(folder);
        client.port = process.port;
        client.SignUp("Fanny");
        client.Ask("Shop/buyGold", {601});
    }

    // Looks through every file, since after a kill recent writes may still be in SQLite's log
    // beside the database.
    for (const auto& file : fs::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find(client.password), bytes.npos);
        EXPECT_EQ(bytes.find(client.token), bytes.npos);
    }

    const ServerProcess process(folder);
    client.port = process.port;
    // The 3000 gold of a new player and the 2000 of the purchase answered just before the kill.
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);
}

TEST_F(Persistence, ADamagedDatabaseIsSetAsideAndTheLastGoodCopyRestored) {
    Restart();
    client.SignUp("Fanny");

    // Each turn starts from the database that the previous one restored, so the same player has to
    // survive all the damages in a row.
    for (const auto& [name, damage] : DAMAGES) {
        lasting.reset();  // A clean stop, which copies.
        damage(database);
        // Read before the restart, which moves the file away, to show that it is set aside byte
        // for byte.
        const std::string damaged = ReadAll(database);

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored) << name;
        EXPECT_FALSE(Recovery().damage.empty()) << name;
        EXPECT_GT(Recovery().copyTime, 0) << name;
        EXPECT_EQ(ReadAll(Recovery().setAside), damaged) << name;
        EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user) << name;
    }
    // One file for each damage: a later one must not replace an earlier one.
    EXPECT_EQ(SetAside().size(), std::size(DAMAGES));
}

TEST_F(Persistence, WhatCameAfterTheLastGoodCopyIsLostWithTheDamagedDatabaseAndItsLog) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();
    {
        // Its copies fail, as on a full disk, and its end makes none.
        fs::create_directories(folder / "server.sqlite.good.new/in the way");
        const ServerProcess process(folder);
        client.port = process.port;
        // Bought after the last good copy was made, so it exists only in the database and its log.
        client.Ask("Shop/buyGold", {601});
    }
    // Without a log left by the kill, the check on its fate below would prove nothing.
    ASSERT_TRUE(fs::exists(folder / "server.sqlite-wal"));

    DAMAGES[1].second(database);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    // The log belongs to the damaged file and has to go with it, not stay beside the restored one.
    EXPECT_TRUE(fs::exists(Recovery().setAside.string() + "-wal"));
    // The purchase is gone: 3000, where the killed server above came back with 5000.
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 3000);
}

TEST_F(Persistence, AnEmptyOrMissingDatabaseIsDamageWhileTheGameExpectsOne) {
    Restart();
    client.SignUp("Fanny");
    Restart();
    lasting.reset();

    // The game holds a sign-in, and so expects its saved game.
    fs::resize_file(database, 0);
    // The flag has to be given, because keptSignIns is empty here and Restart would otherwise
    // expect nothing.
    Restart(0ms, /*expected=*/true);
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_EQ(Recovery().damage, "empty");
    EXPECT_EQ(fs::file_size(Recovery().setAside), 0);
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);

    // A good copy is expected by itself.
    lasting.reset();
    fs::remove(database);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_EQ(Recovery().damage, "missing");
    // There was no file, so there is nothing to set aside.
    EXPECT_TRUE(Recovery().setAside.empty());
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);

    // Without a copy only the game knows.
    lasting.reset();
    RemoveCopies();
    fs::resize_file(database, 0);
    Restart(0ms, /*expected=*/true);
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    EXPECT_EQ(Recovery().damage, "empty");
}

TEST_F(Persistence, WithoutAGoodCopyADamagedDatabaseIsSetAsideAndANewOneStarted) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();
    RemoveCopies();
    DAMAGES[0].second(database);

    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    // The new database does not know the old account, so its sign-in is refused until the player
    // signs up again.
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, client.password, 2, 1}).code, -200);
    client.SignUp("Fanny");

    // Copies that are damaged too are set aside as well.
    lasting.reset();
    DAMAGES[1].second(database);
    // Listed before the restart, which moves these files away.
    const std::vector<fs::path> copies = Copies();
    for (const fs::path& copy : copies) DAMAGES[1].second(copy);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    // The two databases damaged in this test, and each of the damaged copies.
    EXPECT_EQ(SetAside().size(), 2 + copies.size());
    client.SignUp("Fanny");
}

TEST_F(Persistence, ANewPlayerNeedsNoRecovery) {
    // No file; an empty one; a database that a start left before it could make the tables.
    for (const int left : {0, 1, 2}) {
        // Copies from the turn before would count as a sign of a saved game and turn a fresh start
        // into a recovery.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (left == 1) std::ofstream{database};
        if (left == 2) Server::Database{database}.RunScript("PRAGMA user_version = 0");

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::None);
        EXPECT_THAT(SetAside(), IsEmpty());
        client.SignUp("Fanny");
        // Stops the server before the next turn deletes the folder beneath it.
        lasting.reset();
    }
}

TEST_F(Persistence, TheServerAloneRecoversADamagedDatabaseAndSaysSo) {
    const fs::path errors = folder / "errors.txt";
    // The shell opens errors.txt before it starts the server, so the folder must already exist.
    fs::create_directories(folder);
    {
        const ServerProcess process(folder, errors);
        client.port = process.port;
        client.SignUp("Fanny");
    }
    {
        const ServerProcess process(folder, errors);  // A clean start, which copies.
        client.port = process.port;
        EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);
    }

    DAMAGES[1].second(database);
    // The redirection empties errors.txt at each start, so the text read below comes from this
    // process alone.
    const ServerProcess process(folder, errors);
    client.port = process.port;
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);
    EXPECT_THAT(ReadAll(errors), testing::HasSubstr("was damaged (not a database); it is kept as"));
    EXPECT_THAT(ReadAll(errors), testing::HasSubstr("restored, and what was done since is lost"));
}

TEST_F(Persistence, ADatabaseThatCannotBeOpenedSaysWhy) {
    fs::create_directories(folder);
    // A plain file stands where the path needs a folder, so the database cannot be opened. The
    // failure must name the path and not pass for a full disk.
    std::ofstream(folder / "file") << "not a folder";
    try {
        Server::LocalServer({.databaseFile = folder / "file/server.sqlite"});
        ADD_FAILURE() << "it started";
    } catch (const Server::StorageFailure& failure) {
        EXPECT_FALSE(failure.IsDiskFull());
        EXPECT_THAT(failure.what(), testing::HasSubstr("file/server.sqlite"));
    }
}

TEST_F(Persistence, ASavedGameThatCannotBeWrittenIsToldAtTheStartAndLeftAsItIs) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();
    // Maps each file's name to a hash of its bytes, so comparing two results finds added, removed,
    // renamed and changed files alike.
    const auto files = [&] {
        std::map<std::string, std::string> found;
        for (const auto& file : fs::directory_iterator(folder))
            found[file.path().filename()] = Server::HashSecret(ReadAll(file.path()));
        return found;
    };
    const auto before = files();

    // SQLite opens a file that it can only read without a word; a folder that cannot be written keeps it from making
    // its log.
    for (const fs::path& stopped : {database, folder}) {
        {
            // The inner block ends this before the files are compared and before the next turn, so
            // that the folder can be used again.
            const Unwritable unwritable(stopped);
            try {
                Restart(0ms, /*expected=*/true);
                ADD_FAILURE() << "it started on " << stopped;
            } catch (const Server::StorageFailure& failure) {
                EXPECT_TRUE(failure.IsReadOnly()) << failure.what();
                EXPECT_FALSE(failure.IsDiskFull()) << failure.what();
                EXPECT_THAT(failure.what(), testing::StartsWith(stopped.string() + ": ")) << failure.what();
            }
        }
        // A failed start must not copy, set aside or alter anything.
        EXPECT_EQ(files(), before) << stopped;
    }

    // Once writing is possible the same database opens without recovery, so the failures were not
    // taken for damage.
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::None);
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);
}

TEST_F(Persistence, AFullDiskAndADamagedFileAreToldApartFromOtherFailures) {
    Restart();
    client.SignUp("Fanny");
    lasting->FillStorage();

    // The pages that are there still have room, so the disk is felt full only after a few plays.
    Reply refused;
    // Stops at the first -901, whether it comes from the start or the completion; a hundred plays
    // bound the loop if the disk never fills.
    for (int play = 0; play < 100 && refused.code != -901; ++play) {
        const int64_t gold = lasting->Gold();
        const Reply session = Start("CollectionGame", 1011);
        refused = session.code == 100 ? client.Send("CollectionGame/complete", Report(session.result)) : session;
        // Gold is read before the play, so an equal balance shows that a refused write left no
        // part of the reward behind.
        if (refused.code == -901) EXPECT_EQ(lasting->Gold(), gold);
    }
    EXPECT_EQ(refused.code, -901);

    // A page damaged under the running server; at its next start it would be set aside and the copy restored.
    const fs::path file = folder / "server.sqlite";
    // Finds the root page of the users table. The lambda closes its connection before the file is
    // overwritten.
    const int64_t page = [&] {
        Server::Database beside(file);
        beside.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");  // So that the page is read from the file itself.
        return beside.Integer("SELECT rootpage FROM sqlite_master WHERE name = 'users'");
    }();
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1, so page 5 begins at byte 16'384.
    stream.seekp((page - 1) * 4096);
    stream << std::string(4096, '\x5a');
    stream.close();

    // This call runs into the ruined page, and its code has to differ from the full disk's -901.
    EXPECT_EQ(client.Send("Account/getAdCount").code, -902);
}

}  // namespace
}  // namespace Testing

#include <fstream>
#include <map>
#include <thread>

#include "persistence.h"
#include "server/storage/database.h"

namespace Testing {
namespace {

/// The guest's provider, as the protocol numbers it.
constexpr int GUEST = 0;

class GoodCopies : public Persistence {
protected:
    /// The older generations of the good copy, by name.
    std::vector<std::string> Generations() const {
        std::vector<std::string> names;
        for (const fs::path& copy : Copies())
            if (copy != goodCopy) names.push_back(copy.filename());
        return names;
    }

    /// What the copy holds of the client's user, or -1 without that user.
    int64_t GoldIn(const fs::path& copy) const {
        Server::Database opened = Server::Database::ReadOnly(copy);
        const Value row = opened.Row("SELECT gold FROM users WHERE objectId = ?", {client.user});
        return row.IsNull() ? -1 : row["gold"].Integer();
    }

    /// The gold in each generation, the newest first.
    std::vector<int64_t> GoldInGenerations() const {
        std::vector<std::pair<fs::file_time_type, int64_t>> found;
        for (const fs::path& copy : Copies())
            if (copy != goodCopy) found.emplace_back(fs::last_write_time(copy), GoldIn(copy));
        std::ranges::sort(found, std::greater{});
        std::vector<int64_t> golds;
        for (const auto& [made, gold] : found) golds.push_back(gold);
        return golds;
    }

    /// Lets time pass, makes a change, and waits for its copy.
    void ChangeGold(int64_t gold, std::chrono::milliseconds later) {
        now += later.count();
        lasting->SetGold(gold);
        lasting->SettleCopies();
    }

    /// The name, time and a digest of the bytes of every copy.
    std::map<std::string, std::pair<fs::file_time_type, size_t>> Snapshot() const {
        std::map<std::string, std::pair<fs::file_time_type, size_t>> files;
        for (const fs::path& copy : Copies())
            files[copy.filename()] = {fs::last_write_time(copy), std::hash<std::string>{}(ReadAll(copy))};
        return files;
    }

    /// Changes the database file as another program would, with SQLite's own checks off.
    void Tamper(const char* sql) const {
        Server::Database opened(database);
        opened.RunScript("PRAGMA foreign_keys = OFF");
        opened.RunScript(sql);
        ASSERT_EQ(opened.FindDamage(), "");  // SQLite still finds it whole.
    }
};

TEST_F(GoodCopies, ADatabaseThatLostTheGamesTablesIsDamageAndIsNeverCopied) {
    const std::pair<const char*, const char*> LOSSES[] = {
        {"users", "DROP TABLE users"},
        {"records", "DROP TABLE records; DROP TABLE clearedStages"},
        {"version", "PRAGMA user_version = 0"},
    };
    Restart();
    client.SignUp("Fanny");

    for (const auto& [name, sql] : LOSSES) {
        lasting.reset();
        Tamper(sql);

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored) << name;
        EXPECT_THAT(Recovery().damage, testing::HasSubstr(name)) << name;
        EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user) << name;
        EXPECT_EQ(GoldIn(goodCopy), 3000) << name;
    }
}

TEST_F(GoodCopies, AMissingAccountOfTheKeptSignInIsRestoredFromTheNewestCopyThatHoldsIt) {
    Restart();
    client.SignUp("Fanny");
    client.Ask("Shop/buyGold", {601});
    lasting.reset();
    keptSignIns = {{GUEST, "someone else"}, {GUEST, client.userId}};  // A stale one does no harm.

    // The account went, and the tables stayed.
    Tamper("DELETE FROM accessTokens; DELETE FROM logins");
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_THAT(Recovery().damage, testing::HasSubstr("sign-in"));
    EXPECT_EQ(SetAside().size(), 1);
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);

    // Held, it needs nothing.
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::None);

    // A login whose user went is no account either.
    lasting.reset();
    Tamper("DELETE FROM users");
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);

    // Without a copy that holds it, the database stays as it is: the sign-in may be what is wrong.
    lasting.reset();
    RemoveCopies();
    Tamper("DELETE FROM accessTokens; DELETE FROM logins");
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::None);
    EXPECT_EQ(SetAside().size(), 2);
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, client.password, 2, 1}).code, -200);
}

TEST_F(GoodCopies, ADamagedNewestCopyGivesWayToTheGenerationBefore) {
    Restart();
    client.SignUp("Fanny");
    client.Ask("Shop/buyGold", {601});
    lasting->SettleCopies();
    client.Ask("Shop/buyGold", {601});  // Its copy puts the one before aside as a generation.
    lasting.reset();
    EXPECT_THAT(GoldInGenerations(), testing::Contains(5000));

    DAMAGES[1].second(database);
    DAMAGES[1].second(goodCopy);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);
    EXPECT_EQ(SetAside().size(), 2);  // The database, and the copy that could not serve.
}

TEST_F(GoodCopies, TheCopiesOfTheLastThreeStartsAndTheCopyBeforeEachOutliveAnyRunOfChanges) {
    Restart();
    client.SignUp("Fanny");
    lasting->SettleCopies();
    ChangeGold(1, 1min);
    lasting.reset();

    // Three runs, days apart, of changes six hours apart; each starts from the last copy of the one before.
    for (const int64_t run : {100, 200, 300}) {
        now += std::chrono::milliseconds(std::chrono::days(5)).count();
        Restart();
        for (int64_t change = 1; change <= 10; ++change) ChangeGold(run + change, 6h);
        lasting.reset();
    }

    const std::vector<int64_t> kept = GoldInGenerations();
    // The saved game as each start found it, and the last copy before each.
    EXPECT_THAT(kept, testing::IsSupersetOf({210, 209, 110, 109, 1, 3000}));
    // Nothing else of the first two runs, nor the start before those three: the blank database.
    for (int64_t change = 101; change <= 208; ++change) {
        if (change != 109 && change != 110) EXPECT_THAT(kept, testing::Not(testing::Contains(change))) << change;
    }
    EXPECT_THAT(kept, testing::Not(testing::Contains(-1)));
    // Besides, the newest, and the first of the last two hours and of the last two days: of the last run alone.
    EXPECT_EQ(kept.front(), 309);
    EXPECT_THAT(kept, testing::Contains(308));
    EXPECT_LE(kept.size(), 11);
}

TEST_F(GoodCopies, ADatabaseThatLostRowsButPassesEveryCheckPushesOutNoCopyOfWhatItLostWithinARun) {
    Restart();
    client.SignUp("Fanny");
    client.Ask("Shop/buyGold", {601});
    lasting.reset();
    Tamper("UPDATE users SET gold = 100");
    const auto Lost = [this] {
        const std::vector<int64_t> golds = GoldInGenerations();
        return std::ranges::find(golds, 5000) == golds.end();
    };

    now += 60'000;
    Restart();
    lasting.reset();
    EXPECT_FALSE(Lost()) << "a start and a stop";

    for (const int64_t run : {1000, 2000}) {
        now += 60'000;
        Restart();
        for (int64_t change = 1; change <= 12; ++change) ChangeGold(run + change, 30min);
        lasting.reset();
        EXPECT_FALSE(Lost()) << "a run of changes after it, " << run;
    }
}

TEST_F(GoodCopies, AStartAndAStopWithNoChangeMoveNoCopy) {
    Restart();
    client.SignUp("Fanny");
    client.Ask("Shop/buyGold", {601});
    lasting.reset();
    const auto before = Snapshot();
    ASSERT_FALSE(before.empty());

    for (int start = 0; start < 3; ++start) {
        now += std::chrono::milliseconds(1h).count();
        Restart();
        lasting.reset();
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(GoodCopies, AWholeCopyCutOffAtItsRenamesTakesThePlaceOfAnOlderOrMissingOne) {
    // Two copies of the saved game: before the purchase and after it.
    Restart();
    client.SignUp("Fanny");
    lasting->SettleCopies();
    const std::string before = ReadAll(goodCopy);
    client.Ask("Shop/buyGold", {601});
    lasting.reset();
    const std::string after = ReadAll(goodCopy);
    ASSERT_NE(before, after);

    const fs::path staged = folder / "server.sqlite.good.new";
    const fs::path generation = folder / "server.sqlite.good-2030-01-15-120000";
    struct Case {
        const char* what;
        bool newestStays;  ///< The copy before it is still the newest; else it was put aside already.
        std::string staged;
        bool stagedIsOlder, journal, adopted;
    };
    const Case cases[] = {
        {"between its two renames", false, after, false, false, true},
        {"before its first rename", true, after, false, false, true},
        {"while it was written", true, after.substr(0, after.size() / 2), false, false, false},
        {"with its journal beside it", true, after, false, true, false},
        {"older than the newest copy", true, after, true, false, false},
    };
    for (const Case& trial : cases) {
        lasting.reset();
        RemoveCopies();
        const fs::path older = trial.newestStays ? goodCopy : generation;
        std::ofstream(older, std::ios::binary) << before;
        std::ofstream(staged, std::ios::binary) << trial.staged;
        if (trial.journal) std::ofstream(staged.string() + "-journal") << "under way";
        const auto stagedTime = fs::last_write_time(staged);
        fs::last_write_time(older, stagedTime + std::chrono::seconds(trial.stagedIsOlder ? 1 : -1));
        DAMAGES[1].second(database);

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored) << trial.what;
        EXPECT_EQ(client.LogIn()["gold"].Integer(), trial.adopted ? 5000 : 3000) << trial.what;
        EXPECT_FALSE(fs::exists(staged)) << trial.what;
        EXPECT_FALSE(fs::exists(staged.string() + "-journal")) << trial.what;
        // The copy that it took the place of is kept as a generation.
        if (trial.adopted) EXPECT_THAT(GoldInGenerations(), testing::Contains(3000)) << trial.what;
    }
}

TEST_F(GoodCopies, AFinishedStageOutlivesAKillAndADamagedDatabase) {
    int64_t gold = 0;
    {
        const ServerProcess process(folder);
        client.port = process.port;
        client.SignUp("Fanny");
        PlayStage(EASY, 1);
        gold = client.LogIn()["gold"].Integer();

        // The copy comes soon after, by itself.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (GoldIn(goodCopy) != gold && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_GT(gold, 3000);

    DAMAGES[1].second(database);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_TRUE(lasting->HasCleared(1));
    EXPECT_EQ(lasting->Gold(), gold);
}

TEST_F(GoodCopies, ACopyUnderWayHoldsUpNoRequestAndABurstOfChangesMakesOneCopy) {
    Restart();
    client.SignUp("Fanny");
    lasting->SetDiamonds(10000);
    lasting->SettleCopies();
    const int64_t before = lasting->CopiesMade();
    EXPECT_GT(before, 0);

    lasting->HoldCopies();
    client.Ask("Shop/buyGold", {601});
    lasting->AwaitHeldCopy();
    for (int burst = 0; burst < 10; ++burst) client.Ask("Shop/buyGold", {601});
    const int64_t gold = client.LogIn()["gold"].Integer();
    lasting->ReleaseCopies();

    lasting->SettleCopies();
    EXPECT_EQ(lasting->CopiesMade() - before, 2);
    EXPECT_EQ(GoldIn(goodCopy), gold);
}

TEST_F(GoodCopies, ACopyThatFailsKeepsTheCopiesThereAndTheNextChangeTriesAgain) {
    Restart();
    client.SignUp("Fanny");
    lasting->SettleCopies();
    const std::string copy = ReadAll(goodCopy);

    // Where the new copy is written, as a full disk would.
    const fs::path obstacle = folder / "server.sqlite.good.new";
    fs::create_directories(obstacle / "in the way");
    client.Ask("Shop/buyGold", {601});
    lasting->SettleCopies();
    EXPECT_EQ(ReadAll(goodCopy), copy);
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);

    fs::remove_all(obstacle);
    client.Ask("Shop/buyGold", {601});
    lasting->SettleCopies();
    EXPECT_EQ(GoldIn(goodCopy), 7000);
}

}  // namespace
}  // namespace Testing

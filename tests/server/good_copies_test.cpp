#include <fstream>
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
    lasting.reset();
    Restart();  // Its start copies again, so the copy before is a generation of its own.
    lasting.reset();
    EXPECT_THAT(Generations(), testing::SizeIs(1));

    DAMAGES[1].second(database);
    DAMAGES[1].second(goodCopy);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);
    EXPECT_EQ(SetAside().size(), 2);  // The database, and the copy that could not serve.
}

TEST_F(GoodCopies, TheGenerationsKeptAreTheLastAndOneForEachOfTheHoursBefore) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();

    const auto now = fs::file_time_type::clock::now();
    const std::pair<const char*, std::chrono::minutes> PLANTED[] = {
        {"a", 30min}, {"b", 50min}, {"c", 70min}, {"d", 75min}, {"e", 130min}, {"f", 200min}, {"g", 250min},
    };
    for (const auto& [name, age] : PLANTED) {
        const fs::path planted = folder / ("server.sqlite.good-planted-" + std::string(name));
        fs::copy_file(goodCopy, planted);
        fs::last_write_time(planted, now - age);
    }

    Restart();  // Puts the copy before aside, and the last of its hour with it.
    const std::vector<std::string> kept = Generations();
    ASSERT_THAT(kept, testing::SizeIs(4));
    EXPECT_THAT(kept[0], testing::Not(testing::HasSubstr("planted")));
    EXPECT_THAT(
        std::vector(kept.begin() + 1, kept.end()),
        ElementsAre("server.sqlite.good-planted-c", "server.sqlite.good-planted-e", "server.sqlite.good-planted-f"));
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

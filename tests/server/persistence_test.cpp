#include <csignal>
#include <fstream>

#include <unistd.h>

#include "server/storage/database.h"
#include "server_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// The server as a program of its own, which is killed without warning. What it says on stderr goes to `errors`.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& folder, const fs::path& errors = "/dev/null") {
        const std::string command = "echo $$; exec '" + (Server::ProgramFolder() / "velmarto-server").string() +
                                    "' --data-dir '" + folder.string() + "' 2>'" + errors.string() + "'";
        output_ = popen(command.c_str(), "r");
        EXPECT_EQ(fscanf(output_, "%d http://127.0.0.1:%d", &process_, &port), 2);
    }

    ~ServerProcess() {
        if (process_ > 0) kill(process_, SIGKILL);
        pclose(output_);
    }

    int port = 0;

private:
    FILE* output_ = nullptr;
    pid_t process_ = 0;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class Persistence : public ServerTest {
protected:
    ~Persistence() override {
        lasting.reset();
        fs::remove_all(folder);
    }

    /// Points the client at a new server on the folder's database.
    void Restart(std::chrono::milliseconds later = 0ms, bool expected = false) {
        Server::Options options = TestServer::DefaultOptions();
        options.databaseFile = database;
        options.savedGameExpected = expected;
        lasting.reset();
        lasting.emplace(options).AdvanceClock(later);
        client.port = lasting->Port();
    }

    const Server::Recovery& Recovery() const { return lasting->GetRecovery(); }

    /// The files of the folder that were set aside, by name.
    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& file : fs::directory_iterator(folder)) {
            const std::string name = file.path().filename();
            if (name.find(".damaged-") != name.npos) names.push_back(name);
        }
        std::ranges::sort(names);
        return names;
    }

    const fs::path folder = fs::temp_directory_path() / ("velmarto-server-" + Server::MakeSecret());
    const fs::path database = folder / "server.sqlite";
    const fs::path goodCopy = folder / "server.sqlite.good";
    std::optional<TestServer> lasting;
};

/// Each does to a file what a crash, a bad disk or a careless hand might.
const std::pair<const char*, std::function<void(const fs::path&)>> DAMAGES[] = {
    {"truncated", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }},
    {"overwritten", [](const fs::path& file) { std::ofstream(file, std::ios::binary) << "velmarto"; }},
    {"a damaged header",
     [](const fs::path& file) {
         std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << "SQLite format 2";
     }},
    {"a damaged page",
     [](const fs::path& file) {
         std::fstream stream(file, std::ios::binary | std::ios::in | std::ios::out);
         stream.seekp(4096);
         stream << std::string(4096, '\xff');
     }},
};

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

    Restart(12h);
    const Value nextTier = client.Ask("League/seasonOff", {0})["nextTier"];
    const std::string before = client.Progress() + client.LogIn().ToJson();

    Restart(12h);
    EXPECT_EQ(client.Ask("CollectionGame/complete", report)["exp"].Integer(), result["exp"].Integer());
    EXPECT_EQ(client.Send("Shop/buyDiamond", purchase).code, -302);
    EXPECT_EQ(client.Send("Postbox/getItem", {gift}).code, -600);
    EXPECT_EQ(client.Progress() + client.LogIn().ToJson(), before);

    EXPECT_TRUE(lasting->HasCleared(1));
    EXPECT_TRUE(client.LogIn()["termsAgree"].Flag());
    EXPECT_EQ(lasting->Diamonds(), 210);
    client.Ask("League/join");
    EXPECT_EQ(client.Ask("League/getGroupStatus")["tier"].Integer(), nextTier.Integer());
}

TEST_F(Persistence, AKilledServerHasKeptWhatItAnsweredAndNoSecret) {
    {
        const ServerProcess process(folder);
        client.port = process.port;
        client.SignUp("Fanny");
        client.Ask("Shop/buyGold", {601});
    }

    for (const auto& file : fs::directory_iterator(folder)) {
        std::ifstream stream(file.path(), std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        EXPECT_EQ(bytes.find(client.password), bytes.npos);
        EXPECT_EQ(bytes.find(client.token), bytes.npos);
    }

    const ServerProcess process(folder);
    client.port = process.port;
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 5000);
}

TEST_F(Persistence, ADamagedDatabaseIsSetAsideAndTheLastGoodCopyRestored) {
    Restart();
    client.SignUp("Fanny");

    for (const auto& [name, damage] : DAMAGES) {
        lasting.reset();  // A clean stop, which copies.
        damage(database);
        const std::string damaged = ReadAll(database);

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored) << name;
        EXPECT_FALSE(Recovery().damage.empty()) << name;
        EXPECT_GT(Recovery().copyTime, 0) << name;
        EXPECT_EQ(ReadAll(Recovery().setAside), damaged) << name;
        EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user) << name;
    }
    EXPECT_EQ(SetAside().size(), std::size(DAMAGES));
}

TEST_F(Persistence, WhatCameAfterTheLastGoodCopyIsLostWithTheDamagedDatabaseAndItsLog) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();
    {
        const ServerProcess process(folder);  // Its start copies, and its end does not.
        client.port = process.port;
        client.Ask("Shop/buyGold", {601});
    }
    ASSERT_TRUE(fs::exists(folder / "server.sqlite-wal"));

    DAMAGES[1].second(database);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::Restored);
    EXPECT_TRUE(fs::exists(Recovery().setAside.string() + "-wal"));
    EXPECT_EQ(client.LogIn()["gold"].Integer(), 3000);
}

TEST_F(Persistence, AnEmptyOrMissingDatabaseIsDamageWhileTheGameExpectsOne) {
    Restart();
    client.SignUp("Fanny");
    Restart();
    lasting.reset();

    // The game holds a sign-in, and so expects its saved game.
    fs::resize_file(database, 0);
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
    EXPECT_TRUE(Recovery().setAside.empty());
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);

    // Without a copy only the game knows.
    lasting.reset();
    fs::remove(goodCopy);
    fs::resize_file(database, 0);
    Restart(0ms, /*expected=*/true);
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    EXPECT_EQ(Recovery().damage, "empty");
}

TEST_F(Persistence, WithoutAGoodCopyADamagedDatabaseIsSetAsideAndANewOneStarted) {
    Restart();
    client.SignUp("Fanny");
    lasting.reset();
    fs::remove(goodCopy);
    DAMAGES[0].second(database);

    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    EXPECT_EQ(client.Send("Account/login", {0, client.userId, client.password, 2, 1}).code, -200);
    client.SignUp("Fanny");

    // A copy that is damaged too is set aside as well.
    lasting.reset();
    DAMAGES[1].second(database);
    DAMAGES[1].second(goodCopy);
    Restart();
    EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::StartedAfresh);
    EXPECT_EQ(SetAside().size(), 3);
    client.SignUp("Fanny");
}

TEST_F(Persistence, ANewPlayerNeedsNoRecovery) {
    for (const bool emptyFile : {false, true}) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (emptyFile) std::ofstream{database};

        Restart();
        EXPECT_EQ(Recovery().kind, Server::Recovery::Kind::None);
        EXPECT_THAT(SetAside(), IsEmpty());
        client.SignUp("Fanny");
        lasting.reset();
    }
}

TEST_F(Persistence, TheServerAloneRecoversADamagedDatabaseAndSaysSo) {
    const fs::path errors = folder / "errors.txt";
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
    const ServerProcess process(folder, errors);
    client.port = process.port;
    EXPECT_EQ(client.LogIn()["objectId"].Integer(), client.user);
    EXPECT_THAT(ReadAll(errors), testing::HasSubstr("was damaged (not a database); it is kept as"));
    EXPECT_THAT(ReadAll(errors), testing::HasSubstr("restored, and what was done since is lost"));
}

TEST_F(Persistence, ADatabaseThatCannotBeOpenedSaysWhy) {
    fs::create_directories(folder);
    std::ofstream(folder / "file") << "not a folder";
    try {
        Server::LocalServer({.databaseFile = folder / "file/server.sqlite"});
        ADD_FAILURE() << "it started";
    } catch (const Server::StorageFailure& failure) {
        EXPECT_FALSE(failure.IsDiskFull());
        EXPECT_THAT(failure.what(), testing::HasSubstr("file/server.sqlite"));
    }
}

TEST_F(Persistence, AFullDiskAndADamagedFileAreToldApartFromOtherFailures) {
    Restart();
    client.SignUp("Fanny");
    lasting->FillStorage();

    // The pages that are there still have room, so the disk is felt full only after a few plays.
    Reply refused;
    for (int play = 0; play < 100 && refused.code != -901; ++play) {
        const int64_t gold = lasting->Gold();
        const Reply session = Start("CollectionGame", 1011);
        refused = session.code == 100 ? client.Send("CollectionGame/complete", Report(session.result)) : session;
        if (refused.code == -901) EXPECT_EQ(lasting->Gold(), gold);
    }
    EXPECT_EQ(refused.code, -901);

    // A page damaged under the running server; at its next start it would be set aside and the copy restored.
    const fs::path file = folder / "server.sqlite";
    const int64_t page = [&] {
        Server::Database beside(file);
        beside.RunScript("PRAGMA wal_checkpoint(TRUNCATE)");  // So that the page is read from the file itself.
        return beside.Integer("SELECT rootpage FROM sqlite_master WHERE name = 'users'");
    }();
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp((page - 1) * 4096);
    stream << std::string(4096, '\x5a');
    stream.close();

    EXPECT_EQ(client.Send("Account/getAdCount").code, -902);
}

}  // namespace
}  // namespace Testing

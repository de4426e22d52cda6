#include <csignal>
#include <fstream>

#include <unistd.h>

#include "server_test.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// The server as a program of its own, which is killed without warning.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& folder) {
        const std::string command = "echo $$; exec '" + (Server::ProgramFolder() / "velmarto-server").string() +
                                    "' --data-dir '" + folder.string() + "'";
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

class Persistence : public ServerTest {
protected:
    ~Persistence() override { fs::remove_all(folder); }

    /// Points the client at a new server on the folder's database.
    void Restart(std::chrono::milliseconds later = 0ms) {
        Server::Options options = TestServer::DefaultOptions();
        options.databaseFile = folder / "server.sqlite";
        lasting.emplace(options).AdvanceClock(later);
        client.port = lasting->Port();
    }

    const fs::path folder = fs::temp_directory_path() / ("velmarto-server-" + Server::MakeSecret());
    std::optional<TestServer> lasting;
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

}  // namespace
}  // namespace Testing

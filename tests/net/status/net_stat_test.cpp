/*
 * Runs the server check from end to end against a local test server. NetStat fetches the manifest,
 * takes the API and CDN addresses from it, asks the API server for its time and settles on a
 * state. Tests break one of these steps by setting a fault on "manifest/" or "api/", and a fault
 * lasts until it is cleared unless it is set with Once. NetStat, HttpClient and the multiplexer
 * are static, so what one check leaves behind is there when the next begins.
 */
#include "net/status/net_stat.h"

#include <gmock/gmock.h>

#include "core/app/app_hooks.h"
#include "core/errors/except_handler.h"
#include "core/versions/versions.h"
#include "net/cdn/www_multiplexer.h"
#include "net/http/http_client.h"
#include "net/status/net_time.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/json_value.h"
#include "support/core/application_test.h"
#include "support/platform/web_stub.h"
#include "support/server/test_server.h"

using namespace Program::Model::Service;
using namespace Ext::Quelt3D::Cdn;
using namespace std::chrono_literals;
using Program::Core::Versions;
using Program::Core::Web::HttpClient;
using Testing::Fault;
using ServerState = NetStat::ApiServer::State;

namespace {

class NetStatTest : public Testing::ApplicationTest {
protected:
    NetStatTest() {
        // The application reaches these modules through its hooks, so they are filled in before
        // Start brings it up.
        AppHooks& hooks = AppHooks::Get();
        hooks.netStat.open = &NetStat::Open;
        hooks.netStat.close = &NetStat::Close;
        hooks.netStat.update = &NetStat::Update;
        hooks.cdn.openMultiplexer = [](const DownloaderSettings&) { WWWMultiplexer::Open(); };
        hooks.cdn.closeMultiplexer = &WWWMultiplexer::Close;
        hooks.cdn.updateFileCache = &WWWFile::Update;
        hooks.cdn.terminateFileCache = &WWWFile::Terminate;

        Start();
        Versions::SetManifestBaseUrl(server.Address());
    }

    // Begins a check and runs the game until it has ended, well or not. It can be called again in
    // the same test to check afresh.
    NetStat::ApiServer Check() {
        NetStat::Start();
        game.WaitUntil(&NetStat::IsDone);
        return NetStat::GetApiServerInfo();
    }

    Testing::TestServer server;
};

TEST_F(NetStatTest, TheManifestLeadsToTheServerAndItsClock) {
    // The check is already running when Check calls Start again. The second call joins it, as the
    // single getTimestamp request below shows.
    NetStat::Start();
    game.Step();
    EXPECT_EQ(Check().ToString(), "{STATE:Online, CODE:100}");

    EXPECT_TRUE(NetStat::IsAvailable());
    EXPECT_EQ(NetStat::GetManifest().GetCdnBase(), server.CdnAddress());
    EXPECT_TRUE(NetStat::GetManifest().IsInvalidCdnServer("impostor"));
    EXPECT_EQ(HttpClient::ApiVersion(), Versions::Api());
    // The day is the server's own, brought in by the getTimestamp call.
    EXPECT_EQ(NetTime::DayOfMonth(), 15);
    EXPECT_EQ(server.Requests().Count("Platform/getTimestamp"), 1);

    NetStat::Close();
    EXPECT_EQ(NetStat::GetState(), NetStat::State::None);
    EXPECT_TRUE(NetStat::GetManifest().IsEmpty());
    EXPECT_FALSE(HttpClient::IsOpened());
}

TEST_F(NetStatTest, MaintenanceEndsTheCheckWithoutACall) {
    server.SetMaintenance(R"({"L":90005000})");
    EXPECT_EQ(Check().state, ServerState::Maintenance);
    // The address was taken from the manifest even though nothing was sent to it.
    EXPECT_EQ(HttpClient::ApiAddress(), server.ApiAddress());
    EXPECT_EQ(server.Requests().Count("api/"), 0);
}

TEST_F(NetStatTest, AManifestThatIsLostOrUnreadableFailsTheCheckUntilTheNextStart) {
    // A manifest that could not be fetched leaves "failed" as the API address, and one that
    // arrived but could not be read leaves "except". Neither leaves the good address of the round
    // before, so no call can go there by mistake.
    const std::pair<Fault, const char*> cases[] = {
        {Fault::Status(500), "failed"},    {Fault::Status(404), "failed"},  {Fault::LoseAnswer(), "failed"},
        {Fault::Body("<html>"), "except"}, {Fault::Body("null"), "except"}, {Fault::Body("[]"), "except"},
    };

    for (const auto& [fault, address] : cases) {
        SCOPED_TRACE(fault.text + std::to_string(fault.number));
        server.Faults().Set("manifest/", fault);
        EXPECT_EQ(Check().error, "INVALID_MANIFEST");
        EXPECT_TRUE(NetStat::GetManifest().IsError());
        EXPECT_EQ(HttpClient::ApiAddress(), address);

        // The fault would otherwise hit the next check too, which has to succeed from a plain
        // Start.
        server.Faults().ClearAll();
        EXPECT_EQ(Check().state, ServerState::Online);
    }
    // Only the three failed fetches are logged here; the three unreadable bodies were delivered
    // without trouble.
    EXPECT_EQ(game.Log().Take("WWWMUX:UNHANDLED_TARGET:"), 3);
}

TEST_F(NetStatTest, AManifestThatNamesAnythingButTheWebIsRefused) {
    for (const char* key : {"api", "cdn"}) {
        for (const char* address : {"file:///etc", "ftp://127.0.0.1/x", "/etc"}) {
            SCOPED_TRACE(std::string(key) + " " + address);
            // Both addresses start out good and one is replaced, so the refusal can only come from
            // the key under test.
            const Engine::Json manifest =
                Engine::Json(Engine::Json::Object{{"api", server.ApiAddress()}, {"cdn", server.CdnAddress()}})
                    .Set(key, address);
            // The fault is used up by the check below, so the last check of the test gets the real
            // manifest.
            server.Faults().Set("manifest/", Fault::Body(manifest.Dump()).Once());

            EXPECT_EQ(Check().error, "INVALID_MANIFEST");
            EXPECT_THAT(NetStat::GetManifest().GetError(), testing::HasSubstr("NOT_A_WEB_ADDRESS"));
            EXPECT_EQ(HttpClient::ApiAddress(), "except");
        }
    }
    EXPECT_EQ(Check().state, ServerState::Online);
}

TEST_F(NetStatTest, AStalledManifestIsAskedForAgain) {
    WWWMultiplexer::ZARN().timeoutCheckTime = 1;
    server.Faults().Set("manifest/", Fault::Stall().Once());
    EXPECT_EQ(Check().state, ServerState::Online);
    // One request that stalled and one that was answered.
    EXPECT_EQ(server.Requests().Count("manifest/"), 2);
}

TEST_F(NetStatTest, AManifestThatNeverAnswersIsATimeOutAndNotAFailure) {
    WWWMultiplexer::ZARN().timeoutCheckTime = 1;
    // Without Once the repeats stall as well, and the check gives up after the third request.
    server.Faults().Set("manifest/", Fault::Stall());
    const NetStat::ApiServer found = Check();
    EXPECT_EQ(std::tuple(found.state, found.error), std::tuple(ServerState::TimeOut, "TIMEDOUT"));
    EXPECT_TRUE(NetStat::GetManifest().IsTimedOut());
    EXPECT_EQ(server.Requests().Count("manifest/"), 3);
}

TEST_F(NetStatTest, AHostThatRefusesOrCannotBeTrustedGivesNoManifest) {
    const Testing::WebStub selfSigned(/*tls=*/true);
    // The temporary server is destroyed at the end of this statement, so its port is closed by the
    // time the address is used.
    const std::string closedPort = Testing::TestServer().Address();

    for (const std::string& address : {closedPort, selfSigned.Address("")}) {
        Versions::SetManifestBaseUrl(address);
        EXPECT_EQ(Check().state, ServerState::Failed) << address;
        EXPECT_TRUE(NetStat::GetManifest().GetError().starts_with("WWWF:")) << NetStat::GetManifest().GetError();
    }
    // The client gives up during the TLS handshake, before it has sent any request.
    EXPECT_EQ(selfSigned.RequestCount(), 0);
    EXPECT_EQ(game.Log().Take("WWWMUX:UNHANDLED_TARGET:"), 2);
}

TEST_F(NetStatTest, AFailedCallThatPassesTheErrorHandlerNamesTheServersState) {
    // An HTTP error becomes code -10002 with the status as its text. A code from the server is
    // kept as it is, and -110 has a state of its own while -102 ends as a general error.
    const std::tuple<Fault, ServerState, int, const char*> cases[] = {
        {Fault::Status(502), ServerState::Failed, -10002, "502"},
        {Fault::Code(-110), ServerState::Updated, -110, "UPDATED"},
        {Fault::Code(-102), ServerState::Error, -102, "API_ERROR"},
    };

    // With the handler off, the failure comes through to NetStat, which turns it into a state.
    Implement::ExceptHandler::SetEnabled(false);
    for (const auto& [fault, state, code, error] : cases) {
        server.Faults().Set("api/", fault);
        const NetStat::ApiServer found = Check();
        EXPECT_EQ(std::tuple(found.state, found.code, found.error), std::tuple(state, code, error));
        EXPECT_EQ(game.Log().Take("NETSTAT_TESTCALL_ERROR:"), 1);
    }
}

TEST_F(NetStatTest, AStalledCallOffersARetryAfterThirtySeconds) {
    server.Faults().Set("api/", Fault::Stall());
    NetStat::Start();
    // The manifest has to be through first, so that the clock below measures the stalled call
    // alone.
    game.WaitUntil([] { return NetStat::GetState() == NetStat::State::CheckApiServer; });

    // The clock would otherwise wait for the open call, and the thirty seconds could never pass.
    game.SetHoldsClockForWeb(false);
    // 29 seconds stay below the limit and the next 2 go past it.
    game.StepBy(29s);
    EXPECT_FALSE(HttpClient::Suspended());
    game.StepBy(2s);
    game.Run(1s);
    EXPECT_EQ(game.TextOf("Reason"), "-10003");

    // Has to come before the tap, which sends the call again.
    server.Faults().ClearAll();
    game.SetHoldsClockForWeb(true);
    game.Tap("Ok");
    game.WaitUntil(&NetStat::IsAvailable);
}

TEST_F(NetStatTest, ABuildWithoutAnAddressAsksTheTester) {
    // The stored address is what the tester is offered, so confirming is enough to reach the
    // server.
    Engine::Preferences::SetString("network.manifest", server.Address());
    Versions::ClearManifestUrl();
    NetStat::Start();
    game.Step(2);
    // A second Start while the question is open neither asks twice nor sends a request.
    NetStat::Start();
    game.Step(2);
    EXPECT_EQ(server.Requests().Count(), 0);

    game.Tap("Confirm");
    game.WaitUntil(&NetStat::IsAvailable);
}

}  // namespace

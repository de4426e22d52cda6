#include "net/http/http_client.h"

#include "core/cipher/cipher.h"
#include "net/api/platform.h"
#include "net/http/command.h"
#include "net/status/api_services.h"
#include "platform/runtime/base64.h"
#include "support/net/api_test.h"
#include "support/platform/web_stub.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
using namespace Program::Core;
using namespace Program::Core::Web;
using namespace std::chrono_literals;
using Testing::Fault;
using State = HttpClient::Handler::State;
using Handle = Shared<HttpClient::Handler>;

namespace {

constexpr const char* ROUTE = "Platform/getTimestamp";

/// The client with the central error handler listening.
class HandledHttpTest : public Testing::ApiTest {
protected:
    HandledHttpTest() { Connect(); }

    HttpClient::Callback Record() {
        return [this](const Handle& handle) { answered.push_back(handle); };
    }

    Handle Ask() { return HttpClient::DoRequest(Record(), "Platform", "getTimestamp"); }

    void Stall() {
        game.SetHoldsClockForWeb(false);
        server.Faults().Set(ROUTE, Fault::Stall());
    }

    void EndStall() {
        server.Faults().ClearAll();
        game.SetHoldsClockForWeb(true);
    }

    std::vector<Handle> answered;
};

/// The client alone: failures reach the callback.
class HttpClientTest : public HandledHttpTest {
protected:
    HttpClientTest() { HttpClient::UnregistExceptionHandlerAll(); }
};

TEST_F(HttpClientTest, SendsTheParametersAsAnIndentedArrayWithTheToken) {
    Ask();
    HttpClient::SetAccessToken("token");
    HttpClient::DoRequest({}, "Some", "method", {1, "é", true, nullptr, Json(Json::Array{int64_t{1} << 60})});
    WaitForReplies();

    const auto requests = server.Requests().Find();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].parameters, "[]");
    EXPECT_EQ(requests[0].token, "");
    EXPECT_EQ(requests[1].path, "/api/Some/method");
    EXPECT_EQ(requests[1].parameters, "[\n  1,\n  \"é\",\n  true,\n  null,\n  [\n    1152921504606846976\n  ]\n]");
    EXPECT_EQ(requests[1].token, "token");
}

TEST_F(HttpClientTest, EveryFaultHasItsCodeAndARetryThenSucceeds) {
    const std::string sealedNothing = Base64::Encode(*Cipher::Encrypt(Cipher::Algorithm::Simple, AsBytes("")));
    const struct {
        const char* name;
        Fault fault;
        State state;
        int code;
        const char* status = "";
    } cases[] = {
        {"HTTP 500", Fault::Status(500), State::FailedHttp, -10002, "500"},
        {"truncated", Fault::LoseAnswer(), State::FailedHttp, -10002, "200"},
        {"empty", Fault::Body(""), State::FailedHttp, -10002, "200"},
        {"sealed nothing", Fault::Body(sealedNothing), State::FailedHttp, -10002, "200"},
        {"no Base64", Fault::Body("<html>"), State::FailedAPI, -110},
        {"no cipher text", Fault::Body("AAAA"), State::FailedAPI, -110},
        {"null", Fault::Reply("null"), State::FailedHttp, -10002, "200"},
        {"no JSON", Fault::Reply("{code"), State::FailedHttp, -10002, "200"},
        {"wrong type", Fault::Reply(R"({"code":100,"invoke":[{"params":3}]})"), State::FailedHttp, -10002, "200"},
        {"refusal", Fault::Code(-220), State::FailedAPI, -220},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        answered.clear();
        server.Faults().Set(ROUTE, expected.fault.Once());
        const Handle failed = Ask();
        WaitForReplies();

        EXPECT_EQ(failed->GetState(), expected.state);
        EXPECT_EQ(failed->Code(), expected.code);
        EXPECT_EQ(failed->HttpErrorStatus(), expected.status);
        EXPECT_EQ(HttpClient::LastErrorCode(), expected.code);

        const Handle retried = HttpClient::DoRequestRetry(failed);
        WaitForReplies();
        EXPECT_TRUE(failed->IsCanceled());
        EXPECT_EQ(retried->Code(), 100);
        EXPECT_EQ(answered, (std::vector{failed, retried}));
    }
}

TEST_F(HttpClientTest, AServerThatCannotBeReachedOrTrustedIsATransportFailure) {
    const std::string closedPort = Testing::TestServer().ApiAddress();
    const Testing::WebStub impostor(/*tls=*/true);

    for (const std::string& address : {closedPort, impostor.Address(""), std::string("failed:")}) {
        HttpClient::SetApiAddress(address);
        const Handle handle = Ask();
        WaitForReplies();

        EXPECT_EQ(handle->Code(), HttpClient::ERROR_HTTP) << address;
        EXPECT_EQ(handle->HttpErrorStatus(), "0") << address;
        EXPECT_NE(handle->HttpError(), "") << address;
    }
}

TEST_F(HttpClientTest, RequestsGoOneAtATimeInQueueOrder) {
    const Handle first = Ask(), cancelled = Ask(), last = Ask();
    const Handle urgent = HttpClient::DoRequestFront(Record(), "Platform", "getTimestamp");
    const Handle fake = HttpClient::DoRequestFake(Record(), "Platform", "getTimestamp");
    cancelled->Cancel();
    EXPECT_EQ(HttpClient::LastCall(), first);
    WaitForReplies();

    EXPECT_EQ(answered, (std::vector{fake, first, urgent, last}));
    EXPECT_EQ(fake->Code(), 1000);
    EXPECT_EQ(server.Requests().Count(), 3);
}

TEST_F(HttpClientTest, ARetryAfterATimeOutTakesTheLateReplyWithoutSendingAgain) {
    Stall();
    const Handle handle = Ask();
    game.StepBy(19.9s);
    EXPECT_FALSE(handle->IsDone());
    game.StepBy(0.2s);
    EXPECT_EQ(handle->Code(), HttpClient::ERROR_TIMEOUT);

    EXPECT_EQ(HttpClient::DoRequestRetry(handle), handle);
    EndStall();
    WaitForReplies();
    EXPECT_EQ(handle->Code(), 100);
    EXPECT_EQ(server.Requests().Count(), 1);
}

TEST_F(HttpClientTest, SuspensionStopsTheSoftWaitButNotTheHardLimit) {
    Stall();
    const Handle handle = Ask();
    game.StepBy(15s);
    HttpClient::SetSuspended(true);
    game.StepBy(100s);
    HttpClient::SetSuspended(false);
    game.StepBy(4.9s);
    EXPECT_FALSE(handle->IsDone());
    game.StepBy(0.2s);
    EXPECT_EQ(handle->Code(), HttpClient::ERROR_TIMEOUT_AND_DISPOSE);

    HttpClient::SetSuspended(true);
    const Handle anew = HttpClient::DoRequestRetry(handle);
    game.Step(3);
    EXPECT_TRUE(handle->IsCanceled());
    EXPECT_NE(HttpClient::LastCall(), anew);

    EndStall();
    HttpClient::SetSuspended(false);
    WaitForReplies();
    EXPECT_EQ(anew->Code(), 100);
}

TEST_F(HttpClientTest, TimersSetAfterSendingApply) {
    const Handle delayed = Ask()->SetLatency(2)->SetTimer(-5, 10);
    EXPECT_EQ(delayed->WaitTime(), 20);
    EXPECT_EQ(delayed->DisposeTime(), 20);
    game.StepBy(1s);
    EXPECT_FALSE(delayed->IsDone());
    game.StepBy(1.1s);
    EXPECT_TRUE(delayed->IsSucceed());

    Stall();
    const Handle patient = Ask()->SetTimer(0, 60);
    game.StepBy(1000s);
    EXPECT_FALSE(patient->IsDone());
}

TEST_F(HttpClientTest, StopAllSparesOnlyTheRequestInFlight) {
    const Handle inFlight = Ask(), queued = Ask();
    HttpClient::StopAll();
    const Handle later = Ask(), behindIt = Ask();
    game.Step();
    EXPECT_FALSE(behindIt->IsDone());
    WaitForReplies();

    EXPECT_TRUE(queued->IsCanceled());
    EXPECT_EQ(answered, (std::vector{inFlight, later, behindIt}));
}

TEST_F(HttpClientTest, TheQueueOutlastsAThrowingCallbackAndADroppedRunner) {
    HttpClient::DoRequest([](const Handle&) { throw Error("careless"); }, "Platform", "getTimestamp");
    const Handle next = Ask();
    WaitForReplies();
    EXPECT_EQ(game.Log().Take("careless"), 1);
    EXPECT_TRUE(next->IsSucceed());

    Ask();
    Ext::Quelt3D::CoroutineTaskManager::ClearTasks();
    const Handle afterwards = Ask();
    WaitForReplies();
    EXPECT_TRUE(afterwards->IsSucceed());
}

TEST_F(HttpClientTest, ACallbackMayReopenTheClientUnderItsRunner) {
    Handle ofNewClient;
    const auto restart = [&](const Handle&) {
        Program::Model::Service::ApiServices::Close();
        Program::Model::Service::ApiServices::Open();
        HttpClient::SetApiAddress(server.ApiAddress());
        ofNewClient = Ask();
    };
    HttpClient::DoRequest(restart, "Platform", "getTimestamp");
    const Handle ofOldClient = Ask();
    WaitForReplies();

    EXPECT_TRUE(ofOldClient->IsCanceled());
    EXPECT_EQ(answered, std::vector{ofNewClient});
}

TEST_F(HttpClientTest, TheTextFormHoldsNoSecret) {
    HttpClient::SetAccessToken("secret");
    server.Faults().Set("Account/login",
                        Fault::Reply(R"({"result":"secret","invoke":[{"name":"x","params":["secret"]}]})"));
    const Handle handle = HttpClient::DoRequest({}, "Account", "login", {"secret"});
    WaitForReplies();

    ASSERT_TRUE(handle->IsSucceed());
    EXPECT_NE(handle->ToString().find("Account/login"), std::string::npos);
    EXPECT_EQ(handle->ToString().find("secret"), std::string::npos);
}

TEST_F(HttpClientTest, AdaptorsReadOnlyASuccessOfTheExpectedKind) {
    using Numbers = std::optional<std::vector<int64_t>>;
    const struct {
        const char* reply;
        Numbers array, member;
        std::string text;
    } cases[] = {
        {R"({"code":0,"result":[]})", std::vector<int64_t>(), {}, "[]"},
        {R"({"code":100,"result":{"b":[7]}})", {}, std::vector<int64_t>{7}, "{\n  \"b\": [\n    7\n  ]\n}"},
        {R"({"code":100,"result":"a\\r\\nb"})", {}, {}, "a\nb"},
        {R"({"code":100})", {}, {}, ""},
        {R"({"code":-1,"result":[7]})", {}, {}, ""},
    };

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.reply);
        server.Faults().Set(ROUTE, Fault::Reply(expected.reply));
        const Handle handle = Ask();
        WaitForReplies();

        Numbers array, member;
        std::string text = "not called";
        Command::OnResponseArray<int64_t>(handle, [&](auto&, auto& value) { array = value; });
        Command::OnResponseParse2<bool, Numbers>(handle, [&](auto&, bool, auto& value) { member = value; }, "a", "b");
        Command::OnResponseString(handle, [&](auto&, auto& value) { text = value; });
        EXPECT_EQ(array, expected.array);
        EXPECT_EQ(member, expected.member);
        EXPECT_EQ(text, expected.text);
    }
}

TEST_F(HandledHttpTest, AFailureHoldsTheQueueBehindAPopupUntilThePlayerRetries) {
    server.Faults().Set(ROUTE, Fault::Status(503).Once());
    Ask();
    const Handle behind = Ask();
    game.WaitUntilShown("Reason");
    game.Run(1s);
    EXPECT_EQ(game.TextOf("Reason"), "HTTPSTATUS:503");
    EXPECT_TRUE(answered.empty());

    game.Tap("Ok");
    WaitForReplies();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_TRUE(answered[0]->IsSucceed());
    EXPECT_EQ(answered[1], behind);
}

TEST_F(HandledHttpTest, AResultThatCannotBeReadOffersARetryInsteadOfLeavingItsCallerWaiting) {
    server.Faults().Set(ROUTE, Fault::Reply(R"({"code":100,"result":{},"invoke":[{"name":"gift"}]})").Once());
    int gifts = 0;
    HttpClient::RegistInvoke("gift", [&](const Json&) { ++gifts; }, /*always=*/true);
    std::vector<int64_t> times;
    Program::Model::Service::Api::Http::Platform::getTimestamp([&](auto&, int64_t time) { times.push_back(time); });

    game.WaitUntilShown("Reason");
    EXPECT_TRUE(times.empty());
    EXPECT_EQ(gifts, 1);

    game.Tap("Ok");
    WaitForReplies();
    ASSERT_EQ(times.size(), 1u);
    EXPECT_GT(times[0], 0);
}

}  // namespace

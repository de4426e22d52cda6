/*
 * Runs guest, Facebook and Apple logins through simulated panels, a web view and a recording
 * browser. Begin queues a login whose callback appends to a queue, NextResult steps the game until
 * a result is there and takes the oldest, and Answer taps a panel button first. Channels, caches
 * and sessions are static state that the tests share, so the fixture closes the channels when it
 * goes. A result that is not taken stays in the queue and would be mistaken for the next login's.
 */
#include <deque>

#include "core/web_view/web_view_helper.h"
#include "net/sign_in/apple_token_endpoint.h"
#include "net/sign_in/channel_apple.h"
#include "net/sign_in/channel_facebook.h"
#include "net/sign_in/channel_temp.h"
#include "platform/engine/web/address.h"
#include "platform/services/browser.h"
#include "support/core/application_test.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
using namespace SNS;
using namespace std::chrono_literals;
using Ext::Quelt3D::CoroutineTaskManager;
using RestAPI = Channel_Apple::RestAPI;

namespace {

// Builds the three dotted parts of a JWT. The claims in the middle are encoded for real; the
// header and signature are mere filler.
std::string IdentityToken(std::string_view claims) {
    return "header." + Channel::ToBase64SafeUrlString(AsBytes(claims)) + ".secret";
}

class ChannelTest : public Testing::ApplicationTest {
protected:
    ChannelTest() { Start(); }
    ~ChannelTest() override { Channel::CloseAll(); }

    void Begin(const Shared<Channel>& channel, bool quick = false) {
        // The callback writes to this fixture, so a login must not report after the fixture is
        // gone.
        CoroutineTaskManager::AddTask(channel->Login(quick, [this](auto& result) { results.push_back(result); }));
    }

    LoginResult NextResult() {
        // Results come out in the order they arrived, which is not always the order in which the
        // logins began.
        game.WaitUntil([this] { return !results.empty(); });
        const LoginResult result = results.front();
        results.pop_front();
        return result;
    }

    LoginResult Answer(const std::string& button) {
        // The panel need not be up yet just after Begin, so the tap waits until the button can
        // take it.
        game.WaitUntil([&] { return game.CanTap(button); });
        game.Tap(button);
        return NextResult();
    }

    std::deque<LoginResult> results;
};

TEST_F(ChannelTest, AGuestLogsInFromTheCacheBetweenSignUpAndLogout) {
    const auto guest = Channel::Open(ChannelType::None);
    EXPECT_EQ(Channel_Temp::SignUp("", {"password"}).loginStatus, LoginStatus::DeveloperError);
    EXPECT_TRUE(Channel_Temp::SignUp("guest", {"password"}).IsSucceed());
    Begin(guest);
    EXPECT_EQ(NextResult().loginToken->GetToken(0), "password");

    // Logging out drops the cache that SignUp filled, so the same channel now finds nothing to log
    // in with.
    Channel::LogoutAll();
    Begin(guest);
    EXPECT_EQ(NextResult().message, "cache not found");

    // No channel exists for type 3, so Open gives null. Opening a type again gives a new channel,
    // and the one held from before answers Unavailable from then on.
    EXPECT_FALSE(Channel::Open(ChannelType{3}));
    EXPECT_NE(Channel::Open(ChannelType::None), guest);
    Begin(guest);
    EXPECT_EQ(NextResult().loginStatus, LoginStatus::Unavailable);
}

TEST_F(ChannelTest, FacebookLogsInOnceInitialisedAndThenQuicklyWithoutACache) {
    const auto facebook = Channel::Open(ChannelType::Facebook);
    // A login begun before the SDK is ready is not kept waiting: it ends at once with Preparing
    // and has to be begun again.
    Begin(facebook);
    EXPECT_EQ(NextResult().loginStatus, LoginStatus::Preparing);
    game.WaitUntil([&] { return !facebook->IsPreparing(); });

    // A quick login relies on an earlier one, so here it fails without any panel to answer.
    Begin(facebook, /*quick=*/true);
    EXPECT_EQ(NextResult().message, "not logged in");
    Begin(facebook);
    EXPECT_EQ(Answer("SimulatedFacebook/Panel/Cancel").loginStatus, LoginStatus::Cancelled);
    Begin(facebook);
    EXPECT_EQ(Answer("SimulatedFacebook/Panel/Fail").loginStatus, LoginStatus::ServiceError);

    Begin(facebook);
    // The second login is refused while the first still waits for its panel. Duplicated is
    // therefore first in the queue, and the Approve below answers the first login.
    Begin(facebook);
    EXPECT_EQ(NextResult().loginStatus, LoginStatus::Duplicated);
    const std::string userId = Answer("SimulatedFacebook/Panel/Approve").loginToken->GetUserId();
    EXPECT_EQ(Channel::FindLoggedInChannel(), ChannelType::Facebook);
    // Nothing is kept in the token cache, so the quick login below has to get the same user from
    // the channel itself.
    EXPECT_FALSE(LoginToken::HasCache(ChannelType::Facebook));

    Begin(facebook, /*quick=*/true);
    EXPECT_EQ(NextResult().loginToken->GetUserId(), userId);
    facebook->Logout();
    EXPECT_FALSE(facebook->IsLoggedIn());
}

class AppleTest : public ChannelTest {
protected:
    // Keeps the address instead of opening it, and reports success so that the login goes on to
    // wait for its answer.
    struct RecordingBrowser : Browser {
        std::string address;

        bool Launch(const std::string& opened) override {
            address = opened;
            return true;
        }
    };

    AppleTest() {
        // The members declared below are initialised before this body runs, so browser and apple
        // already exist here.
        Browser::Replace(browser);
        apple->UseAuthenticationServicesAPI = apple->UseRestAPI = true;
        apple->ClientId = "game";
        apple->RedirectUrl = "https://cdn.example/auth/apple.html";
    }

    // Runs before the base destructor, so the recording browser is taken out before the channels
    // are closed.
    ~AppleTest() override { Browser::Replace(nullptr); }

    // Plays the redirect that ends a browser login. The state is read from the address last
    // launched, so the answer fits the session just begun. Returns whether the channel took the
    // answer up.
    bool Return(const std::string& idToken) {
        const std::string state = Address::Query(browser->address)["state"];
        return apple->OnContinueLoginWithQuery({{"state", state}, {"id_token", idToken}, {"code", "code"}});
    }

    const std::shared_ptr<RecordingBrowser> browser = std::make_shared<RecordingBrowser>();
    const Shared<Channel_Apple> apple = Channel::Open(ChannelType::Apple).As<Channel_Apple>();
};

TEST_F(AppleTest, TheWebViewEndsTheLoginAsThePlayerChoosesAndCloses) {
    apple->UseWebView = true;

    Begin(apple);
    EXPECT_EQ(Answer("SimulatedApple/Panel/Cancel").loginStatus, LoginStatus::Cancelled);
    Begin(apple);
    const LoginResult failed = Answer("SimulatedApple/Panel/Fail");
    EXPECT_EQ(failed.loginStatus, LoginStatus::NetworkError);
    EXPECT_EQ(failed.code, 503);

    Begin(apple);
    // The state belongs to no session, so the login ends without looking at the token.
    Web::WebViewHelper::Handle()->onMessage(apple->RedirectUrl + "#state=forged&id_token=x");
    EXPECT_EQ(NextResult().message, "invalid session");
    // The next login shows a panel under the same name, so the old one must be gone before Answer
    // looks for a button.
    game.WaitUntilGone("SimulatedApple");

    Begin(apple);
    const auto token = Answer("SimulatedApple/Panel/Approve").loginToken;
    EXPECT_EQ(token->GetTokenCount(), 2);
    EXPECT_FALSE(Web::WebViewHelper::Handle());

    // Without client secrets there is nothing to verify the cached tokens with. The login still
    // succeeds, hands them back unchanged and says in its message that the check was skipped.
    Begin(apple, /*quick=*/true);
    const LoginResult quick = NextResult();
    EXPECT_EQ(quick.message, "skip verify (clientSecrets is none)");
    EXPECT_EQ(quick.loginToken->GetTokens(), token->GetTokens());
}

TEST_F(AppleTest, AnIdentityTokenThatNamesNobodyIsRefusedWithoutBeingShown) {
    // Five ways to have no user: an empty "sub", no "sub", broken JSON, a middle part that does
    // not decode to JSON, and one with a character outside the Base64 alphabet.
    for (const std::string& idToken : {IdentityToken(R"({"sub":""})"), IdentityToken("{}"), IdentityToken("{"),
                                       std::string("secret.payload."), std::string("a.!.secret")}) {
        Begin(apple);
        // The state is right, so the answer is accepted here. The bad token shows up later, as the
        // login's result.
        ASSERT_TRUE(Return(idToken));

        const LoginResult result = NextResult();
        EXPECT_EQ(result.loginStatus, LoginStatus::ServiceError) << idToken;
        // The message is a fixed text, so no part of the token can reach a log or a dialog through
        // it.
        EXPECT_EQ(result.message, "invalid id token") << idToken;
        EXPECT_FALSE(apple->IsLoggedIn());
    }
}

TEST_F(AppleTest, AStoppedLoginLeavesTheNextOneAlone) {
    Begin(apple);
    // Must be read before the second Begin, which opens a session with a state of its own.
    const std::string oldState = RestAPI::GetSessionForAuthentication();
    apple->Stop(LoginStatus::Timedout);
    Begin(apple);
    // The second login has had no answer yet, so this result can only be the stopped one's.
    EXPECT_EQ(NextResult().loginStatus, LoginStatus::Timedout);

    // Gives the stopped login some frames in which it could still disturb the new one.
    game.Step(3);
    EXPECT_FALSE(apple->OnContinueLogin(oldState, IdentityToken(R"({"sub":"eve"})"), "code", ""));
    // The name is chosen for its encoding: "nn~" ends in the 6-bit value 62 and "~~?" in 63, which
    // URL-safe Base64 writes as "-" and "_" where the plain alphabet has "+" and "/".
    EXPECT_TRUE(Return(IdentityToken(R"({"sub":"ann~~~?"})")));
    EXPECT_EQ(NextResult().loginToken->GetUserId(), "ann~~~?");
}

TEST_F(AppleTest, ASecondWebSignInEndsBoth) {
    Begin(apple);
    std::string reason;
    // Signin is called past the channel, whose own check would have answered Duplicated. The task
    // runs up to its first wait inside AddTask, so the reason is set before any frame passes.
    CoroutineTaskManager::AddTask(
        RestAPI::Signin(true, "", "", [&](auto, auto& why, auto&) { reason = why; }, false, {}));

    EXPECT_EQ(reason, "duplicated");
    EXPECT_EQ(NextResult().message, "process closed");
}

TEST_F(AppleTest, TheTokenEndpointTradesTheCodeForARefreshToken) {
    using Status = RestAPI::Status;
    // The table is keyed by client, and the "aud" claim of the token below names the same "game".
    const AppleClientSecrets secrets{{{"game", "key"}}};
    const auto token = LoginToken::Create(ChannelType::Apple, "ann", {IdentityToken(R"({"aud":"game"})"), "code"},
                                          AppleToken::TYPE, false);
    // Gives the last field of the form, which holds the grant: the code at first, the refresh
    // token once there is one. std::get throws if MakeForm returned something other than a form.
    const auto grantFor = [&](const Shared<LoginToken>& held) {
        return std::get<WebHeaders>(AppleTokenEndpoint::MakeForm(secrets, held)).back();
    };

    // The reply makes a new token and leaves the old one as it was, so the old one still offers
    // its code below.
    const auto renewed = AppleTokenEndpoint::ReadReply(*token, 200, "", R"({"refresh_token":"again"})").token;
    EXPECT_EQ(grantFor(token), WebHeaders::value_type("code", "code"));
    EXPECT_EQ(grantFor(renewed), WebHeaders::value_type("refresh_token", "again"));
    EXPECT_TRUE(apple->IsLoggedIn());

    // A 400 takes its reason from the body, or a fixed text if the body names none. For 503 and
    // 504 the reason is the transport's "error", and 504 counts as a time out. A 200 with an
    // unusable body fails with a fixed reason that leaves the body's "secret" out.
    const struct {
        int http;
        const char* body;
        Status status;
        const char* reason;
    } failures[] = {
        {400, R"({"error":"invalid_grant"})", Status::ServiceError, "invalid_grant"},
        {400, "{}", Status::ServiceError, "unknown_apple_error"},
        {503, "", Status::NetworkError, "error"},
        {504, "", Status::Timedout, "error"},
        {200, "secret", Status::NetworkError, "invalid response"},
        {200, R"({"id_token":"secret"})", Status::ModuleError, "new id token error"},
    };
    for (const auto& expected : failures) {
        const AppleOutcome outcome = AppleTokenEndpoint::ReadReply(*token, expected.http, "error", expected.body);
        EXPECT_EQ(outcome.status, expected.status) << expected.body;
        EXPECT_EQ(outcome.reason, expected.reason);
    }
}

}  // namespace

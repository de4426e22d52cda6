/*
 * Carries a sign-in from the channel's answer to the report that the caller hears. Login packs the
 * request and callback into an Attempt, then runs the channel's routine as a task that ends in
 * OnChannelDone. Facebook's and guests' tokens are reported from there, while Apple's take one
 * more trip to the game server and end in OnAppleReply. The Attempt travels by value inside each
 * callback, so sign-ins share no state here.
 */
#include "account/reply_codes.h"
#include "account/sign_in/social_network.h"
#include "content/while_open.h"
#include "net/api/apple.h"
#include "net/sign_in/apple_outcome.h"
#include "net/sign_in/channel.h"
#include "toolkit/tasks/coroutine_task_manager.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Engine::Shared;
using SNS::LoginStatus;
using SNS::LoginToken;

namespace {

namespace AppleToken = SNS::AppleToken;
using Status = SocialNetwork::Result::Status;

Status ToFailure(LoginStatus status) {
    switch (status) {
        case LoginStatus::Cancelled: return Status::Cancelled;
        case LoginStatus::Duplicated: return Status::Duplicated;
        case LoginStatus::Failed: return Status::Failed;
        case LoginStatus::Preparing: return Status::Preparing;
        case LoginStatus::Unavailable: return Status::Unavailable;
        // Result has no status for a timeout, so it counts as a network error.
        case LoginStatus::Timedout:
        case LoginStatus::NetworkError: return Status::NetworkError;
        default: return Status::Unknown;
    }
}

/// One sign-in, which ends with one report.
struct Attempt {
    SocialNetwork::Result request;
    SocialNetwork::Callback callback;

    // Starts from a copy of the request, so quick, channelType and authProvider come back
    // unchanged with every outcome.
    void Report(Status status, std::string userId = {}, std::string password = {}) const {
        SocialNetwork::Result result = request;
        result.status = status;
        result.userId = std::move(userId);
        result.password = std::move(password);
        callback(result);
    }

    /// Also drops the credential, lest it come back at the next quick sign-in.
    void Reject(Status status) const {
        // The logout comes before the report, so a callback that signs in again at once does not
        // start ahead of it.
        SocialNetwork::Logout(request.channelType);
        Report(status);
    }

    void OnChannelDone(const SNS::LoginResult& outcome) const {
        if (outcome.IsFailed()) return Report(ToFailure(outcome.loginStatus));

        const Shared<LoginToken>& token = outcome.loginToken;
        if (!LoginToken::IsValid(token) || token->GetUserId().empty()) return Reject(Status::InvalidLoginToken);
        // Apple must branch off before the next check, which would reject a token whose element 0
        // is empty.
        if (request.channelType == SNS::ChannelType::Apple) return TradeAppleToken(token);
        if (token->GetToken(0).empty()) return Reject(Status::InvalidLoginToken);

        Report(Status::Ok, token->GetUserId(), token->GetToken(0));
    }

    void TradeAppleToken(const Shared<LoginToken>& token) const {
        if (token->GetTokenType() != AppleToken::TYPE) return Reject(Status::IncorrectCredential);

        // The callback takes its own copies of the Attempt and the token pointer, since this
        // method returns before the reply arrives.
        const auto onReply =
            WhileOpen<SocialNetwork>([*this, token](const Api::Http::Handle& handle, const std::string& serverToken) {
                OnAppleReply(handle, *token, serverToken);
            });

        HandleOnlyCodes({ApiCode::NOT_EXIST_AUTHENTICATION, ApiCode::INCORRECT_AUTHENTICATION_INFO});
        // A server credential is there once OnAppleReply has stored one; it is then extended
        // instead of trading the ID token and code.
        if (const std::string kept = token->GetToken(AppleToken::SERVER_CREDENTIAL); kept.empty()) {
            Api::Http::Apple::exchangeToken(token->GetToken(AppleToken::ID_TOKEN),
                                            token->GetToken(AppleToken::AUTH_CODE), onReply);
        } else {
            Api::Http::Apple::extendToken(kept, onReply);
        }
    }

    void OnAppleReply(const Api::Http::Handle& handle, LoginToken& token, const std::string& serverToken) const {
        const ApiCode code = CodeOf(handle);
        if (code == ApiCode::NOT_EXIST_AUTHENTICATION || code == ApiCode::INCORRECT_AUTHENTICATION_INFO) {
            return Reject(Status::InvalidAuthentication);
        }
        // Unlike Reject, this keeps the credential, so a later quick sign-in can try it again.
        if (code != ApiCode::SUCCESS || serverToken.empty()) return Report(Status::Unknown);

        LoginToken::Tokens elements = token.GetTokens();
        // Cuts or pads the list so that push_back lands exactly on index SERVER_CREDENTIAL. Were
        // that index 2, lists of 1 and of 3 elements would both end up with 3, the last being the
        // new token.
        elements.resize(AppleToken::SERVER_CREDENTIAL);
        elements.push_back(serverToken);
        token.Exchange({}, {}, std::move(elements), /*cache=*/true);
        Report(Status::Ok, token.GetUserId(), serverToken);
    }
};

}  // namespace

void SocialNetwork::Login(SNS::ChannelType channelType, bool quick, Callback callback) {
    const Attempt attempt{{.quick = quick, .channelType = channelType, .authProvider = ToAuthProvider(channelType)},
                          std::move(callback)};

    const auto channel = SNS::Channel::GetChannel(channelType);
    // This report reaches the callback before Login returns.
    if (!channel) return attempt.Report(Status::Unavailable);

    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        channel->Login(quick, [attempt](const SNS::LoginResult& outcome) { attempt.OnChannelDone(outcome); }));
}

}  // namespace Program::Model::Service::Content

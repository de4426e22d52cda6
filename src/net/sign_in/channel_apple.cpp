/*
 * Sends an Apple login down one of two routes and turns their different outcomes into the common
 * LoginStatus. OnLogin picks the route, the chosen API calls back OnNativeDone or OnWebDone, and
 * either one ends the login through OnDone. Both APIs are called without an object, so what they
 * hold of a login is cleared through OnClear.
 */
#include "net/sign_in/channel_apple.h"

#include "platform/runtime/number_text.h"

using namespace Engine;

namespace SNS {

namespace {

LoginStatus ToLoginStatus(AppleNativeAPI::Status status) {
    using enum AppleNativeAPI::Status;
    switch (status) {
        case Ok: return LoginStatus::Ok;
        case Unavailable: return LoginStatus::Unavailable;
        case Duplicated: return LoginStatus::Duplicated;
        case Cancelled: return LoginStatus::Cancelled;
        case Failed: return LoginStatus::Failed;
        case InvalidArgument: return LoginStatus::DeveloperError;
        case InvalidIdToken: return LoginStatus::ServiceError;
        // A status not listed above must not pass as a success.
        default: return LoginStatus::ModuleError;
    }
}

LoginStatus ToLoginStatus(AppleOutcome::Status status) {
    using enum AppleOutcome::Status;
    switch (status) {
        case Ok: return LoginStatus::Ok;
        case Duplicated: return LoginStatus::Duplicated;
        case Cancelled: return LoginStatus::Cancelled;
        case Failed: return LoginStatus::Failed;
        case Timedout: return LoginStatus::Timedout;
        case NetworkError: return LoginStatus::NetworkError;
        case ServiceError:
        case InvalidIdToken: return LoginStatus::ServiceError;
        case InvalidArgument: return LoginStatus::DeveloperError;
        default: return LoginStatus::ModuleError;
    }
}

}  // namespace

bool Channel_Apple::OnContinueLogin(const std::string& session, const std::string& idTokenRaw,
                                    const std::string& authCode, const std::string& error) {
    return RestAPI::OnContinueAuthorize(session, idTokenRaw, authCode, error);
}

bool Channel_Apple::OnContinueLoginWithQuery(const RestAPI::Query& query) {
    return RestAPI::OnContinueAuthorizeWithQuery(query);
}

// Not a coroutine itself: it runs to its end when called and hands over the routine of the chosen
// API. The native route needs both its flag and a system that offers it; otherwise the web route
// is tried.
Routine Channel_Apple::OnLogin() {
    if (UseAuthenticationServicesAPI && AppleNativeAPI::IsAvailable()) {
        return AppleNativeAPI::Signin(/*quick=*/false, {this, &Channel_Apple::OnNativeDone});
    }
    if (UseRestAPI) {
        return RestAPI::Signin(IsQuick(), ClientId, RedirectUrl, {this, &Channel_Apple::OnWebDone}, UseWebView,
                               ClientSecrets);
    }

    OnDone(LoginStatus::DeveloperError, nullptr, 0, "no matching api");
    // OnDone has already ended the login, so RunLogin does not step this empty routine.
    return {};
}

void Channel_Apple::OnNativeDone(AppleNativeAPI::Status status, const std::string& reason,
                                 const Shared<LoginToken>& token) {
    OnDone(ToLoginStatus(status), token, 0, reason);
}

void Channel_Apple::OnWebDone(RestAPI::Status status, const std::string& reason, const Shared<LoginToken>& token) {
    // A network error carries its HTTP status in the reason: "503" gives code 503, and a text that
    // is no number gives -1. Other outcomes give 0.
    const int code = status == RestAPI::Status::NetworkError ? TryParseNumber<int>(reason).value_or(-1) : 0;
    OnDone(ToLoginStatus(status), token, code, reason);
}

// Runs as each login ends, before the receiver is called. Clearing both spares remembering which
// route ran.
void Channel_Apple::OnClear() {
    AppleNativeAPI::Clear();
    RestAPI::Clear();
}

bool Channel_Apple::IsLoggedInForService() const {
    return LoginToken::HasCache(ChannelType::Apple);
}

void Channel_Apple::OnUpdate() {
    AppleNativeAPI::Update();
}

}  // namespace SNS

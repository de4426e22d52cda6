#pragma once

#include <string>

#include "net/sign_in/apple_outcome.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/routine.h"

namespace SNS {

/// Sign in with Apple through its authorisation page, one sign-in at a time. The answer comes back through the web
/// view or, from the system's browser, through the game's deep link.
class AppleRestAPI {
public:
    using Status = AppleOutcome::Status;
    using Receiver = Engine::Delegate<void(Status, const std::string& reason, const Engine::Shared<LoginToken>&)>;
    using Query = Engine::OrderedMap<std::string, std::string>;

    static constexpr const char* WEBVIEW_TASKNAME = "APPLE_VIEW_TASK";

    /// A quick one only verifies the cached token. Starting a second one ends both.
    static Engine::Routine Signin(bool quick, std::string clientId, std::string redirectUrl, Receiver onDone,
                                  bool useWebView, AppleClientSecrets clientSecrets);

    /// Takes the page's answer. False, with nothing changed, unless one is awaited and `session` is its state value.
    static bool OnContinueAuthorize(const std::string& session, const std::string& idTokenRaw,
                                    const std::string& authCode, const std::string& error);
    static bool OnContinueAuthorizeWithQuery(const Query& query);

    /// Abandons the running sign-in and closes its web view.
    static void Clear();

    static bool IsRun();
    static bool IsWaitForAuthentication();
    static std::string GetSessionForAuthentication();
};

}  // namespace SNS

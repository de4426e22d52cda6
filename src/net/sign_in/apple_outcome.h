#pragma once

#include <map>
#include <optional>
#include <string>

#include "net/sign_in/login_token.h"

namespace SNS {

/// The form of the login token of Sign in with Apple.
namespace AppleToken {

inline constexpr const char* TYPE = "APPLE_ID_CREDENTIAL";

/// The indices of its texts.
inline constexpr int ID_TOKEN = 0;
inline constexpr int AUTH_CODE = 1;
inline constexpr int REFRESH_TOKEN = 2;
inline constexpr int SERVER_CREDENTIAL = 3;  ///< The game server's; the account layer adds it.

}  // namespace AppleToken

/// The secrets for Apple's token endpoint, by client id. Without them, tokens are not verified.
using AppleClientSecrets = std::optional<std::map<std::string, std::string>>;

/// How a step of the web sign-in ended.
struct AppleOutcome {
    enum class Status {
        Ok,
        Duplicated,
        Cancelled,
        Failed,
        Timedout,
        NetworkError,
        ServiceError,
        ModuleError,
        InvalidArgument,
        InvalidIdToken,
    };

    Status status = Status::Failed;
    std::string reason;  ///< Shown and logged, so it holds no token and no reply body.
    Engine::Shared<LoginToken> token;

    static AppleOutcome HttpFailure(int httpStatus, std::string reason) {
        const bool timedOut = httpStatus == 408 || httpStatus == 504;
        return {timedOut ? Status::Timedout : Status::NetworkError, std::move(reason)};
    }
};

}  // namespace SNS

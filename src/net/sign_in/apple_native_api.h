#pragma once

#include <array>
#include <string>

#include "net/sign_in/login_token.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/routine.h"

namespace SNS {

/// Sign in with Apple through the system API of Apple's own platforms, as it answers on a platform without that API.
class AppleNativeAPI {
public:
    enum class Status {
        Ok,
        Unavailable,
        Duplicated,
        Cancelled,
        Failed,
        InvalidArgument,
        InvalidIdToken,
        UnknownCredential
    };
    enum class SupportPlatform { None = -1, macOS, iOS, tvOS };
    using Receiver = Engine::Delegate<void(Status, const std::string& reason, const Engine::Shared<LoginToken>&)>;

    /// The first system versions with the API, by SupportPlatform.
    static constexpr const char* TargetVersion_macOS = "10.15";
    static constexpr const char* TargetVersion_iOS = "13.0";
    static constexpr const char* TargetVersion_tvOS = "13.0";
    static constexpr std::array TargetVersions{TargetVersion_macOS, TargetVersion_iOS, TargetVersion_tvOS};

    /// Hears the user id of revoked credentials.
    static inline Engine::Delegate<void(const std::string&)> OnCredentialsRevoked;

    static Engine::Routine Signin(bool /*quick*/, Receiver onDone) {
        co_return onDone(Status::Unavailable, "unavailable", nullptr);
    }

    // No native sign-in ever runs here, so there is nothing to schedule, update or clear.
    static void SetSchedule(const Engine::Action& /*callback*/) {}
    static void Update() {}
    static void Clear() {}

    static bool IsAvailable() { return GetSupportPlatform() != SupportPlatform::None; }
    static bool IsRun() { return false; }
    static SupportPlatform GetSupportPlatform() { return SupportPlatform::None; }
    static std::string GetTargetVersion() { return {}; }
    static std::string GetCurrentVersion() { return {}; }
};

}  // namespace SNS

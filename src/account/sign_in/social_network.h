#pragma once

#include <string>

#include "core/domain/account_types.h"
#include "core/singleton/singleton.h"
#include "net/sign_in/login_types.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/ordered_map.h"

namespace Program::Model::Service::Content {

/// The door to the sign-in channels: turns a guest's, Apple's or Facebook's sign-in into the user id and password that
/// the game server takes. The channels are open as long as it is.
class SocialNetwork : public Core::ContentsSingleton<SocialNetwork> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    using AuthProviderType = Domain::Type::AuthProviderType;

    struct Result {
        enum class Status {
            Ok,
            Cancelled,
            Duplicated,
            Failed,
            Preparing,
            Unavailable,
            NetworkError,
            InvalidLoginToken,
            InvalidReceipt,
            InvalidAuthentication,
            IncorrectCredential,
            Unknown,
        };

        Status status = Status::Ok;
        bool quick = false;
        SNS::ChannelType channelType = SNS::ChannelType::None;
        AuthProviderType authProvider = AuthProviderType::Temp;
        std::string userId, password;  ///< Empty after a failure.

        std::string ToSimpleString() const;

        /// Masks the password.
        std::string ToString() const;
    };
    using Callback = Engine::Delegate<void(const Result&)>;

    static Engine::Listeners<>& OnFacebookInitDone();

    /// Hears whether the game's view is shown.
    static Engine::Listeners<bool>& OnFacebookHideQuelt();

    /// A quick sign-in is silent. A channel whose credential proves useless is signed out.
    static void Login(SNS::ChannelType channelType, bool quick, Callback callback);

    /// Hands over the query of the web sign-in's redirect. Only Apple has one; when it refuses, its sign-in fails.
    static bool ContinueSignin(SNS::ChannelType channelType, const Engine::OrderedMap<std::string, std::string>& query);

    /// These delete the stored credential too.
    static void Logout(SNS::ChannelType channelType);
    static void LogoutAll();
    static void LogoutAllWithoutSpecificChannel(SNS::ChannelType kept);

    /// Ends a running sign-in with that status.
    static void Stop(SNS::ChannelType channelType, SNS::LoginStatus status);
    static void StopAll(SNS::LoginStatus status);

    /// All false for a channel that is not open.
    static bool IsAvailable(SNS::ChannelType channelType);
    static bool IsPreparing(SNS::ChannelType channelType);
    static bool IsRun(SNS::ChannelType channelType);
    static bool IsLoggedIn(SNS::ChannelType channelType);

    static void Update();

    static SNS::ChannelType ToChannelType(AuthProviderType provider);
    static AuthProviderType ToAuthProvider(SNS::ChannelType channelType);
};

}  // namespace Program::Model::Service::Content

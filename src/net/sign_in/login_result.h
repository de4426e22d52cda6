/*
 * Carries how a login ended from the channel to its receiver. Channel::OnDone fills the fields by
 * position and other code by name, and both rely on their order here.
 */
#pragma once

#include <exception>
#include <string>

#include "net/sign_in/login_token.h"

namespace SNS {

/// The outcome of one login.
struct LoginResult {
    // A result left unfilled does not count as a success.
    LoginStatus loginStatus = LoginStatus::Failed;
    bool quick = false;
    ChannelType channelType = ChannelType::None;
    Engine::Shared<LoginToken> loginToken;  ///< Null after a failure.
    // It is -1 when Apple's web route gives no readable number for such an error.
    int code = 0;                           ///< The HTTP status of a network error.
    std::string message;
    std::exception_ptr exception;

    LoginStatus GetLoginStatus() const { return loginStatus; }
    bool IsSucceed() const { return loginStatus == LoginStatus::Ok; }
    bool IsFailed() const { return !IsSucceed(); }
    bool IsQuick() const { return quick; }
    ChannelType GetChannelType() const { return channelType; }
    const Engine::Shared<LoginToken>& GetLoginToken() const { return loginToken; }
    int GetCode() const { return code; }
    const std::string& GetMessage() const { return message; }
    std::exception_ptr GetException() const { return exception; }

    std::string ToString() const;
};

}  // namespace SNS

/*
 * Signs a guest in from the cache alone. SignUp stores the token there without needing an open
 * channel, and OnLogin reads it back in a single step, quick or not.
 */
#include "net/sign_in/channel_temp.h"

namespace SNS {

LoginResult Channel_Temp::SignUp(std::string userId, LoginToken::Tokens tokens) {
    const auto token =
        LoginToken::Create(ChannelType::None, std::move(userId), std::move(tokens), LoginToken::DEFAULT_TYPE, true);
    // Create returns null before it writes anything, so a guest already cached stays as it was.
    if (!token) return {.loginStatus = LoginStatus::DeveloperError, .message = "empty userId or tokens"};
    return {.loginStatus = LoginStatus::Ok, .loginToken = token};
}

Engine::Routine Channel_Temp::OnLogin() {
    const auto token = LoginToken::CreateFromCache(ChannelType::None);
    if (!LoginToken::IsValid(token)) co_return OnDone(LoginStatus::Failed, nullptr, 0, "cache not found");
    OnDone(LoginStatus::Ok, token);
}

bool Channel_Temp::IsLoggedInForService() const {
    return LoginToken::HasCache(ChannelType::None);
}

}  // namespace SNS

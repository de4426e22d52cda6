#pragma once

#include "net/sign_in/channel.h"

namespace SNS {

/// The guest channel: its login is the token that the game server issued, read from the cache.
class Channel_Temp : public Channel {
public:
    /// Caches the guest's user id and secret for later logins.
    static LoginResult SignUp(std::string userId, LoginToken::Tokens tokens);

protected:
    Engine::Routine OnLogin() override;
    bool IsLoggedInForService() const override;
};

}  // namespace SNS

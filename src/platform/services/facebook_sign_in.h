#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/delegate.h"
#include "platform/services/replaceable.h"

namespace Engine {

struct FacebookSettings {
    std::string appId, clientToken;
    bool cookie = true, logging = true, status = true, xfbml = false, frictionlessRequests = true;
    std::string authResponse;
    std::string locale = "en_US";
};

struct FacebookToken {
    std::string userId, text;
};

struct FacebookAnswer {
    std::string error;
    bool cancelled = false;
    std::optional<FacebookToken> token;
};

/// Sign-in with Facebook. Answers come in a later frame, and a session lasts between runs. The stand-in's panel is
/// "SimulatedFacebook".
class FacebookSignIn : public Replaceable<FacebookSignIn> {
public:
    /// Receives nothing when the service gave no answer at all.
    using Receiver = Delegate<void(const std::optional<FacebookAnswer>&)>;

    static std::shared_ptr<FacebookSignIn> MakeStandIn();

    /// `onGameShown` hears false when a dialogue covers the game, and true when it has gone.
    virtual void Initialise(const FacebookSettings& settings, Action done, Delegate<void(bool)> onGameShown) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void ReportActivation() = 0;

    virtual void LogIn(const std::vector<std::string>& permissions, Receiver receiver) = 0;
    virtual void RefreshToken(Receiver receiver) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogOut() = 0;
};

}  // namespace Engine

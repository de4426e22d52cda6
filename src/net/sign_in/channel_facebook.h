#pragma once

#include "net/sign_in/channel.h"
#include "platform/services/facebook_sign_in.h"

namespace SNS {

/// Sign-in with Facebook. Its token is never cached: a quick login relies on the service's own session.
/// It is opened with a Configure, with an auth-response text, or with nothing.
class Channel_Facebook : public Channel {
public:
    enum class InitStatus { None, Initing, Inited };
    using Configure = Engine::FacebookSettings;

    static inline Engine::Action OnInitComplete;
    /// Hears false when the service covers the game, and true when the game shows again.
    static inline Engine::Delegate<void(bool)> OnHideQuelt;

    std::vector<std::string> Permissions;

    /// The service is initialised once in a run, however often the channel opens.
    static InitStatus GetInitStatus() { return initStatus_; }
    bool IsPreparing() const override { return initStatus_ != InitStatus::Inited; }

protected:
    void OnOpen(const Engine::Value& configure) override;
    Engine::Routine OnLogin() override;
    void OnLogout() override;
    bool IsLoggedInForService() const override;

private:
    void OnAnswer(const std::optional<Engine::FacebookAnswer>& answer);

    static inline InitStatus initStatus_ = InitStatus::None;
};

}  // namespace SNS

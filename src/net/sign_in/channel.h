#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/sign_in/login_result.h"
#include "platform/runtime/bytes.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/value.h"

namespace SNS {

/// One way to sign in, and the registry of those that are open. Failures are results, never exceptions.
class Channel : public std::enable_shared_from_this<Channel> {
public:
    using Receiver = Engine::Delegate<void(const LoginResult&)>;

    std::string ClientId;     ///< At the sign-in service.
    std::string RedirectUrl;  ///< Where the service returns to.
    bool UseWebView = false;  ///< Rather than the system's browser.

    virtual ~Channel() = default;

    /// Closes an open channel of that type first. Null when there is no such channel to be had.
    static Engine::Shared<Channel> Open(ChannelType channelType, const Engine::Value& configure = {});
    /// A running login ends as Cancelled, and the object is unavailable for good.
    static void Close(ChannelType channelType);
    static void CloseAll();

    static Engine::Shared<Channel> GetChannel(ChannelType channelType);
    static bool HasChannel(ChannelType channelType) { return GetChannel(channelType) != nullptr; }
    /// The available ones, in the order of their types.
    static std::vector<Engine::Shared<Channel>> GetChannels();

    static void StopAll(LoginStatus loginStatus);
    static void LogoutAll();
    static void UpdateAll();

    /// The default order of FindLoggedInChannel.
    static std::span<const ChannelType> GetChannelTypes();
    /// None when there is none.
    static ChannelType FindLoggedInChannel(std::span<const ChannelType> order = GetChannelTypes());

    /// Kept in the preferences.
    static void SetActiveChannel(ChannelType channelType);
    static ChannelType GetActiveChannel();

    /// Base64 in the URL-safe alphabet, unpadded. Reading throws on anything else.
    static std::string ToBase64SafeUrlString(Engine::ByteSpan bytes);
    static Engine::Bytes FromBase64SafeUrlString(std::string_view text);

    ChannelType GetChannelType() const { return channelType_; }
    bool IsRun() const { return run_; }
    bool IsQuick() const { return quick_; }
    bool IsAvailable() const { return available_ && IsAvailableForService(); }
    virtual bool IsPreparing() const { return false; }
    bool IsLoggedIn() const { return IsReady() && IsLoggedInForService(); }

    /// The login, for the caller to run as a task. A quick one is silent: it uses what the channel already knows.
    [[nodiscard]] Engine::Routine Login(bool quick, Receiver onDone);
    /// Ends a running login with that status. False when none runs.
    bool Stop(LoginStatus loginStatus);
    /// Also deletes the cached token.
    void Logout();
    void Update();

    std::string ToString() const;

protected:
    virtual void OnOpen(const Engine::Value& /*configure*/) {}
    virtual void OnClose() {}
    virtual bool IsAvailableForService() const { return true; }
    /// Calls OnDone before it ends. It is stepped no further once the login is over, and the channel outlives it.
    virtual Engine::Routine OnLogin() = 0;
    /// Forgets the state of the login that has just ended.
    virtual void OnClear() {}
    virtual void OnLogout() {}
    virtual bool IsLoggedInForService() const { return false; }
    virtual void OnUpdate() {}

    void OnDone(LoginStatus loginStatus, Engine::Shared<LoginToken> loginToken = nullptr, int code = 0,
                std::string message = {}, std::exception_ptr exception = nullptr);

private:
    static Engine::Routine RunLogin(Engine::Shared<Channel> self, bool quick, Receiver onDone);
    bool IsReady() const { return IsAvailable() && !IsPreparing(); }
    /// Ok when a login may start.
    LoginStatus Admission() const;

    ChannelType channelType_ = ChannelType::None;
    bool available_ = true;
    bool run_ = false;
    bool quick_ = false;
    Receiver onDone_;
    unsigned endedLogins_ = 0;  ///< Tells a stopped login's task from that of the login which followed it.
};

}  // namespace SNS

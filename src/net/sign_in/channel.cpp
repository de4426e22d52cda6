/*
 * Runs one login from start to end, whichever service is behind it. Login admits or refuses the
 * request, then steps the derived channel's OnLogin until OnDone has counted that login as ended.
 * A stop, a logout and a normal finish all pass through OnDone, which resets the state before the
 * receiver hears the result.
 */
#include "net/sign_in/channel.h"

#include <algorithm>

#include "platform/runtime/base64.h"
#include "platform/runtime/format.h"

using namespace Engine;

namespace SNS {

Routine Channel::Login(bool quick, Receiver onDone) {
    return RunLogin(shared_from_this(), quick, std::move(onDone));
}

Routine Channel::RunLogin(Shared<Channel> self, bool quick, Receiver onDone) {
    // A refusal goes straight to the new receiver, not through OnDone, which would end the login
    // already running.
    if (const LoginStatus refusal = self->Admission(); refusal != LoginStatus::Ok) {
        co_return onDone({.loginStatus = refusal, .quick = quick, .channelType = self->channelType_});
    }

    self->run_ = true;
    self->quick_ = quick;
    self->onDone_ = std::move(onDone);

    // Read before OnLogin, which may call OnDone at once. Testing run_ would not do, since the
    // receiver may start another login and set it again.
    const unsigned endedBefore = self->endedLogins_;
    Routine login = self->OnLogin();
    while (self->endedLogins_ == endedBefore && login.Step()) co_yield login.TakeYield();
}

LoginStatus Channel::Admission() const {
    if (!IsAvailable()) return LoginStatus::Unavailable;
    if (IsPreparing()) return LoginStatus::Preparing;
    return run_ ? LoginStatus::Duplicated : LoginStatus::Ok;
}

bool Channel::Stop(LoginStatus loginStatus) {
    if (!run_) return false;

    OnDone(loginStatus);
    return true;
}

void Channel::Logout() {
    if (!IsReady()) return;

    // The receiver that Stop calls may close the channel and so drop the registry's reference to
    // it.
    const auto keptAlive = shared_from_this();
    Stop(LoginStatus::Cancelled);
    OnLogout();
    LoginToken::DeleteCache(channelType_);
}

void Channel::Update() {
    if (IsReady()) OnUpdate();
}

void Channel::OnDone(LoginStatus loginStatus, Shared<LoginToken> loginToken, int code, std::string message,
                     std::exception_ptr exception) {
    OnClear();

    // The state is reset before the call, so that the receiver can start the next login without
    // having it overwritten here.
    const Receiver receiver = std::move(onDone_);
    const bool quick = std::exchange(quick_, false);
    run_ = false;
    ++endedLogins_;

    receiver({loginStatus, quick, channelType_, std::move(loginToken), code, std::move(message), std::move(exception)});
}

std::string Channel::ToBase64SafeUrlString(ByteSpan bytes) {
    std::string text = Base64::Encode(bytes);
    std::erase(text, '=');
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    return text;
}

Bytes Channel::FromBase64SafeUrlString(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Restores the padding: 6 characters leave 2 and get two signs, 7 leave 3 and get one. A
    // remainder of 1 fits no Base64 text and goes to Decode as it is.
    if (const size_t rest = standard.size() % 4; rest >= 2) standard.append(4 - rest, '=');
    return Base64::Decode(standard);
}

std::string Channel::ToString() const {
    const Json record = Json::Object{
        {"channelType", ToText(channelType_)},
        {"available", available_},
        {"clientId", ClientId},
        {"redirectUrl", RedirectUrl},
        {"useWebView", UseWebView},
        {"loggedIn", IsLoggedIn()},
        {"run", run_},
        {"quick", quick_},
    };
    return record.Dump();
}

}  // namespace SNS

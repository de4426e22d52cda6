/*
 * Initialises Facebook's service and signs in through it. A login hands the service a mailbox,
 * waits frame by frame for the answer, and lets OnAnswer turn it into one OnDone call. The
 * initialisation state is static, so it outlasts the channel object.
 */
#include "net/sign_in/channel_facebook.h"

using namespace Engine;

namespace SNS {

namespace {

/// Shared with the service, whose answer may come after the login has been stopped.
struct Mailbox {
    // Kept apart from the answer, because a null answer is an answer too and must end the wait.
    bool answered = false;
    std::optional<FacebookAnswer> answer;

    void Receive(const std::optional<FacebookAnswer>& received) {
        answered = true;
        answer = received;
    }
};

}  // namespace

void Channel_Facebook::OnOpen(const Value& configure) {
    if (initStatus_ != InitStatus::None) return;

    FacebookSignIn& facebook = FacebookSignIn::Get();
    if (facebook.IsInitialised()) return facebook.ReportActivation();

    std::optional<Configure> settings = configure.TryAs<Configure>();
    if (!settings) {
        initStatus_ = InitStatus::Initing;
        settings = Configure{.authResponse = configure.TryAs<std::string>().value_or("")};
    }

    // Captures no channel, since the one being opened may be closed by then. The state changes
    // first, so that listeners of OnInitComplete no longer find the channel preparing.
    const auto onComplete = [] {
        initStatus_ = InitStatus::Inited;
        OnInitComplete();
    };
    facebook.Initialise(*settings, onComplete, [](bool gameShown) { OnHideQuelt(gameShown); });
}

Routine Channel_Facebook::OnLogin() {
    // Each login has its own mailbox, so that a late answer to a stopped one is not taken for the
    // answer to the next.
    const auto mailbox = std::make_shared<Mailbox>();

    if (!IsQuick()) {
        FacebookSignIn::Get().LogIn(Permissions, {mailbox, &Mailbox::Receive});
    } else if (IsLoggedInForService()) {
        FacebookSignIn::Get().RefreshToken({mailbox, &Mailbox::Receive});
    } else {
        co_return OnDone(LoginStatus::Failed, nullptr, 0, "not logged in");
    }

    while (!mailbox->answered) co_yield NextFrame{};
    OnAnswer(mailbox->answer);
}

void Channel_Facebook::OnAnswer(const std::optional<FacebookAnswer>& answer) {
    if (!answer) return OnDone(LoginStatus::ServiceError, nullptr, 0, "result is null");
    if (!answer->error.empty()) return OnDone(LoginStatus::ServiceError, nullptr, 0, answer->error);
    if (answer->cancelled) return OnDone(LoginStatus::Cancelled);

    // A missing token is replaced by a default one. Create returns null when the user id is empty,
    // and the login then ends as ModuleError.
    const FacebookToken access = answer->token.value_or(FacebookToken());
    const auto token =
        LoginToken::Create(ChannelType::Facebook, access.userId, {access.text}, LoginToken::DEFAULT_TYPE, false);
    if (!token) return OnDone(LoginStatus::ModuleError, nullptr, 0, "access token is null");
    OnDone(LoginStatus::Ok, token);
}

void Channel_Facebook::OnLogout() {
    FacebookSignIn::Get().LogOut();
}

bool Channel_Facebook::IsLoggedInForService() const {
    return FacebookSignIn::Get().IsLoggedIn();
}

}  // namespace SNS

/*
 * Signs the player in, by the provider remembered from before or by one chosen in the login popup,
 * and then logs in to the game server. SetStateSocialLogin is the shared step: it gets a
 * credential from a channel and passes it to the setter given as next. A quick login that fails
 * for good falls back to SelectLogin without an error popup. The paths meet in
 * SetStateGameServerLogin, whose result leads to the terms, to a first nickname, to a fresh
 * sign-in or back to choosing.
 */
#include "content/settings/locale.h"
#include "core/ads/ads.h"
#include "core/errors/except_handler.h"
#include "flow/title/title.h"
#include "net/sign_in/login_token.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"
#include "platform/services/credentials.h"
#include "screens/title/login_popup.h"

namespace Program::Presents {

using Engine::Shared;
using Model::Domain::Code::LocaleCode;
using Model::Domain::Type::AuthProviderType;
using Model::Service::Content::Locale;
using Model::Service::Content::SocialNetwork;
using Model::Service::Implement::ExceptHandler;
using SNS::ChannelType;
using View::Pop::Popup;

namespace {

// The counter is raised before the comparison, so runs 1, 2 and 3 of the task return and run 4
// signs in.
constexpr int AUTO_LOGIN_FRAME = 4;

/// None stands for a guest.
ChannelType ChosenChannel(const Popup::Result& answer) {
    if (!answer.isOk) return ChannelType::None;

    // The popup names the chosen provider in extra, and letter case does not matter: "FB" becomes
    // "fb" and gives Facebook. A missing or unknown name gives None, which signs up a guest.
    const std::string name = Engine::Utf8::ToLower(answer.extra.TryAs<std::string>().value_or(""));
    if (name == "apple") return ChannelType::Apple;
    return name == "fb" || name == "facebook" ? ChannelType::Facebook : ChannelType::None;
}

/// A guest's credential outlasts the preferences, and signing up again would write over it.
std::optional<AuthProviderType> RememberedProvider() {
    if (const auto provider = Model::Service::Content::Account::AutoLoginProvider()) return provider;
    return SNS::LoginToken::HasCache(ChannelType::None) ? std::optional(AuthProviderType::Temp) : std::nullopt;
}

std::string DescribeExcept(const Engine::Value& reason) {
    return Engine::Format("Except:{0}.{1}", reason.IsNull() ? "" : Engine::ClassName(reason.Type()), reason);
}

}  // namespace

void Title::SetStateAutoLogin() {
    SetState(State::AutoLogin);

    // AutoLogin can be entered again, as from SetStateCheckTermsAgree, and would otherwise go on
    // from the old count.
    skip3Frame_ = 0;
    AddStateTask([this] {
        if (++skip3Frame_ < AUTO_LOGIN_FRAME) return;

        const auto provider = RememberedProvider();
        if (!provider) return SetStateSelectLogin();
        SetStateSocialLogin(SocialNetwork::ToChannelType(*provider), /*quick=*/true, &Title::SetStateGameServerLogin);
    });
}

void Title::SetStateSelectLogin() {
    // On true the offer has already entered its own state, so nothing below may run.
    if (OfferLostAccount()) return;
    SetState(State::SelectLogin);
    View()->SetMainViewVisible(true);
    View()->SetLoading(false);

    auto params = Engine::MakeShared<View::Pop::Content::LoginPopup::Params>();
    params->directBuild = true;
    params->onBackOverrideExternal = [](Popup&) {};
    // The popup takes one notice, so the first cause found wins. The state of the credential store
    // comes first, because while it cannot be read, a sign-in may only seem to be missing.
    if (Engine::Credentials::IsDamaged()) {
        params->title = Locale::Get(LocaleCode::LOGIN_DAMAGED_TITLE, "SIGN-IN DAMAGED_");
        params->message = Locale::Get(LocaleCode::LOGIN_DAMAGED_MSG, "The saved sign-in could not be read._");
    } else if (Engine::Credentials::IsKeyringUnreachable()) {
        params->title = Locale::Get(LocaleCode::LOGIN_KEYRING_TITLE, "KEYRING CLOSED_");
        params->message = Locale::Get(LocaleCode::LOGIN_KEYRING_MSG, "The keyring could not be opened._");
    } else if (!DescribeMissingSocialSignIn(params->title, params->message)) {
        DescribeUnvouchedGuest(params->title, params->message);
    }

    const auto onAnswer = [this](const Shared<Popup::Result>& answer) {
        const ChannelType channel = ChosenChannel(*answer);
        if (channel == ChannelType::None) return SetStateSignupWithGuest();
        SetStateSocialLogin(channel, /*quick=*/false, &Title::SetStateSignupWithSocial);
    };
    Popup::Open("Content/LoginPopup", params, {this, onAnswer});
}

// The next setter depends on the caller: GameServerLogin for a known account, SignupWithSocial
// after a choice in the popup, AskFirstNickname after a guest's sign-up. A retry repeats the login
// with the same three arguments.
void Title::SetStateSocialLogin(ChannelType channelType, bool quick, SignedIn next) {
    SetState(State::SocialLogin);

    const auto onResult = [=, this](const SocialResult& result) {
        // The login may answer after the title has closed and its view is gone.
        if (!View()) return;
        if (result.status == SocialResult::Status::Ok) return (this->*next)(result);
        OnSocialLoginFailed(result, quick, Again(&Title::SetStateSocialLogin, channelType, quick, next));
    };
    SocialNetwork::Login(channelType, quick, WithIndicator(this, onResult));
}

void Title::OnSocialLoginFailed(const SocialResult& result, bool quick, Engine::Action retry) {
    using Status = SocialResult::Status;
    // These two may pass by themselves, so even a quick login offers a retry for them. Any other
    // failure of a quick login goes to SelectLogin without a popup; a login that the player
    // started shows the error, unless it was cancelled.
    const bool mayPass = result.status == Status::Preparing || result.status == Status::NetworkError;

    if (result.status == Status::Cancelled || (quick && !mayPass)) {
        // A guest has no other way back into the account, and a social account whose sign-in is missing is named on
        // the login popup until the player signs in again.
        if (Account::AutoLoginProvider().value_or(AuthProviderType::Temp) != AuthProviderType::Temp &&
            !MissingSocialSignIn())
            Account::ClearAutoLogin();
        return SetStateSelectLogin();
    }

    const auto onAnswer = [this, retry](const Shared<Popup::Result>& answer) {
        answer->isOk ? retry() : SetStateSelectLogin();
    };
    ExceptHandler::NetworkExceptWithBack(ExceptHandler::Cause::SignIn, result.ToSimpleString(), {this, onAnswer});
}

void Title::SetStateSignupWithSocial(SocialResult socialResult) {
    SetState(State::SignupWithSocial);

    const auto onResult = [=, this](Account::SignupResult result) {
        if (result == Account::SignupResult::Ok) return SetStateGameServerLogin(socialResult);
        ExceptHandler::NetworkExcept(Engine::ToText(result), Again(&Title::SetStateSignupWithSocial, socialResult));
    };
    Account::Signup(socialResult.authProvider, socialResult.userId, socialResult.password,
                    WithIndicator(this, onResult));
}

void Title::SetStateSignupWithGuest() {
    SetState(State::SignupWithGuest);

    const auto onResult = [this](Account::SignupResult result) {
        if (result == Account::SignupResult::Ok)
            return SetStateSocialLogin(ChannelType::None, /*quick=*/true, &Title::AskFirstNickname);
        // The retry starts from Loading, not from this state. Should the failed attempt have left
        // a guest's sign-in behind, RememberedProvider finds it, and AutoLogin uses it instead of
        // signing up over it.
        ExceptHandler::NetworkExcept(Engine::ToText(result), Again(&Title::SetStateLoading));
    };
    Account::ClearAutoLogin();
    Account::Signup(AuthProviderType::Temp, "", "", WithIndicator(this, onResult));
}

void Title::SetStateGameServerLogin(SocialResult socialResult) {
    SetState(State::GameServerLogin);
    View()->SetMainViewVisible(true);

    const auto onResult = [=, this](Account::LoginResult result, const Engine::Value& reason) {
        OnGameServerLogin(socialResult, result, reason);
    };
    Account::Login(socialResult.authProvider, socialResult.userId, socialResult.password,
                   WithIndicator(this, onResult));
}

void Title::OnGameServerLogin(const SocialResult& socialResult, Account::LoginResult result,
                              const Engine::Value& reason) {
    switch (result) {
        using enum Account::LoginResult;
        case Ok:
            SocialNetwork::LogoutAllWithoutSpecificChannel(SocialNetwork::ToChannelType(Account::AuthProvider()));
            Model::Service::Implement::Ads::SetUserId(std::to_string(Account::GetUserObjectId()));
            return SetStateCheckTermsAgree();
        case EmptyUser: return AskFirstNickname(socialResult);
        case ThirdPartyExpired:
            if (socialResult.channelType == ChannelType::None) return SetStateSelectLogin();
            // The expired sign-in is dropped first, and quick is false because this login is no
            // longer a silent one. It returns to GameServerLogin without a sign-up, since the
            // account is known. A guest has no provider to renew with and chooses again.
            SocialNetwork::Logout(socialResult.channelType);
            return SetStateSocialLogin(socialResult.channelType, /*quick=*/false, &Title::SetStateGameServerLogin);
        case Incorrect:
        case EmptyAuthentication: return SetStateSelectLogin();
        case Blocked: ExceptHandler::BlockedAccountExcept(); return;
        case Except: break;
    }
    // Reached by Except and by results that no case names. The first is described by its reason,
    // the others by the result's own text, and a retry logs in with the same credential.
    ExceptHandler::NetworkExcept(
        result == Account::LoginResult::Except ? DescribeExcept(reason) : Engine::ToText(result),
        Again(&Title::SetStateGameServerLogin, socialResult));
}

}  // namespace Program::Presents

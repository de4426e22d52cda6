/*
 * Gives a guest back an account that the game's own server still holds, and words the login
 * popup's notice for sign-ins that cannot be restored this way. SetStateSelectLogin calls
 * OfferLostAccount first. An offer leads through the question to TakeBack, which stores a new
 * sign-in and joins the usual guest login, while a refusal or a failure returns to SelectLogin.
 * MissingSocialSignIn both blocks the offer and feeds the notice.
 */
#include "content/settings/locale.h"
#include "core/errors/except_handler.h"
#include "core/versions/versions.h"
#include "flow/title/title.h"
#include "net/sign_in/channel_temp.h"
#include "net/sign_in/login_token.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/services/credentials.h"
#include "views/popups/notice_popup.h"

namespace Program::Presents {

using Engine::Shared;
using Model::Domain::Type::AuthProviderType;
using Model::Service::Content::Locale;
using Model::Service::Content::SocialNetwork;
using Model::Service::Implement::ExceptHandler;
using SNS::ChannelType;
using SNS::LoginToken;
using View::Pop::NoticePopup;
using View::Pop::Popup;

namespace {

// Locale ids.
constexpr int64_t FOUND_TITLE = 1005005;
constexpr int64_t FOUND_MESSAGE = 1005006;        ///< {0} the nickname, {1} the level.
constexpr int64_t FOUND_AMONG_MESSAGE = 1005007;  ///< {0} the nickname, {1} the level, {2} how many accounts.
constexpr int64_t FOUND_TAKE_BACK = 1005008;
constexpr int64_t FOUND_NOT_NOW = 1005009;
constexpr int64_t UNVOUCHED_TITLE = 1005010;
constexpr int64_t UNVOUCHED_MESSAGE = 1005011;  ///< {0} the server's address.
constexpr int64_t NOT_TAKEN_BACK_TITLE = 1005012;
constexpr int64_t NOT_TAKEN_BACK_MESSAGE = 1005013;
constexpr int64_t APPLE_MISSING_TITLE = 1005014;
constexpr int64_t APPLE_MISSING_MESSAGE = 1005015;
constexpr int64_t FACEBOOK_MISSING_TITLE = 1005016;
constexpr int64_t FACEBOOK_MISSING_MESSAGE = 1005017;
constexpr int64_t OK = 10000;

/// A social sign-in is vouched for by its provider, and comes back through the login popup.
bool KeepsSocialSignIn() {
    return LoginToken::HasCache(ChannelType::Apple) || LoginToken::HasCache(ChannelType::Facebook);
}

Shared<NoticePopup::Params> Question(const LostAccount& account) {
    const std::vector<Engine::FormatArgument> arguments{account.nickname, account.level, account.accounts};
    auto params = Engine::MakeShared<NoticePopup::Params>();
    params->title = Locale::Get(FOUND_TITLE);
    // Both texts get all three arguments, though the one for a single account has no use for {2}.
    // With accounts at 1 it is FOUND_MESSAGE, from 2 up FOUND_AMONG_MESSAGE.
    params->message =
        Engine::FormatList(Locale::Get(account.accounts > 1 ? FOUND_AMONG_MESSAGE : FOUND_MESSAGE), arguments);
    params->btnOkText = Locale::Get(FOUND_TAKE_BACK);
    params->btnCancelText = Locale::Get(FOUND_NOT_NOW);
    params->backBtnLock = true;
    return params;
}

}  // namespace

bool Title::OfferLostAccount() {
    LostSignInHooks& hooks = LostSignInHooks::Get();
    // A keyring that cannot be opened may still hold the sign-in, and could not store a new one. A social account
    // that the game remembers is the player's, whatever guests' accounts the server holds.
    if (hooks.looked || !hooks.find || Engine::Credentials::IsKeyringUnreachable() || KeepsSocialSignIn() ||
        MissingSocialSignIn())
        return false;
    // Set before the question is asked: declining it leads to SelectLogin, which calls this again
    // and would otherwise repeat the offer. The return above leaves it unset, so a later entry can
    // still look.
    hooks.looked = true;

    // A kept guest sign-in is passed on as it is, since find decides whether it proves an account.
    // Without one, both strings are empty.
    const auto kept = LoginToken::CreateFromCache(ChannelType::None);
    const auto account = hooks.find(kept ? kept->GetUserId() : "", kept ? kept->GetToken(0) : "");
    if (!account) return false;

    Engine::Log::Warning(Engine::Format("TITLE:SIGN_IN_MISSING:{0}; the saved game holds user {1}, of {2} guests",
                                        kept ? "the saved guest sign-in proves no account" : "no saved guest sign-in",
                                        account->user, account->accounts));
    SetStateFoundSavedGame(*account);
    return true;
}

void Title::SetStateFoundSavedGame(LostAccount account) {
    SetState(State::FoundSavedGame);
    View()->SetMainViewVisible(true);
    View()->SetLoading(false);

    // Holds its own copy of the account, because the answer comes after this call has returned.
    const auto onAnswer = [this, account](const Shared<Popup::Result>& answer) {
        answer->isOk ? SetStateTakeBack(account) : SetStateSelectLogin();
    };
    Popup::Open("SystemPopup2Btn", Question(account), {this, onAnswer});
}

/// The new sign-in is kept as a sign-up's is, so that the next start signs in by itself.
void Title::SetStateTakeBack(LostAccount account) {
    SetState(State::TakeBack);

    const auto signIn = LostSignInHooks::Get().takeBack(account.user);
    if (!signIn) {
        const auto onAnswer = [this](const Shared<Popup::Result>&) { SetStateSelectLogin(); };
        ExceptHandler::CustomExcept(Locale::Get(NOT_TAKEN_BACK_TITLE), Locale::Get(NOT_TAKEN_BACK_MESSAGE),
                                    Locale::Get(OK), "", "", {this, onAnswer});
        return;
    }
    // The provider is remembered and the new pair stored before the login, which is told only the
    // guest's channel. It goes on to GameServerLogin and not to the nickname, because the account
    // exists already.
    Account::SetAutoLogin(AuthProviderType::Temp);
    SNS::Channel_Temp::SignUp(signIn->userId, {signIn->password});
    SetStateSocialLogin(ChannelType::None, /*quick=*/true, &Title::SetStateGameServerLogin);
}

std::optional<ChannelType> Title::MissingSocialSignIn() {
    // An empty provider differs from both values and returns here too, so the dereference below
    // has a value. Apple remembered without a cached Apple sign-in gives Apple; with one cached,
    // nothing.
    const auto provider = Account::AutoLoginProvider();
    if (provider != AuthProviderType::Apple && provider != AuthProviderType::Facebook) return std::nullopt;
    const ChannelType channel = SocialNetwork::ToChannelType(*provider);
    return LoginToken::HasCache(channel) ? std::nullopt : std::optional(channel);
}

bool Title::DescribeMissingSocialSignIn(std::string& title, std::string& message) {
    const auto channel = MissingSocialSignIn();
    // On false the texts stay untouched, and SetStateSelectLogin goes on to
    // DescribeUnvouchedGuest.
    if (!channel) return false;

    const bool apple = *channel == ChannelType::Apple;
    Engine::Log::Warning(Engine::Format("TITLE:SIGN_IN_MISSING:the saved {0} sign-in", apple ? "Apple" : "Facebook"));
    title = Locale::Get(apple ? APPLE_MISSING_TITLE : FACEBOOK_MISSING_TITLE);
    message = Locale::Get(apple ? APPLE_MISSING_MESSAGE : FACEBOOK_MISSING_MESSAGE);
    return true;
}

bool Title::DescribeUnvouchedGuest(std::string& title, std::string& message) {
    // When find is set, the server runs in this process and OfferLostAccount deals with guests. An
    // empty provider is unequal to Temp, so a player who is not remembered as a guest gets no
    // notice.
    if (LostSignInHooks::Get().find || Account::AutoLoginProvider() != AuthProviderType::Temp) return false;

    Engine::Log::Warning("TITLE:SIGN_IN_MISSING:a guest's sign-in, which a server elsewhere cannot vouch for");
    title = Locale::Get(UNVOUCHED_TITLE);
    // The address that the player gave, not the one of its calls that the server's manifest names.
    message = Engine::Format(Locale::Get(UNVOUCHED_MESSAGE), Core::Versions::ManifestBaseUrl());
    return true;
}

}  // namespace Program::Presents

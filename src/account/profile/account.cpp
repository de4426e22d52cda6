/*
 * Holds the signed-in profile and answers questions about it. The singleton owns one profile at a
 * time; signing in, signing out and closing all pass through the same replacement, which disposes
 * the old one. The static getters read through one helper that copes with a missing profile, and
 * the changing calls do nothing without one. The provider for automatic sign-in lives in a stored
 * preference, apart from the profile, so a plain sign-out leaves it in place.
 */
#include "account/profile/account.h"

#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "content/while_open.h"
#include "core/errors/except_handler.h"
#include "core/versions/versions.h"
#include "net/api/platform.h"
#include "platform/engine/storage/preferences.h"

namespace Program::Model::Service::Content {

using Domain::Code::ApiCode;
using Domain::Type::ChannelType;
using Engine::Shared;

namespace {

constexpr int NO_PROVIDER = -1;

/// A value of the profile, or the type's neutral one while nobody is signed in.
template <class Getter>
auto Read(Getter getter) {
    // This shared pointer keeps the profile object alive until the getter has returned.
    const auto info = Account::GetInfo();
    using Result = std::remove_cvref_t<std::invoke_result_t<Getter, const Account::Information&>>;
    // The neutral value is a value-initialised Result: 0, false, an empty string or a null
    // pointer. References are stripped from the type, so callers get a copy of a text and not a
    // reference into a profile that may be replaced.
    return info ? std::invoke(getter, *info) : Result{};
}

}  // namespace

class Account::_Singleton : public ISingleton {
public:
    ChannelType channelType = ChannelType::Common;
    const Ext::Quelt3D::CachedInteger provider{AUTO_LOGIN_KEY, NO_PROVIDER};
    Shared<Information> info;

    void OpenSingleton() override {
        // Read once, on opening. If the versions are not open by then, the channel stays Common
        // for the life of this singleton.
        if (Core::Versions::IsOpened()) channelType = static_cast<ChannelType>(Core::Versions::Channel());
    }

    // Closing disposes the profile just as signing out does.
    void CloseSingleton() override { Replace(nullptr); }

    void Replace(Shared<Information> next) {
        // The new profile is in place before the old one is disposed, so code that runs during
        // Dispose and asks for the profile finds the new one, or null after a sign-out. With no
        // previous profile there is nothing to dispose.
        if (const auto previous = std::exchange(info, std::move(next))) previous->Dispose();
    }
};

Shared<Core::ISingleton> Account::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

void Account::SetInfo(Shared<Information> info) {
    Singleton().Replace(std::move(info));
}

void Account::Logout() {
    SetInfo(nullptr);
}

void Account::UpdateAccessToken(Callback<UpdateAccessTokenResult> callback) {
    // The codes of the request that is waiting for the token stay in place.
    Implement::ExceptHandler::SetHandledApiCode(ApiCode::ACCESS_TOKEN_CREATE_FAIL);

    Api::Http::Platform::updateAccessToken(WhileOpen<Account>([callback](const Api::Http::Handle& handle) {
        using enum UpdateAccessTokenResult;
        // Signing out comes before the callback, which therefore already finds no profile when the
        // update has failed.
        if (!handle->IsSucceed()) Logout();

        if (Api::Http::IsSuccess(handle)) return callback(Ok);
        // Only the server's refusal to create a token counts as Failed; every other failure is an
        // Except.
        callback(CodeOf(handle) == ApiCode::ACCESS_TOKEN_CREATE_FAIL ? Failed : Except);
    }));
}

ChannelType Account::Channel() {
    return Singleton().channelType;
}

std::optional<Account::AuthProviderType> Account::AutoLoginProvider() {
    using enum AuthProviderType;
    const auto stored = static_cast<AuthProviderType>(Singleton().provider.Value());
    // The preference is a bare integer, and the cast accepts any number. Comparing with the three
    // known providers keeps an unknown one from reaching callers, who get nullopt instead.
    if (stored == Temp || stored == Facebook || stored == Apple) return stored;
    return std::nullopt;
}

void Account::SetAutoLogin(AuthProviderType provider) {
    // Login calls this at each successful reply, so an unchanged provider returns early and spares
    // the write to storage.
    if (AutoLoginProvider() == provider) return;

    // Saved at once, as the credential that goes with it is.
    Singleton().provider.SetValue(static_cast<int>(provider));
    Engine::Preferences::Save();
}

void Account::ClearAutoLogin() {
    Logout();
    Singleton().provider.Clear();
}

Shared<Account::Information> Account::GetInfo() {
    // Guards against use while the service is closed. Every getter below relies on it, as do the
    // replies in other files that may arrive late.
    return IsOpened() ? Singleton().info : nullptr;
}

bool Account::IsLoggedIn() {
    return GetInfo() != nullptr;
}

Account::AuthProviderType Account::AuthProvider() {
    // Without a profile this is the enumerator with the value zero, not an absent one; IsLoggedIn
    // tells the two apart.
    return Read(&Information::AuthProvider);
}

std::string Account::UserId() {
    return Read(&Information::UserId);
}

std::string Account::Password() {
    return Read(&Information::Password);
}

std::string Account::Nickname() {
    return Read(&Information::Nickname);
}

int64_t Account::GetUserObjectId() {
    return Read(&Information::GetUserObjectId);
}

bool Account::TutorialCompleted() {
    return Read(&Information::TutorialCompleted);
}

bool Account::GotWelcomeGiftBefore() {
    return Read(&Information::GotWelcomeGiftBefore);
}

bool Account::IsAgreeTerms() {
    return Read(&Information::IsAcceptedTerms);
}

bool Account::IsSubscribing() {
    return Read(&Information::IsSubscribing);
}

int Account::VipHoldDays() {
    return Read(&Information::GetSubscriptionHoldDays);
}

int Account::PlayCount() {
    return Read(&Information::PlayCount);
}

int Account::ClearCount() {
    return Read(&Information::ClearCount);
}

int Account::GameMoney() {
    return Read(&Information::GameMoney);
}

int Account::InAppCash() {
    return Read(&Information::InAppCash);
}

int Account::NicknameReset() {
    return Read(&Information::NicknameReset);
}

int Account::Ticket() {
    return Read(&Information::Ticket);
}

int64_t Account::TicketLastCharge() {
    return Read(&Information::TicketLastCharge);
}

int Account::AdCount() {
    return Read(&Information::AdCount);
}

int64_t Account::AdReset() {
    return Read(&Information::AdReset);
}

int64_t Account::LastShownPopupNewsCode() {
    return Read(&Information::LastShownPopupNewsCode);
}

int64_t Account::LastPlayedPackageCode() {
    return Read(&Information::LastPlayedPackageCode);
}

Shared<MusicStatus> Account::GetMyMusicStatus() {
    return Read(&Information::GetMusicStatus);
}

Shared<ComposerStatus> Account::GetMyComposerStatus() {
    return Read(&Information::GetComposerStatus);
}

Shared<Account::GameItem> Account::GetGameItemByType(ItemCategoryType category) {
    // A lambda is needed because this getter takes an argument, while Read passes nothing but the
    // profile.
    return Read([category](const Information& info) { return info.GetGameItemByType(category); });
}

void Account::AddGameItemQuantity(const Shared<Domain::Asset::ItemData>& item, int amount) {
    // Changes only the local profile and is silently dropped when nobody is signed in.
    if (const auto info = GetInfo()) info->AddGameItemQuantity(item, amount);
}

void Account::DecreaseTicket(int64_t startAt, int amount) {
    if (const auto info = GetInfo()) info->DecreaseTicket(startAt, amount);
}

}  // namespace Program::Model::Service::Content

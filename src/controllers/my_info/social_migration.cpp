#include "controllers/my_info/social_migration.h"

#include "account/profile/account.h"
#include "content/settings/locale.h"
#include "controllers/busy.h"
#include "controllers/notice.h"
#include "core/analytics/analyst.h"
#include "core/app/app.h"
#include "core/errors/except_handler.h"
#include "platform/runtime/enum_names.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using Engine::Action;
using Model::Service::App;
using Model::Service::Implement::Analyst;
using Model::Service::Implement::ExceptHandler;
using Viewed = Analyst::ViewedContentType;

namespace {

/// How often a token that the provider calls expired is sent again before the player hears of it.
constexpr int SILENT_REPEATS = 2;

/// What differs between the providers. A popup's title is followed by the ids of its message, OK and cancel.
struct Provider {
    int64_t successTitle, alreadyUsedTitle, switchedTitle, replaceTitle;
    Viewed alreadyUsed, socialDiscarded, guestDiscarded;
};

constexpr Provider FACEBOOK{
    .successTitle = LocaleCode::MYINFO_MIGRATE_FB_SUCCESS_TITLE,
    .alreadyUsedTitle = LocaleCode::MYINFO_MIGRATE_FB_ALREADY_TITLE,
    .switchedTitle = LocaleCode::MYINFO_MIGRATE_FB_FORCE_CHANGED_TITLE,
    .replaceTitle = LocaleCode::MYINFO_MIGRATE_FB_REPLACE_TITLE,
    .alreadyUsed = Viewed::MyInfoDuplicatedFB,
    .socialDiscarded = Viewed::MyInfoDuplicatedFBDiscard,
    .guestDiscarded = Viewed::MyInfoDuplicatedFBDeleted,
};

constexpr Provider APPLE{
    .successTitle = LocaleCode::MYINFO_MIGRATE_APPLE_SUCCESS_TITLE,
    .alreadyUsedTitle = LocaleCode::MYINFO_MIGRATE_APPLE_ALREADY_TITLE,
    .switchedTitle = LocaleCode::MYINFO_MIGRATE_APPLE_FORCE_CHANGED_TITLE,
    .replaceTitle = LocaleCode::MYINFO_MIGRATE_APPLE_REPLACE_TITLE,
    .alreadyUsed = Viewed::MyInfoDuplicatedApple,
    .socialDiscarded = Viewed::MyInfoDuplicatedAppleDiscard,
    .guestDiscarded = Viewed::MyInfoDuplicatedAppleDeleted,
};

const Provider& ProviderOf(SNS::ChannelType channelType) {
    return channelType == SNS::ChannelType::Apple ? APPLE : FACEBOOK;
}

const Provider& ProviderOf(const SocialNetwork::Result& signIn) {
    return ProviderOf(signIn.channelType);
}

/// An account keeps one sign-in: linking this channel ends the other social one, if the account has it.
bool ReplacesAnotherLink(SNS::ChannelType channelType) {
    using enum Account::AuthProviderType;
    const Account::AuthProviderType held = Account::AuthProvider();
    return (held == Facebook && channelType == SNS::ChannelType::Apple) ||
           (held == Apple && channelType == SNS::ChannelType::Facebook);
}

NoticeTexts TextsFrom(int64_t titleId, const std::string& title, const std::string& message) {
    return {Locale::Get(titleId, title), Locale::Get(titleId + 1, message), Locale::Get(titleId + 2, "OK")};
}

/// Whichever way the notice is closed, `then` runs and the game restarts.
void AnnounceRestart(int64_t titleId, const std::string& title, Action then) {
    OpenNotice("SystemPopup1Btn", TextsFrom(titleId, title, "RESTART THE APP"), [then](bool) {
        then();
        App::Reset();
    });
}

void OfferRetry(ExceptHandler::Cause cause, const std::string& reason, Action retry, Action back) {
    ExceptHandler::NetworkExceptWithBack(cause, reason,
                                         [retry, back](const auto& answer) { answer->isOk ? retry() : back(); });
}

}  // namespace

void SocialMigration::Start(SNS::ChannelType channelType, Callback callback) {
    if (!Account::IsLoggedIn()) return callback(Result::Failed);
    if (!ReplacesAnotherLink(channelType)) return OnConfirmed(channelType, callback);

    // The server keeps one sign-in for an account, so the player hears first that the other link ends.
    const int64_t title = ProviderOf(channelType).replaceTitle;
    NoticeTexts texts = TextsFrom(title, "REPLACE LINK", "OK = REPLACE CURRENT LINK\nCANCEL = CANCEL");
    texts.cancel = Locale::Get(title + 3, "CANCEL");
    OpenNotice("SystemPopup2Btn", std::move(texts),
               [=](bool isOk) { isOk ? OnConfirmed(channelType, callback) : callback(Result::Cancelled); });
}

void SocialMigration::OnConfirmed(SNS::ChannelType channelType, const Callback& callback) {
    SocialNetwork::Login(channelType, /*quick=*/false, [=, endBusy = BeginBusy()](const SignIn& signIn) {
        endBusy();
        if (signIn.status == SignIn::Status::Ok) return OnMigrate(signIn, callback, 0);
        if (signIn.status == SignIn::Status::Cancelled) return callback(Result::Cancelled);

        const auto retry = [=] { OnConfirmed(channelType, callback); };
        OfferRetry(ExceptHandler::Cause::SignIn, signIn.ToSimpleString(), retry, [=] { callback(Result::Failed); });
    });
}

void SocialMigration::OnMigrate(const SignIn& signIn, const Callback& callback, int retryCount) {
    if (!Account::IsLoggedIn()) return GiveUp(signIn, callback, Result::Failed);

    const auto onAnswer = [=, endBusy = BeginBusy()](Account::MigrateResult result) {
        endBusy();
        const auto retry = [=] { OnMigrate(signIn, callback, 0); };
        switch (result) {
            using enum Account::MigrateResult;
            case Ok:
            case Same: return OnSuccess(signIn, callback);
            case AlreadyUsed: return OnAlreadyUsed(signIn, callback);
            case ThirdPartyExpired:
                if (retryCount < SILENT_REPEATS) return OnMigrate(signIn, callback, retryCount + 1);
                ExceptHandler::NetworkExcept(signIn.ToSimpleString(), retry);
                return;
            default:
                OfferRetry(ExceptHandler::Cause::Failed, Engine::EnumName(result), retry,
                           [=] { GiveUp(signIn, callback, Result::Failed); });
        }
    };
    Account::Migrate(signIn.authProvider, signIn.userId, signIn.password, onAnswer);
}

void SocialMigration::OnAlreadyUsed(const SignIn& signIn, const Callback& callback) {
    const Provider& provider = ProviderOf(signIn);
    Analyst::ViewedContent(provider.alreadyUsed);

    NoticeTexts texts =
        TextsFrom(provider.alreadyUsedTitle, "ALREADY USED", "OK = DESTROY CURRENT ACCOUNT\nCANCEL = CANCEL");
    texts.cancel = Locale::Get(provider.alreadyUsedTitle + 3, "CANCEL");
    OpenNotice("SystemPopup2Btn", std::move(texts), [=](bool isOk) {
        isOk ? OnSuccessWithDiscardCurrentAccount(signIn, callback) : GiveUp(signIn, callback, Result::Cancelled);
    });
}

void SocialMigration::OnSuccess(const SignIn& signIn, const Callback& callback) {
    SocialNetwork::LogoutAllWithoutSpecificChannel(signIn.channelType);
    AnnounceRestart(ProviderOf(signIn).successTitle, "SUCCESS", [callback] { callback(Result::Success); });
}

void SocialMigration::OnSuccessWithDiscardCurrentAccount(const SignIn& signIn, const Callback& callback) {
    const Provider& provider = ProviderOf(signIn);
    const bool isGuest = Account::AuthProvider() == Account::AuthProviderType::Temp;
    Analyst::ViewedContent(isGuest ? provider.guestDiscarded : provider.socialDiscarded);

    AnnounceRestart(provider.switchedTitle, "CHANGE COMPLETED", [=] {
        Account::SetAutoLogin(signIn.authProvider);
        callback(Result::Success);
    });
}

void SocialMigration::GiveUp(const SignIn& signIn, const Callback& callback, Result result) {
    SocialNetwork::Logout(signIn.channelType);
    callback(result);
}

}  // namespace Program::Presents::Helper

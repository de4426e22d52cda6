#include "account/profile/account.h"
#include "account/profile/information.h"
#include "account/reply_codes.h"
#include "content/while_open.h"
#include "core/analytics/analyst.h"
#include "net/api/account.h"
#include "net/sign_in/channel_temp.h"

namespace Program::Model::Service::Content {

using Api::Http::Handle;
using Api::Http::IsSuccess;
using Domain::Code::ApiCode;
using Domain::Entity::Authentication;
using Implement::Analyst;

namespace {

using CreateUserResult = Account::CreateUserResult;

Account::SignupResult ApplySignup(Account::AuthProviderType provider, const Handle& handle,
                                  const Engine::Shared<Authentication>& issued) {
    const bool existed = CodeOf(handle) == ApiCode::ALREADY_CREATED_AUTHENTICATION;
    if (!existed && !IsSuccess(handle)) return Account::SignupResult::Except;

    if (existed || provider != Account::AuthProviderType::Temp) {
        Account::SetAutoLogin(provider);
        return Account::SignupResult::Ok;
    }

    if (!issued) return Account::SignupResult::Except;
    Account::SetAutoLogin(issued->provider);
    SNS::Channel_Temp::SignUp(issued->userId, {issued->password});
    return Account::SignupResult::Ok;
}

/// False when there is nothing to ask the server about.
bool PrepareUserCreation(Account::Text userId, Account::Text password, Account::Text nickname) {
    if (userId.empty() || password.empty() || nickname.empty()) return false;

    using enum ApiCode;
    HandleOnlyCodes({NOT_EXIST_AUTHENTICATION, VIOLATE_NICKNAME_LENGTH_POLICY, VIOLATE_NICKNAME_BAD_WORD_POLICY,
                     ALREADY_CREATED_USER, ALREADY_EXISTS_NICKNAME});
    return true;
}

CreateUserResult ToCreateUserResult(const Handle& handle) {
    switch (CodeOf(handle)) {
        case ApiCode::SUCCESS: return CreateUserResult::Ok;
        case ApiCode::NOT_EXIST_AUTHENTICATION: return CreateUserResult::EmptyAuthentication;
        case ApiCode::ALREADY_CREATED_USER: return CreateUserResult::AlreadyCreated;
        case ApiCode::VIOLATE_NICKNAME_LENGTH_POLICY: return CreateUserResult::ShortNickname;
        case ApiCode::VIOLATE_NICKNAME_BAD_WORD_POLICY: return CreateUserResult::BadNickname;
        case ApiCode::ALREADY_EXISTS_NICKNAME: return CreateUserResult::Duplicated;
        default: return CreateUserResult::Except;
    }
}

Account::MigrateResult ToMigrateResult(const Handle& handle) {
    switch (CodeOf(handle)) {
        case ApiCode::SUCCESS: return Account::MigrateResult::Ok;
        case ApiCode::THIRD_PARTY_AUTH_PROVIDER_COMMUNICATION_FAIL: return Account::MigrateResult::ThirdPartyExpired;
        case ApiCode::ALREADY_CREATED_AUTHENTICATION: return Account::MigrateResult::AlreadyUsed;
        default: return Account::MigrateResult::Except;
    }
}

}  // namespace

void Account::Signup(AuthProviderType externAuth, Text externUserId, Text externPassword,
                     Callback<SignupResult> callback) {
    const auto onReply = WhileOpen<Account>([externAuth, callback](const Handle& handle, const auto& issued) {
        callback(ApplySignup(externAuth, handle, issued));
    });

    HandleOnlyCodes({ApiCode::ALREADY_CREATED_AUTHENTICATION});
    if (externAuth == AuthProviderType::Temp) {
        Api::Http::Account::createAuthentication(onReply);
    } else {
        Api::Http::Account::createAuthentication(externAuth, externUserId, externPassword, onReply);
    }
}

void Account::CreateUserBegin(AuthProviderType authProvider, Text userId, Text password, Text nickname,
                              Callback<CreateUserResult> callback) {
    if (!PrepareUserCreation(userId, password, nickname)) return callback(CreateUserResult::InvalidParameterExcept);

    const auto onReply = [callback](const Handle& handle) { callback(ToCreateUserResult(handle)); };
    Api::Http::Account::createUserBegin(authProvider, userId, password, nickname, WhileOpen<Account>(onReply));
}

void Account::CreateUserCommit(AuthProviderType authProvider, Text userId, Text password, Text nickname,
                               Callback<CreateUserResult> callback) {
    if (!PrepareUserCreation(userId, password, nickname)) return callback(CreateUserResult::InvalidParameterExcept);

    const auto onReply = [authProvider, callback](const Handle& handle) {
        if (IsSuccess(handle)) {
            Analyst::CompletedRegistration(authProvider);
            Analyst::Level(Analyst::LevelType::LeagueTier, "", 0);
        }
        callback(ToCreateUserResult(handle));
    };
    Api::Http::Account::createUserCommit(authProvider, userId, password, Channel(), nickname,
                                         WhileOpen<Account>(onReply));
}

void Account::AgreeTerms(Callback<AgreeTermsResult> callback) {
    if (!IsLoggedIn()) return callback(AgreeTermsResult::NotLoggedInExcept);

    HandleOnlyCodes({});
    Api::Http::Account::agreeTerms(WhileOpen<Account>([callback](const Handle& handle) {
        if (!IsSuccess(handle)) return callback(AgreeTermsResult::Except);

        if (const auto info = GetInfo()) info->SetIsAcceptedTerms(true);
        Analyst::AcceptTerms();
        callback(AgreeTermsResult::Ok);
    }));
}

void Account::Migrate(AuthProviderType newAuth, Text newUserId, Text newPassword, Callback<MigrateResult> callback) {
    if (!IsLoggedIn()) return callback(MigrateResult::NotLoggedInExcept);

    const AuthProviderType oldAuth = AuthProvider();
    if (newAuth == oldAuth && newUserId == UserId() && newPassword == Password()) return callback(MigrateResult::Same);

    const auto onReply = [=](const Handle& handle) {
        if (IsSuccess(handle)) {
            if (const auto info = GetInfo()) {
                info->SetAuthProvider(newAuth);
                info->SetUserId(newUserId);
                info->SetPassword(newPassword);
            }
            SetAutoLogin(newAuth);
            Analyst::CompletedRegistration(newAuth, oldAuth);
        }
        callback(ToMigrateResult(handle));
    };
    HandleOnlyCodes({ApiCode::ALREADY_CREATED_AUTHENTICATION, ApiCode::THIRD_PARTY_AUTH_PROVIDER_COMMUNICATION_FAIL});
    Api::Http::Account::changeAuthentication(oldAuth, UserId(), Password(), newAuth, newUserId, newPassword,
                                             WhileOpen<Account>(onReply));
}

}  // namespace Program::Model::Service::Content

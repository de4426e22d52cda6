#include "net/api/account.h"

#include "net/api/call.h"

namespace Program::Model::Service::Api::Http {

Handle Account::createAuthentication(Callback<Object<Entity::Authentication>> callback) {
    return Call<Command::OnResponseObject<Entity::Authentication>>(CLASSNAME, "createAuthentication", Params(),
                                                                   callback);
}

Handle Account::createAuthentication(Type::AuthProviderType authProvider, const std::string& userId,
                                     const std::string& password, Callback<Object<Entity::Authentication>> callback) {
    return Call<Command::OnResponseObject<Entity::Authentication>>(CLASSNAME, "createAuthentication",
                                                                   Params(authProvider, userId, password), callback);
}

Handle Account::createUserBegin(Type::AuthProviderType authProvider, const std::string& userId,
                                const std::string& password, const std::string& nickname, Callback<> callback) {
    const auto params = Params(authProvider, userId, password, nickname);
    return Call<Command::OnResponse>(CLASSNAME, "createUserBegin", params, callback);
}

Handle Account::createUserCommit(Type::AuthProviderType authProvider, const std::string& userId,
                                 const std::string& password, Type::ChannelType channel, const std::string& nickname,
                                 Callback<> callback) {
    const auto params = Params(authProvider, userId, password, channel, nickname);
    return Call<Command::OnResponse>(CLASSNAME, "createUserCommit", params, callback);
}

Handle Account::agreeTerms(Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "agreeTerms", Params(), callback);
}

Handle Account::login(Type::AuthProviderType authProvider, const std::string& userId, const std::string& password,
                      Type::ChannelType channel,
                      Callback<Object<Entity::ShardedUser>, Object<Entity::User>, Numbers> callback) {
    const auto params = Params(authProvider, userId, password, channel, HttpClient::ApiVersion());
    return Call<Command::OnResponseParse3<Object<Entity::ShardedUser>, Object<Entity::User>, Numbers>>(
        CLASSNAME, "login", params, callback, "shardedUser", "user", "unlockTourPack");
}

Handle Account::changeAuthentication(Type::AuthProviderType oldAuthProvider, const std::string& oldUserId,
                                     const std::string& oldPassword, Type::AuthProviderType newAuthProvider,
                                     const std::string& newUserId, const std::string& newPassword,
                                     Callback<> callback) {
    const auto params = Params(oldAuthProvider, oldUserId, oldPassword, newAuthProvider, newUserId, newPassword,
                               HttpClient::ApiVersion());
    return Call<Command::OnResponse>(CLASSNAME, "changeAuthentication", params, callback);
}

Handle Account::changeNicknameBegin(const std::string& newNickname, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "changeNicknameBegin", Params(newNickname), callback);
}

Handle Account::changeNicknameCommit(const std::string& newNickname, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "changeNicknameCommit", Params(newNickname), callback);
}

Handle Account::getAdReward(Type::AdPlatformType platformType, Callback<int> callback) {
    return Call<Command::OnResponseValue<int>>(CLASSNAME, "getAdReward", Params(platformType), callback);
}

Handle Account::getAdCount(Callback<Numbers> callback) {
    return Call<Command::OnResponseArray<int64_t>>(CLASSNAME, "getAdCount", Params(), callback);
}

Handle Account::getWelcomeGift(Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "getWelcomeGift", Params(), callback);
}

Handle Account::getSubscription(Type::Language language, Callback<Object<Entity::SubscriptionEntity>> callback) {
    return Call<Command::OnResponseObject<Entity::SubscriptionEntity>>(CLASSNAME, "getSubscription", Params(language),
                                                                       callback);
}

Handle Account::getDetailInformation(int64_t userObjectId, Callback<Object<Entity::PlayStatus>> callback) {
    return Call<Command::OnResponseObject<Entity::PlayStatus>>(CLASSNAME, "getDetailInformation", Params(userObjectId),
                                                               callback);
}

Handle Account::setInlineMessage(const std::string& message, Callback<> callback) {
    return Call<Command::OnResponse>(CLASSNAME, "setInlineMessage", Params(message), callback);
}

Handle Account::getGameItemList(Callback<List<Entity::GameItemEntity>> callback) {
    return Call<Command::OnResponseList<Entity::GameItemEntity>>(CLASSNAME, "getGameItemList", Params(), callback);
}

}  // namespace Program::Model::Service::Api::Http

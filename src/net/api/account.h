#pragma once

#include "core/domain/store_types.h"
#include "net/api/endpoint.h"
#include "net/entities/account_entities.h"
#include "net/entities/item_entities.h"

namespace Program::Model::Service::Api::Http {

/// Signing up and in, and what belongs to the account as a whole.
class Account {
public:
    static constexpr const char* CLASSNAME = "Account";

    /// For a guest: the server issues the user id and the password.
    static Handle createAuthentication(Callback<Object<Entity::Authentication>> callback);
    static Handle createAuthentication(Type::AuthProviderType authProvider, const std::string& userId,
                                       const std::string& password, Callback<Object<Entity::Authentication>> callback);

    /// Checks the nickname; the commit creates the user.
    static Handle createUserBegin(Type::AuthProviderType authProvider, const std::string& userId,
                                  const std::string& password, const std::string& nickname, Callback<> callback);
    static Handle createUserCommit(Type::AuthProviderType authProvider, const std::string& userId,
                                   const std::string& password, Type::ChannelType channel, const std::string& nickname,
                                   Callback<> callback);
    static Handle agreeTerms(Callback<> callback);

    /// The numbers are the unlocked tour packs. The access token comes as an invoke.
    static Handle login(Type::AuthProviderType authProvider, const std::string& userId, const std::string& password,
                        Type::ChannelType channel,
                        Callback<Object<Entity::ShardedUser>, Object<Entity::User>, Numbers> callback);

    /// Moves the account to another sign-in.
    static Handle changeAuthentication(Type::AuthProviderType oldAuthProvider, const std::string& oldUserId,
                                       const std::string& oldPassword, Type::AuthProviderType newAuthProvider,
                                       const std::string& newUserId, const std::string& newPassword,
                                       Callback<> callback);

    /// Checks the nickname; the commit takes it.
    static Handle changeNicknameBegin(const std::string& newNickname, Callback<> callback);
    static Handle changeNicknameCommit(const std::string& newNickname, Callback<> callback);
    static Handle getAdReward(Type::AdPlatformType platformType, Callback<int> callback);
    static Handle getAdCount(Callback<Numbers> callback);
    static Handle getWelcomeGift(Callback<> callback);
    static Handle getSubscription(Type::Language language, Callback<Object<Entity::SubscriptionEntity>> callback);
    static Handle getDetailInformation(int64_t userObjectId, Callback<Object<Entity::PlayStatus>> callback);
    static Handle setInlineMessage(const std::string& message, Callback<> callback);
    static Handle getGameItemList(Callback<List<Entity::GameItemEntity>> callback);
};

}  // namespace Program::Model::Service::Api::Http

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/profile/account.h"
#include "net/entities/account_entities.h"
#include "net/entities/item_entities.h"
#include "platform/runtime/date_time.h"
#include "toolkit/engine/cached_value.h"

namespace Program::Model::Service::Content {

/// The client's picture of the signed-in player. Unless noted, a setter stores its value and then publishes it on the
/// observer bus, under a key that begins with "account.". Times are the server's milliseconds.
class Account::Information {
public:
    using ShardedUser = Domain::Entity::ShardedUser;
    using User = Domain::Entity::User;
    using SubscriptionEntity = Domain::Entity::SubscriptionEntity;

    /// Publishes the whole profile.
    Information(AuthProviderType authProvider, std::string userId, std::string password,
                Engine::Shared<ShardedUser> suser, Engine::Shared<User> user, Engine::Shared<MusicStatus> mstatus,
                Engine::Shared<ComposerStatus> cstatus, int adCount, int64_t adReset,
                const std::vector<Engine::Shared<Domain::Entity::GameItemEntity>>& gameItems);
    Information(const Information&) = delete;
    Information& operator=(const Information&) = delete;
    ~Information() { Dispose(); }

    /// Stops following the composer records.
    void Dispose();

    // Who it is.

    int64_t GetUserObjectId() const { return userEntity_->objectId; }

    AuthProviderType AuthProvider() const { return authProvider_; }
    void SetAuthProvider(AuthProviderType provider);

    const std::string& UserId() const { return userId_; }
    void SetUserId(std::string userId);

    const std::string& Password() const { return password_; }
    void SetPassword(std::string password);

    const std::string& Nickname() const { return suserEntity_->nickname; }
    void SetNickname(std::string nickname);

    /// The nickname changes made so far.
    int NicknameReset() const { return userEntity_->nicknameReset; }
    void SetNicknameReset(int count);

    bool IsAcceptedTerms() const { return userEntity_->termsAgree; }
    void SetIsAcceptedTerms(bool accepted);

    bool GotWelcomeGiftBefore() const { return userEntity_->welcomeGift; }
    void SetGotWelcomeGiftBefore(bool got);

    int ClearCount() const { return userEntity_->clearCount; }
    void SetClearCount(int count);

    // What it owns.

    int GameMoney() const { return userEntity_->gold; }
    void SetGameMoney(int gold);

    int InAppCash() const { return userEntity_->diamond; }
    void SetInAppCash(int diamonds);

    int Ticket() const { return userEntity_->ticket; }
    void SetTicket(int tickets);

    int64_t TicketLastCharge() const { return userEntity_->lastTicketCharge; }
    void SetTicketLastCharge(int64_t time);

    /// Never goes below 0. Falling below the maximum starts the recharge clock at `startAt`.
    void DecreaseTicket(int64_t startAt, int amount);

    /// Null unless some are left.
    Engine::Shared<GameItem> GetGameItemByType(ItemCategoryType category) const;

    /// Counts by the item's category. `amount` may be negative.
    void AddGameItemQuantity(const Engine::Shared<Domain::Asset::ItemData>& item, int amount);

    /// The adverts watched since the last reset, and the time of the next.
    int AdCount() const { return adCount_; }
    void SetAdCount(int count);
    int64_t AdReset() const { return adReset_; }
    void SetAdReset(int64_t time);

    // The membership. Nothing here is published.

    const Engine::Shared<SubscriptionEntity>& Subscription() const { return subscriptionEntity_; }

    /// Null leaves the end date as it was.
    void SetSubscription(Engine::Shared<SubscriptionEntity> subscription);

    Engine::DateTime GetSubscriptionExpireDate() const { return subscriptionExpiredDate_; }
    void SetSubscriptionExpiredDateUnsafe(Engine::DateTime date) { subscriptionExpiredDate_ = date; }
    int GetSubscriptionHoldDays() const { return subscriptionEntity_ ? subscriptionEntity_->holdDays : 0; }

    /// False while the server clock is not synchronised.
    bool IsSubscribing() const;

    // Kept on this device, for each player apart.

    bool TutorialCompleted() const { return tutorialCompleted_; }
    void SetTutorialCompleted(bool completed);

    int PlayCount() const { return playCount_; }
    void SetPlayCount(int count);

    int64_t LastShownPopupNewsCode() const { return lastShownPopupNewsCode_.Value(); }
    void SetLastShownPopupNewsCode(int64_t code);

    /// The newest tour pack that the player has been told of. It only rises, and then the last played is forgotten.
    int64_t LastUpdatedPackageCode() const { return lastUpdatedPackageCode_.Value(); }
    void SetLastUpdatedPackageCode(int64_t code);

    /// The newest pack until one is played.
    int64_t LastPlayedPackageCode() const;
    void SetLastPlayedPackageCode(int64_t code);

    // The records behind it all.

    const Engine::Shared<ShardedUser>& GetShardedUserEntity() const { return suserEntity_; }
    const Engine::Shared<User>& GetUserEntity() const { return userEntity_; }
    const Engine::Shared<MusicStatus>& GetMusicStatus() const { return mstatus_; }
    const Engine::Shared<ComposerStatus>& GetComposerStatus() const { return cstatus_; }

    /// Masks the password.
    std::string ToString() const;

private:
    std::string PreferenceKey(const char* prefix) const;
    void Refresh();
    void OnComposerStatus(const Engine::Value& payload);
    Engine::Shared<GameItem> FindGameItem(ItemCategoryType category) const;
    void AppendGameItem(const Engine::Shared<Domain::Asset::ItemData>& item, int quantity);

    AuthProviderType authProvider_;
    std::string userId_, password_;
    Engine::Shared<ShardedUser> suserEntity_;
    Engine::Shared<User> userEntity_;
    Engine::Shared<MusicStatus> mstatus_;
    Engine::Shared<ComposerStatus> cstatus_;
    std::vector<Engine::Shared<GameItem>> gameItems_;
    int adCount_;
    int64_t adReset_;

    Engine::Shared<SubscriptionEntity> subscriptionEntity_;
    Engine::DateTime subscriptionExpiredDate_;

    Ext::Quelt3D::CachedBoolean tutorialCompleted_;
    Ext::Quelt3D::CachedInteger playCount_;
    Ext::Quelt3D::CachedInteger lastShownPopupNewsCode_;
    Ext::Quelt3D::CachedInteger lastUpdatedPackageCode_;
    Ext::Quelt3D::CachedInteger lastPlayedPackageCode_;
};

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/domain/account_types.h"
#include "core/domain/store_types.h"
#include "core/singleton/singleton.h"
#include "net/records/item_data.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/value.h"

namespace Program::Model::Service::Content {

class ComposerStatus;
class MusicStatus;

/// Signs the player up and in, and holds the profile while signed in. Every callback may be empty.
class Account : public Core::ContentsSingleton<Account> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    class Information;  // information.h

    using AuthProviderType = Domain::Type::AuthProviderType;
    using ItemCategoryType = Domain::Type::ItemCategoryType;
    using Text = const std::string&;

    template <class... Values>
    using Callback = Engine::Delegate<void(Values...)>;

    /// A consumable that acts during a play.
    struct GameItem {
        GameItem(Engine::Shared<Domain::Asset::ItemData> item, bool isAccountItem);

        bool isAccountItem;  ///< False for one that is bought along with the play.
        ItemCategoryType category;
        int64_t itemId;
        Engine::Shared<Domain::Asset::ItemData> item;
        int quantity = 0;
    };

    /// The preference that remembers the provider of the last sign-in.
    static constexpr const char* AUTO_LOGIN_KEY = "trnndufrtuetedgdqvlry";

    // Signing in and out.

    enum class LoginResult { Ok, Incorrect, EmptyAuthentication, EmptyUser, ThirdPartyExpired, Except, Blocked };
    enum class UpdateAccessTokenResult { Ok, Failed, Except };

    /// Signs out, then loads the account and all that hangs on it. The callback's value is the detail of an Except.
    /// It is not called when the service closes meanwhile.
    static void Login(AuthProviderType auth, Text userId, Text password, Callback<LoginResult, Engine::Value> callback);
    static void Logout();

    /// Signs out when the server refuses.
    static void UpdateAccessToken(Callback<UpdateAccessTokenResult> callback);

    static Domain::Type::ChannelType Channel();

    static std::optional<AuthProviderType> AutoLoginProvider();
    static void SetAutoLogin(AuthProviderType provider);

    /// Also signs out.
    static void ClearAutoLogin();

    // A new player's steps, in order, and the move to another provider.

    enum class SignupResult { Ok, Except };
    enum class CreateUserResult {
        Ok,
        EmptyAuthentication,
        AlreadyCreated,
        ShortNickname,
        BadNickname,
        Duplicated,
        Except,
        EmptyAccountExcept,
        InvalidParameterExcept,
    };
    enum class AgreeTermsResult { Ok, NotLoggedInExcept, Except };
    enum class MigrateResult { Ok, Same, AlreadyUsed, Except, ThirdPartyExpired, NotLoggedInExcept };

    /// A guest passes no user id or password: the server issues them, and they go to the guest channel.
    static void Signup(AuthProviderType externAuth, Text externUserId, Text externPassword,
                       Callback<SignupResult> callback);

    /// Only has the server check the nickname.
    static void CreateUserBegin(AuthProviderType authProvider, Text userId, Text password, Text nickname,
                                Callback<CreateUserResult> callback);
    static void CreateUserCommit(AuthProviderType authProvider, Text userId, Text password, Text nickname,
                                 Callback<CreateUserResult> callback);
    static void AgreeTerms(Callback<AgreeTermsResult> callback);
    static void Migrate(AuthProviderType newAuth, Text newUserId, Text newPassword, Callback<MigrateResult> callback);

    // Requests of a signed-in player.

    enum class ChangeNicknameResult {
        Ok,
        NotEnoughMoney,
        ShortNickname,
        BadNickname,
        Duplicated,
        Except,
        NotLoggedInExcept,
    };
    enum class WelcomeGiftResult { Ok, Skip, NotLoggedInExcept, Except };
    enum class GetAdRewardResult { Ok, NotGetReward, AdsRewardLimited, Except, NotLoggedInExcept };
    enum class GetSubscriptionResult { Ok, AlreadyExpired, Except, NotLoggedInExcept };

    /// Costs diamonds, unless `checkOnly`.
    static void ChangeNickname(Text newNickname, Callback<ChangeNicknameResult> callback, bool checkOnly);

    /// The caller queues the gift.
    static void GetWelcomeGift(Callback<WelcomeGiftResult> callback);
    static void GetAdReward(Domain::Type::AdPlatformType platformType, Callback<GetAdRewardResult, int> callback);
    static void GetSubscription(Callback<GetSubscriptionResult> callback);

    // The profile. While nobody is signed in these give null, 0, false or the empty text, and change nothing.

    static Engine::Shared<Information> GetInfo();
    static bool IsLoggedIn();

    static AuthProviderType AuthProvider();
    static std::string UserId();
    static std::string Password();
    static std::string Nickname();
    static int64_t GetUserObjectId();

    static bool TutorialCompleted();
    static bool GotWelcomeGiftBefore();
    static bool IsAgreeTerms();
    static bool IsSubscribing();
    static int VipHoldDays();

    static int PlayCount();
    static int ClearCount();
    static int GameMoney();
    static int InAppCash();
    static int NicknameReset();
    static int Ticket();
    static int64_t TicketLastCharge();
    static int AdCount();
    static int64_t AdReset();
    static int64_t LastShownPopupNewsCode();
    static int64_t LastPlayedPackageCode();

    static Engine::Shared<MusicStatus> GetMyMusicStatus();
    static Engine::Shared<ComposerStatus> GetMyComposerStatus();

    static Engine::Shared<GameItem> GetGameItemByType(ItemCategoryType category);
    static void AddGameItemQuantity(const Engine::Shared<Domain::Asset::ItemData>& item, int amount);
    static void DecreaseTicket(int64_t startAt, int amount);

private:
    class LoginSequence;

    /// Disposes the profile that it replaces.
    static void SetInfo(Engine::Shared<Information> info);
};

}  // namespace Program::Model::Service::Content

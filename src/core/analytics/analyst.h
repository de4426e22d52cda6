#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/domain/account_types.h"
#include "core/domain/analytics_types.h"
#include "core/domain/play_types.h"
#include "core/domain/store_types.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/shared.h"

namespace Engine {
class JsonTable;
}

namespace Program::Model::Service::Implement {

/// The one place where the game reports analytics events. Each is put into fixed texts and handed to every provider.
/// No event throws: a failure ends that event with a warning.
class Analyst {
public:
    using Text = const std::string&;
    using AdPlatformType = Domain::Type::AdPlatformType;
    using AuthProviderType = Domain::Type::AuthProviderType;
    using GameModeType = Domain::Type::GameModeType;
    using ItemCategoryType = Domain::Type::ItemCategoryType;
    using NoteVisibleType = Domain::Type::NoteVisibleType;
    using PaymentType = Domain::Type::PaymentType;
    using GainSourceType = Domain::Type::Analytics::GainSourceType;
    using LevelType = Domain::Type::Analytics::LevelType;
    using SpentSourceType = Domain::Type::Analytics::SpentSourceType;
    using ViewedContentType = Domain::Type::Analytics::ViewedContentType;

    enum class MissionState { FirstClear, Clear, Fail, None };
    enum class FailedReason { Leave, Gameover };

    /// One play.
    struct GameData {
        GameModeType mode{};
        int64_t patternId = 0;
        std::string tag;  ///< The stage's name.
        int speedValue = 0;
        NoteVisibleType noteVisibleType{};
        std::string items;  ///< From GetGameItemsString.
        int64_t pianoId = 0;
        int pianoLevelValue = 0;
        int composerStatValue = 0;

        std::string ModeName() const;
        std::string Pattern() const;
        std::string Tag() const { return tag; }
        std::string Speed() const;
        std::string NoteVisible() const;
        std::string Items() const { return items; }
        std::string Piano() const;
        std::string PianoLevel() const;
        std::string ComposerStat() const;

        void JsonFields(Engine::JsonTable& table);
        std::string ToString() const;
    };
    using Play = const Engine::Shared<GameData>&;

    /// An item that was chosen for a play: one that the player owns, or one from the store.
    struct GameItem {
        bool isAccountItem = false;
        int64_t itemId = 0;
        std::optional<int64_t> nameId;  ///< The locale id of an account item's name.
    };

    struct Product {
        std::string typeName;
        int64_t code = 0;
    };

    struct Hooks {
        /// Among the store's game-item products.
        Engine::Delegate<std::optional<Product>(int64_t rawItemId)> findByRawItemId;
    };
    static Hooks& GetHooks();

    /// An analytics service; see analytics_provider.h. The game ships with none.
    class Provider;
    static std::vector<Engine::Shared<Provider>>& Providers();

    // The account.

    static void AcceptTerms();
    static void CompletedRegistration(AuthProviderType provider);
    static void CompletedRegistration(AuthProviderType provider, AuthProviderType previous);
    static void CompletedLogin(AuthProviderType provider, int64_t userObjectId);
    static void CompletedTutorial();
    static void Level(LevelType type, Text content, int level, std::optional<int> previousLevel = {});
    static void Equip(Text contentType, Text content, Text previousContent);

    // The store.

    static void ItemInitiatedCheckout(Text itemType, Text product, int amount, PaymentType payment, double price);
    static void ItemCheckout(Text itemType, Text product, int amount, PaymentType payment, double price,
                             bool purchasable);
    static void ItemPurchased(Text itemType, Text product, int amount, PaymentType payment, double price);
    static void ItemPurchasedIAP(Text itemType, Text product, int amount, double price, Text currency,
                                 Text transactionId);
    static void GainCredits(Text itemType, int amount, GainSourceType source, Text sourceContent);
    static void SpentCredits(Text itemType, Text product, int amount, SpentSourceType source, Text sourceContent);

    // A play.

    static void TryGame(Play play, bool playable);
    static void PlayGame(Play play);
    static void ClearGame(Play play, int star, int accuracy, int64_t score, MissionState mission);
    static void FailGame(Play play, FailedReason reason);
    static void SuspendGame(Play play);
    /// Only keeps the event, so that no provider's work falls into the music. ResumeGameFlush sends them.
    static void ResumeGame(Play play);
    static void ResumeGameFlush();

    // Screens.

    static void ViewedContent(ViewedContentType content);
    static void ViewedContentWithContentId(ViewedContentType content, int64_t contentId);
    static void ViewedContentWithAds(ViewedContentType content, AdPlatformType platform);

    // The names under which things are reported.

    static std::string GetAuthProviderString(AuthProviderType provider);
    static std::string GetPaymentTypeString(PaymentType payment);
    static std::string GetGainSourceString(GainSourceType source);
    static std::string GetSpentSourceString(SpentSourceType source);
    static std::string GetLevelTypeString(LevelType type);
    /// Empty except for a composer and a piano.
    static std::string GetLevelContentString(LevelType type, std::string_view additional);
    static std::string GetItemCategoryString(ItemCategoryType category);
    static std::string GetAdPlatformString(AdPlatformType platform);
    static std::string GetVipStatusString(int status);
    static std::string GetPatternNameString(int64_t patternCode);
    static std::string GetGameModeString(GameModeType mode);
    static std::string GetSpeedString(int speed);
    static std::string GetNoteVisibleString(NoteVisibleType type);
    static std::string GetViewedContentString(ViewedContentType content);
    /// "[Shield.3, EnergyBonus.12]". Absent items, and store items without a product, are left out.
    static std::string GetGameItemsString(const std::vector<std::optional<GameItem>>& items);

    /// The parts joined by dots; a missing name is "Null".
    static std::string BindContentIdString(std::optional<std::string_view> typeName, int64_t id);
    static std::string BindContentIdString2(std::optional<std::string_view> typeName, int64_t id1, int64_t id2);
    static std::string BindContentIdString3(std::optional<std::string_view> typeName, int64_t id1, int64_t id2,
                                            int64_t id3);
};

}  // namespace Program::Model::Service::Implement

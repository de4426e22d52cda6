/*
 * Produces the words under which analytics events are reported. Most functions turn one enum or
 * number into a name, using a fixed text where one is listed and EnumName for the rest. The Bind
 * functions append ids with dots, and GetGameItemsString uses them to write a play's items as one
 * bracketed list. Because of the EnumName fallback, renaming an enumerator that has no fixed text
 * also changes what is reported.
 */
#include "core/analytics/analyst.h"
#include "core/app/locale_text.h"
#include "platform/runtime/format.h"

using namespace Engine;

namespace Program::Model::Service::Implement {

std::string Analyst::GetAuthProviderString(AuthProviderType provider) {
    return EnumName(provider);
}

// The three currencies carry the same names as in GetItemCategoryString, so that spending and
// receiving one can be matched. Change both together.
std::string Analyst::GetPaymentTypeString(PaymentType payment) {
    switch (payment) {
        case PaymentType::InAppCash: return "Jewel";
        case PaymentType::GameMoney: return "Gold";
        case PaymentType::Ticket: return "MusicPoint";
        default: return EnumName(payment);
    }
}

std::string Analyst::GetGainSourceString(GainSourceType source) {
    // The one source with a fixed text; it puts the dot between area and detail, as the screen
    // names do.
    return source == GainSourceType::CollectionPlayReward ? "CollectionPlay.Reward" : EnumName(source);
}

std::string Analyst::GetSpentSourceString(SpentSourceType source) {
    return EnumName(source);
}

std::string Analyst::GetLevelTypeString(LevelType type) {
    return EnumName(type);
}

// Other level types have no content of their own, so `additional` is ignored for them.
std::string Analyst::GetLevelContentString(LevelType type, std::string_view additional) {
    return type == LevelType::Composer || type == LevelType::Piano ? Format("{0}.{1}", type, additional) : "";
}

// Beside the currencies, only the two dotted names need a case. Piano takes the default, and
// GameData::Piano builds on that result.
std::string Analyst::GetItemCategoryString(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::InAppCash: return "Jewel";
        case ItemCategoryType::GameMoney: return "Gold";
        case ItemCategoryType::Ticket: return "MusicPoint";
        case ItemCategoryType::NicknameReset: return "Nickname.Reset";
        case ItemCategoryType::PianoUpgrade: return "Piano.Upgrade";
        default: return EnumName(category);
    }
}

std::string Analyst::GetAdPlatformString(AdPlatformType platform) {
    return platform == AdPlatformType::APPLOVIN ? "Platform.AppLovin" : EnumName(platform);
}

std::string Analyst::GetVipStatusString(int status) {
    return Format("VIP.{0}", status);
}

std::string Analyst::GetPatternNameString(int64_t patternCode) {
    return Format("Pattern.{0}", patternCode);
}

std::string Analyst::GetGameModeString(GameModeType mode) {
    return EnumName(mode);
}

// Speeds 4 and 5 have names of their own; any other number is written as a factor, so 3 gives "3X"
// and 6 gives "6X". The range is not checked.
std::string Analyst::GetSpeedString(int speed) {
    switch (speed) {
        case 4: return "Flash";
        case 5: return "SuperFlash";
        default: return Format("{0}X", speed);
    }
}

std::string Analyst::GetNoteVisibleString(NoteVisibleType type) {
    return EnumName(type);
}

// Names run from the area to the detail, split by dots, so that related screens share a prefix
// such as "Shop." or "MyInfo.Duplicated.". A new enumerator without a case is still reported, but
// under its undotted name.
std::string Analyst::GetViewedContentString(ViewedContentType content) {
    using enum ViewedContentType;

    switch (content) {
        case CollectionPlaySelectMusic: return "CollectionPlay.SelectMusic";
        case CollectionPlaySetting: return "CollectionPlay.Setting";
        case CollectionPlayTryIngame: return "CollectionPlay.TryIngame";
        case CollectionPlayIngame: return "CollectionPlay.Ingame";
        case CollectionPlayFailed: return "CollectionPlay.Failed";
        case CollectionPlayResult: return "CollectionPlay.Result";
        case ShopMusicPoint: return "Shop.MusicPoint";
        case ShopGold: return "Shop.Gold";
        case ShopJewel: return "Shop.Jewel";
        // Not the enumerator's own word: ShopSubscription is reported as "Subscribe".
        case ShopSubscription: return "Shop.Subscribe";
        case ShopChest: return "Shop.Chest";
        case ShopClose: return "Shop.Close";
        case MyInfoChangeNick: return "MyInfo.ChangeNick";
        case MyInfoChangePicture: return "MyInfo.ChangePicture";
        case MyInfoDuplicatedFB: return "MyInfo.Duplicated.FB";
        case MyInfoDuplicatedFBDiscard: return "MyInfo.Duplicated.FB.Discard";
        case MyInfoDuplicatedFBDeleted: return "MyInfo.Duplicated.FB.Deleted";
        case MyInfoDuplicatedApple: return "MyInfo.Duplicated.Apple";
        case MyInfoDuplicatedAppleDiscard: return "MyInfo.Duplicated.Apple.Discard";
        case MyInfoDuplicatedAppleDeleted: return "MyInfo.Duplicated.Apple.Deleted";
        case PianoInventory: return "Piano.Inventory";
        case TourPlaySelectPack: return "TourPlay.SelectPack";
        case TourPlaySelectStage: return "TourPlay.SelectStage";
        case TourPlayTryIngame: return "TourPlay.TryIngame";
        case TourPlayIngame: return "TourPlay.Ingame";
        case TourPlayFailed: return "TourPlay.Failed";
        case TourPlayResult: return "TourPlay.Result";
        // The four advert failures drop the "By" of their enumerators and put the cause last, so
        // "Ads.FailedInitiate." and "Ads.FailedFinish." each group their causes.
        case AdsFailedInitiateByMusicPoint: return "Ads.FailedInitiate.MusicPoint";
        case AdsFailedInitiateByNetwork: return "Ads.FailedInitiate.Network";
        case AdsInitiate: return "Ads.Initiate";
        case AdsCheckout: return "Ads.Checkout";
        case AdsViewed: return "Ads.Viewed";
        case AdsFailedFinishByServiceProvider: return "Ads.FailedFinish.ServiceProvider";
        case AdsFailedFinishByGameServer: return "Ads.FailedFinish.GameServer";
        case AdsFinished: return "Ads.Finished";
        case LeaguePlayJoin: return "LeaguePlay.Join";
        case LeaguePlaySeasonOff: return "LeaguePlay.SeasonOff";
        case LeaguePlaySelectMusic: return "LeaguePlay.SelectMusic";
        case LeaguePlaySetting: return "LeaguePlay.Setting";
        case LeaguePlayTryIngame: return "LeaguePlay.TryIngame";
        case LeaguePlayIngame: return "LeaguePlay.Ingame";
        case LeaguePlayFailed: return "LeaguePlay.Failed";
        case LeaguePlayResult: return "LeaguePlay.Result";
        default: return EnumName(content);
    }
}

// Keeps the order of the input. An account item 3 named Shield, an absent item and a store item
// whose product is EnergyBonus with code 12 give "[Shield.3, EnergyBonus.12]"; an empty input
// gives "[]".
std::string Analyst::GetGameItemsString(const std::vector<std::optional<GameItem>>& items) {
    std::vector<std::string> names;
    for (const std::optional<GameItem>& item : items) {
        if (!item) continue;

        // An account item is named by its locale text and keeps its own id. Without a nameId, the
        // lookup is made with -1.
        if (item->isAccountItem) {
            names.push_back(
                BindContentIdString(Core::LocaleText::Get(item->nameId.value_or(-1), "ITEM"), item->itemId));
        } else if (const auto product = GetHooks().findByRawItemId(item->itemId)) {
            // The number reported is the product's code, not the raw item id that was used to find
            // it.
            names.push_back(BindContentIdString(product->typeName, product->code));
        }
    }
    return '[' + Join(", ", names) + ']';
}

// Only an absent name becomes "Null": no name with id 5 gives "Null.5", while an empty name gives
// ".5".
std::string Analyst::BindContentIdString(std::optional<std::string_view> typeName, int64_t id) {
    return Format("{0}.{1}", typeName.value_or("Null"), id);
}

// The inner result serves as the name for the outer call: "Tour" with 3 and 4 becomes "Tour.3" and
// then "Tour.3.4". A missing name thus shows up once, at the front.
std::string Analyst::BindContentIdString2(std::optional<std::string_view> typeName, int64_t id1, int64_t id2) {
    return BindContentIdString(BindContentIdString(typeName, id1), id2);
}

// Adds one more step to the two-id form, so 3, 4 and 5 end in ".3.4.5".
std::string Analyst::BindContentIdString3(std::optional<std::string_view> typeName, int64_t id1, int64_t id2,
                                          int64_t id3) {
    return BindContentIdString(BindContentIdString2(typeName, id1, id2), id3);
}

}  // namespace Program::Model::Service::Implement

/*
 * Lists the game's sheets and binds each one to the code that converts its rows. The record type
 * is fixed in the function pointer that each entry carries, so whoever walks the list can parse
 * any sheet without knowing its type. Most entries fill a registry of their own type; the locale
 * sheet hands its records to ContentsManager instead.
 */
#include "core/app/built_in_sheets.h"
#include "foundation/models/model.h"
#include "net/contents/contents_manager.h"
#include "net/contents/sheet_info.h"
#include "net/records/account_data.h"
#include "net/records/composer_data.h"
#include "net/records/config_data.h"
#include "net/records/item_data.h"
#include "net/records/league_data.h"
#include "net/records/locale_data.h"
#include "net/records/music_data.h"
#include "net/records/news_data.h"
#include "net/records/piano_data.h"
#include "net/records/store_data.h"
#include "net/records/tour_data.h"
#include "platform/runtime/json.h"

using namespace Engine;

namespace Program::Model::Service::Implement {
namespace {

using namespace Domain::Asset;

// The rows are converted in the lambda's capture, while this function runs, so a bad row throws
// before there is anything to build. The registry is opened only when the returned function is
// called.
template <class T>
SheetInfo::BuildFunc ParseRegistry(const Json& rows) {
    return [records = FromJson<std::vector<Shared<T>>>(rows)] {
        MVC::Model<int64_t, T>::Open(&ContentsManager::GetAssetCode<int64_t, T>, records);
    };
}

// SheetInfo::ParseJson also comes here with an empty array after a failure, so DoParseLocale has
// to cope with an empty list.
SheetInfo::BuildFunc ParseLocale(const Json& rows) {
    return [records = FromJson<std::vector<Shared<LocaleData>>>(rows)] {
        ContentsManager::DoParseLocale(BUILT_IN_LOCALE_TAG, records);
    };
}

/// A sheet that is named after its record type, and fills that type's registry.
template <class T>
SheetInfo CreateSheetInfo(std::string_view alias) {
    // The class name becomes the sheet's key in the bundle maps, so renaming a record type changes
    // which sheet is looked for. The alias goes into the cache file's name and must be unique, or
    // two sheets would share a file.
    return {alias, ClassName<T>(), &ParseRegistry<T>};
}

}  // namespace

// The locale entry is spelled out because its sheet is not named after its record type: the key is
// "localeendata", while the records are LocaleData.
std::vector<SheetInfo> CreateSheetInfos() {
    return {
        CreateSheetInfo<GameConfigData>("gcf"),
        CreateSheetInfo<ChannelConfigData>("ccf"),
        CreateSheetInfo<ComposerData>("cms"),
        CreateSheetInfo<MusicData>("usc"),
        CreateSheetInfo<PatternData>("ptr"),
        CreateSheetInfo<ItemData>("ied"),
        CreateSheetInfo<ResetData>("ree"),
        CreateSheetInfo<StoreDiamondData>("sdi"),
        CreateSheetInfo<ActiveSubscriptionData>("asu"),
        CreateSheetInfo<StoreSubscriptionData>("ssi"),
        CreateSheetInfo<StoreTicketData>("stk"),
        CreateSheetInfo<StoreGoldData>("sgd"),
        CreateSheetInfo<NicknameValidateData>("nvd"),
        CreateSheetInfo<ComposerStatData>("csd"),
        CreateSheetInfo<TicketBonusData>("tbd"),
        CreateSheetInfo<PianoData>("pod"),
        CreateSheetInfo<PianoUpgradeData>("pgr"),
        CreateSheetInfo<NewsData>("esd"),
        CreateSheetInfo<TourPackData>("tpd"),
        CreateSheetInfo<TourNormalStageData>("ntr"),
        CreateSheetInfo<TourHardStageData>("htr"),
        CreateSheetInfo<TourMasterStageData>("mtr"),
        CreateSheetInfo<TourEasyStageData>("etr"),
        CreateSheetInfo<StoreGameItemData>("gie"),
        CreateSheetInfo<PopupNewsData>("psd"),
        CreateSheetInfo<LeagueScheduleData>("lsd"),
        CreateSheetInfo<LeagueFeedData>("lfd"),
        CreateSheetInfo<LeagueBenefitData>("lbf"),
        CreateSheetInfo<ScoreBonusData>("scb"),
        CreateSheetInfo<MarbleData>("mrb"),
        CreateSheetInfo<MarbleIconData>("mri"),
        CreateSheetInfo<PublicUserData>("plu"),
        SheetInfo("lca", "LocaleENData", &ParseLocale),
    };
}

}  // namespace Program::Model::Service::Implement

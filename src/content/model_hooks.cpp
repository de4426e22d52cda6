/*
 * Connects the models to the lower layers, which cannot name them and call them through hooks
 * instead. FillModelHooks opens no service itself: it stores an ordered list of open functions and
 * a set of callbacks for the layers to run later. A callback may therefore run before its service
 * is open, so those that read the settings, the texts or the game check IsOpened first and
 * otherwise return a fallback or do nothing.
 */
#include "content/model_hooks.h"

#include "account/account_hooks.h"
#include "account/economy/ads_checker.h"
#include "account/economy/reward.h"
#include "account/economy/subscription_updater.h"
#include "account/economy/ticket_charger.h"
#include "account/news/news.h"
#include "account/news/popup_news.h"
#include "account/nickname/nickname_validator.h"
#include "account/pictures/cdn_loader.h"
#include "account/postbox/post_message.h"
#include "account/profile/account.h"
#include "account/sign_in/social_network.h"
#include "account/store/store.h"
#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/game/game_result.h"
#include "content/game/score_bonus.h"
#include "content/league/feed/league_feed.h"
#include "content/league/ghosts/public_user.h"
#include "content/league/league.h"
#include "content/league/league_schedule.h"
#include "content/music/bgm_manager.h"
#include "content/music/music_status.h"
#include "content/piano/achieve_condition.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/piano/piano_level.h"
#include "content/ranking/cache/ranking_cache.h"
#include "content/ranking/ranking.h"
#include "content/session/collection_game.h"
#include "content/session/league_game.h"
#include "content/session/tour_game.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "content/stage/stage.h"
#include "content/tour/tour.h"
#include "core/ads/ads.h"
#include "core/app/app_impl.h"
#include "core/app/locale_text.h"
#include "core/errors/except_handler.h"
#include "net/api/api_invoke.h"
#include "net/contents/contents_manager.h"
#include "net/status/net_time.h"

namespace Program::Model::Service {
namespace {

using namespace Content;
using namespace Implement;

// These are keys into Config, not the values themselves. The reads below supply their own
// fallbacks for a missing entry.
constexpr int64_t CONFIG_UTC_OFFSET_MS = 2000201;
constexpr int64_t CONFIG_MINIMUM_VERSION = 19000001;
constexpr int64_t CONFIG_ADVERT_SHARE = 1553002;

void SetClockOffset() {
    // 9 hours x 3,600,000 ms = 32,400,000 ms.
    constexpr int NINE_HOURS_MS = 32'400'000;
    NetTime::SetUtcOffsetMs(Config::GetInteger(CONFIG_UTC_OFFSET_MS, NINE_HOURS_MS));
}

void CheckMinimumVersion() {
    // Without an entry the minimum is 0.0.0, the lowest version of that form.
    ContentsManager::CheckMinimumVersion(Config::GetString(CONFIG_MINIMUM_VERSION, "0.0.0", /*common=*/false));
}

void PrepareAdverts() {
    Ads::SetSharePercent(Ads::AdsPlatform::AppLovin, static_cast<float>(Config::GetDouble(CONFIG_ADVERT_SHARE, 0)));

    // Asking sets the network loading.
    Ads::IsReady();
}

/// In the order of opening: each may read the registries, and the services above it.
std::vector<Engine::Action> ContentServices(const LaterServices& later) {
    // Keep the order when adding a service. SetClockOffset, CheckMinimumVersion and PrepareAdverts
    // read Config, so they must come after Config::Open. Music::GetComposer logs an error and
    // gives null until Composer is open, so whatever needs a piece's composer belongs after
    // Composer::Open.
    return {
        // Settings
        &Config::Open,
        &SetClockOffset,
        &Locale::Open,
        &CheckMinimumVersion,

        // The catalogues and the play
        &Music::Open,
        &MusicStatus::Open,
        &Composer::Open,
        &ComposerStatus::Open,
        &Stage::Open,
        &Game::Open,

        // The player, and what the player owns and plays
        &Store::Open,
        &SocialNetwork::Open,
        &Account::Open,
        &CollectionGame::Open,
        &NicknameValidator::Open,
        &TicketCharger::Open,
        &SubscriptionUpdater::Open,
        &CdnLoader::Open,
        &Reward::Open,
        &PianoLevel::Open,
        &Piano::Open,
        &PianoItem::Open,
        &News::Open,
        later.openDeepLinks,
        &Tour::Open,
        &TourGame::Open,
        &AchieveCondition::Open,
        &Ranking::Open,
        &RankingCache::Open,

        // Adverts and messages
        &PrepareAdverts,
        &AdsChecker::Open,
        &PopupNews::Open,
        &PostMessage::Open,

        // The league
        &LeagueSchedule::Open,
        &League::Open,
        &LeagueGame::Open,
        &ScoreBonus::Open,
        &PublicUser::Open,
        &LeagueFeed::Open,
    };
}

/// A service registers its older folder when it first names its present one.
void RegisterOldLocations() {
    // The calls are made for their side effect, so the returned folder names are dropped.
    CdnLoader::DirnameAds();
    Composer::DirnameSmall();
    Composer::DirnameLarge();
    Composer::DirnameBanner();
    League::DirnameMedal();
    League::DirnameMarble();
    Music::Dirname();
    News::Dirname();
    News::DirnameTemp();
    Piano::Dirname();
    PopupNews::Dirname();
    Store::Dirname();
    Tour::Dirname();
}

void FillSettingsHooks() {
    // Config::Open and Locale::Open are also in the services list, so each can be reached by two
    // routes.
    AppImpl::GetHooks().openConfig = &Config::Open;
    ExceptHandler::GetHooks().configText = [](int64_t id) {
        // An error can be handled before the settings are open; it then gets an empty text instead
        // of a read from a closed table.
        return Config::IsOpened() ? Config::GetString(id, "", /*common=*/false) : "";
    };

    AppImpl::GetHooks().openLocale = &Locale::Open;
    Core::LocaleText::Hook() = [](int64_t id, const std::string& fallback) {
        // Until the texts are open, the caller's own fallback is shown.
        return Locale::IsOpened() ? Locale::Get(id, fallback) : fallback;
    };
    ContentsManager::GetHooks().onLocaleTable = [](const std::string& tag) {
        // Only a table for the language in use matters: one tagged "fr" that arrives while the
        // language is "en" changes nothing.
        if (Locale::IsOpened() && Locale::Language() == tag) Locale::UpdateDefaultTable();
    };
}

void FillPlayHooks() {
    AppImpl::GetHooks().updateBgmManager = &BgmManager::Update;
    ApiInvoke::GetHooks().markSeasonOff = [] {
        // The order of the tests matters: the game must be open before its result is asked for,
        // and the result can be null.
        if (Game::IsOpened() && Game::StageResult()) Game::StageResult()->seasonOff = true;
    };
}

}  // namespace

void FillModelHooks(const LaterServices& later) {
    // The list holds its own copy of the deep link action, so the argument need not outlive this
    // call; the default one is a temporary.
    ContentsManager::GetHooks().services = ContentServices(later);
    Asset::GetHooks().registerOldLocations = &RegisterOldLocations;

    FillSettingsHooks();
    FillPlayHooks();
    FillAccountHooks();
}

}  // namespace Program::Model::Service

#include "app/wiring/layers.h"
#include "net/contents/content_hooks.h"
#include "net/contents/contents_manager.h"
#include "net/contents/post_contents_manager.h"

namespace Program::Wiring {

using namespace Model::Service;
using Implement::ContentsManager;
using Implement::PostContentsManager;

namespace {

/// In the order of opening: each may read the registries, and the services above it.
std::vector<Engine::Action> ContentServices() {
    return {
        // 1. Config
        // 2. The clock's offset from UTC
        // 3. Locale
        // 4. The minimum version
        // 5. Music
        // 6. MusicStatus
        // 7. Composer
        // 8. ComposerStatus
        // 9. Stage
        // 10. Game
        // 11. Store
        // 12. SocialNetwork
        // 13. Account
        // 14. CollectionGame
        // 15. NicknameValidator
        // 16. TicketCharger
        // 17. SubscriptionUpdater
        // 18. CdnLoader
        // 19. Reward
        // 20. PianoLevel
        // 21. Piano
        // 22. PianoItem
        // 23. News
        // 24. UriImpl
        // 25. Tour
        // 26. TourGame
        // 27. AchieveCondition
        // 28. Ranking
        // 29. RankingCache
        // 30. The advert network
        // 31. AdsChecker
        // 32. PopupNews
        // 33. PostMessage
        // 34. LeagueSchedule
        // 35. League
        // 36. LeagueGame
        // 37. ScoreBonus
        // 38. PublicUser
        // 39. LeagueFeed
    };
}

/// These run in order, once the preloaded files are on disk.
std::vector<PostContentsManager::PostService> PostContentServices() {
    return {
        // 1. CommonResources
        // 2. The common pictures
        // 3-8. The popups that must open at once
        // 9. AccountResourceController
        // 10. The shop's rows
        // 11. The network settings
    };
}

/// A service registers its older folder when it first names its present one.
void RegisterOldLocations() {
    // CdnLoader
    // Composer
    // League
    // Music
    // News
    // Piano
    // PopupNews
    // Store
    // Tour
}

}  // namespace

void WireContentServices() {
    FillContentHooks();
    ContentsManager::GetHooks().services = ContentServices();
    PostContentsManager::GetHooks().services = PostContentServices();
    Asset::GetHooks().registerOldLocations = &RegisterOldLocations;
}

}  // namespace Program::Wiring

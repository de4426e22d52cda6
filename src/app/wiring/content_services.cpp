/*
 * Fills the content and model hooks, then gives PostContentsManager the services to run after the
 * preload. A service is a function that starts the work and, where the work goes on afterwards, a
 * second one that reports progress. Nothing in the list runs while wiring; the manager calls it
 * later.
 */
#include "account/pictures/common_resources.h"
#include "app/wiring/layers.h"
#include "content/model_hooks.h"
#include "content/settings/config.h"
#include "controllers/account/account_resource_controller.h"
#include "controllers/deep_links/uri_impl.h"
#include "controllers/shop/shop_controller.h"
#include "net/contents/content_hooks.h"
#include "net/contents/post_contents_manager.h"

namespace Program::Wiring {

using namespace Model::Service;
using Content::CommonResources;
using Implement::PostContentsManager;

namespace {

// Last in the service list, so the settings are read after the common resources have been opened
// and loaded.
void ApplyNetworkSettings() {
    constexpr int64_t CONFIG_BACKGROUND_SECONDS = 1014000;
    constexpr int64_t CONFIG_CLOCK_DRIFT_SECONDS = 1014001;

    PostContentsManager::ApplyNetworkSettings(Content::Config::GetInteger(CONFIG_BACKGROUND_SECONDS, 5),
                                              Content::Config::GetInteger(CONFIG_CLOCK_DRIFT_SECONDS, 2));
}

/// For a popup that must open at once.
PostContentsManager::PostService PreloadPopup(const char* path) {
    // The lambda keeps the pointer and not the text, so the path must live as long as the service.
    // Each popup reports through the same Progress function as Load.
    return {[path] { CommonResources::PreloadPrefab(path); }, &CommonResources::Progress};
}

/// These run in order, once the preloaded files are on disk.
std::vector<PostContentsManager::PostService> PostContentServices() {
    return {
        {&CommonResources::Open},
        {[] { CommonResources::Load(); }, &CommonResources::Progress},
        PreloadPopup(CommonResources::PreloadedPrefab_ComposerStatDetailPopup),
        PreloadPopup(CommonResources::PreloadedPrefab_RankingPopup),
        PreloadPopup(CommonResources::PreloadedPrefab_PlayDetailPagePopup),
        PreloadPopup(CommonResources::PreloadedPrefab_RewardPopup),
        PreloadPopup(CommonResources::PreloadedPrefab_RewardPatternPopup),
        PreloadPopup(CommonResources::PreloadedPrefab_RewardPianoPopup),
        {&Presents::Helper::AccountResourceController::Open},
        {&Presents::Helper::ShopController::ResetViewDatas},
        {&ApplyNetworkSettings},
    };
}

}  // namespace

void WireContentServices() {
    FillContentHooks();
    FillModelHooks({.openDeepLinks = &Implement::UriImpl::Open});
    // Assigning replaces the whole list, so composing the game again does not queue the services
    // twice.
    PostContentsManager::GetHooks().services = PostContentServices();
}

}  // namespace Program::Wiring

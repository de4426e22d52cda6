/*
 * Gives the core layer what it cannot name itself: the server address, the loader of the built-in
 * sheets, the deep link handler and the watch on unsaved files. The hooks are plain assignments,
 * so wiring again overwrites them, while the poll listener is added to a list and needs a check.
 */
#include "app/wiring/layers.h"
#include "controllers/deep_links/uri_handler.h"
#include "controllers/storage/unsaved_files.h"
#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/app/built_in_sheets.h"
#include "core/versions/versions.h"
#include "net/records/composer_data.h"
#include "net/records/config_data.h"
#include "net/records/music_data.h"
#include "platform/engine/scene/world.h"

namespace Program::Wiring {

using namespace Model::Service::Implement;

namespace {

// Runs when the application calls its loadContentSheets hook, not during wiring.
void LoadContentSheets() {
    using namespace Model::Domain::Asset;

    LoadBuiltInAssets<int64_t, MusicData>(MUSIC_SHEET);
    LoadBuiltInAssets<int64_t, ComposerData>(COMPOSER_SHEET);
    LoadBuiltInAssets<int64_t, GameConfigData>(CONFIG_SHEET);
}

}  // namespace

void WireCore(const GameSettings& settings) {
    // The address is copied into the lambda because the hook outlives this call and its settings
    // reference.
    Core::Versions::GetHooks().amendConfig = [address = settings.serverAddress](Ext::Build::BuildConfig& config) {
        if (!address.empty()) config.manifestBaseUrl = address;
    };
    AppImpl::GetHooks().loadContentSheets = &LoadContentSheets;
    Model::Service::AppHooks::Get().deepLink = {&UriHandler::Open, &UriHandler::Close};

    // Listeners outlast the game, and a test composes it again for each launch.
    const Engine::Action watch = &Presents::Helper::UnsavedFiles::Watch;
    Engine::Listeners<>& poll = Engine::World::On(Engine::World::Phase::Poll);
    if (!poll.Contains(watch)) poll.Add(watch);
}

}  // namespace Program::Wiring

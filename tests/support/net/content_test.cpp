/*
 * Runs the application's network check and content pipeline against a test server. The constructor
 * installs the hooks first, so that startup already finds the network services and the server's
 * address. After Start, CheckNetwork comes before RunPipeline, and both step frames until the work
 * reports its end.
 */
#include "support/net/content_test.h"

#include "core/app/app_hooks.h"
#include "core/versions/versions.h"
#include "net/contents/content_hooks.h"
#include "net/contents/contents_manager.h"
#include "net/contents/post_contents_manager.h"
#include "net/status/net_stat.h"

using namespace Program::Model::Service;

namespace Testing {

ContentTest::ContentTest(Server::Options serverOptions) : server(std::move(serverOptions)) {
    FillContentHooks();

    AppHooks::NetStat& hooks = AppHooks::Get().netStat;
    hooks.open = &NetStat::Open;
    hooks.close = &NetStat::Close;
    hooks.update = &NetStat::Update;
    hooks.canCheckInvalidCdnServer = [] { return NetStat::GetManifest().CanCheckInvalidCdnServer(); };
    hooks.isInvalidCdnServer = [](const std::string& name) { return NetStat::GetManifest().IsInvalidCdnServer(name); };

    // The address is copied into the hook, which therefore does not depend on this object's
    // lifetime.
    Program::Core::Versions::GetHooks().amendConfig = [address = server.Address()](Ext::Build::BuildConfig& config) {
        config.manifestBaseUrl = address;
    };
}

ContentTest::~ContentTest() {
    // These hooks are shared by the whole process, so they are emptied lest the next test inherit
    // them.
    Asset::GetHooks() = {};
    Implement::ContentsManager::GetHooks() = {};
    Implement::PostContentsManager::GetHooks() = {};
}

void ContentTest::CheckNetwork() {
    game.Step();
    NetStat::Start();
    game.WaitUntil(&NetStat::IsDone, 10s, "the network check");
    // Being done does not mean success, so the outcome is checked separately.
    if (!NetStat::IsAvailable()) throw Engine::StateError("the network check failed");
}

bool ContentTest::RunPipeline() {
    game.Step();
    Asset::Start(true);
    game.WaitUntil(&Asset::IsDone, 30s, "the content pipeline");
    // A failure is returned, not thrown, so a test can expect one.
    return Asset::IsSucceed();
}

}  // namespace Testing

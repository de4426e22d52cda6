/*
 * Runs the whole application through opening, updating, closing, soft restarts and stays in the
 * background. Hooks replaced with step recorders show the order in which services are called, and
 * the world and clock are moved by hand. Hooks must be set before Start wherever the opening
 * itself is being watched. The later tests cover parts that depend on a running application: view
 * texts, the check of the download server's name and the shared web view.
 */
#include "core/app/app.h"

#include <gmock/gmock.h>

#include "core/app/app_hooks.h"
#include "core/app/app_impl.h"
#include "core/app/cdn_server_check.h"
#include "core/app/locale_text.h"
#include "core/app/restart.h"
#include "core/app/startup.h"
#include "core/cipher/cipher.h"
#include "core/scene/force_awake_component.h"
#include "core/web_view/web_view_helper.h"
#include "platform/engine/input/pointers.h"
#include "platform/engine/scene/builder.h"
#include "platform/engine/scene/world.h"
#include "platform/runtime/clock.h"
#include "support/core/application_test.h"
#include "views/base/view_async.h"
#include "views/base/view_string.h"
#include "views/overlays/fade.h"

using namespace Engine;
using namespace Program;
using namespace Program::Model::Service;
using namespace std::chrono_literals;
using Core::Present;
using Core::PresentType;
using Implement::AppImpl;
using testing::ElementsAre;

namespace {

class Porch : public Present {};

struct Steps {
    std::vector<std::string> steps;

    // The returned action keeps a pointer to this object, so the object must outlive every hook
    // that holds one.
    Action Noting(std::string step) {
        return [this, step] { steps.push_back(step); };
    }

    std::vector<std::string> TakeSteps() { return std::exchange(steps, {}); }
};

// The steps outlive the application, which still notes some while it closes.
class Application : protected Steps, public Testing::ApplicationTest {
protected:
    // The clock jumps while the world is paused, so the application sees one long absence. The
    // extra action runs after the jump and just before the resume.
    static void StayAway(std::chrono::seconds time, const Action& meanwhile = nullptr) {
        World::SetPaused(true);
        Clock::Advance(time);
        meanwhile();
        World::SetPaused(false);
    }
};

TEST_F(Application, OpensUpdatesAndClosesItsServicesInOrder) {
    AppHooks& hooks = AppHooks::Get();
    hooks.netStat.open = Noting("net");
    // Opening and closing share a name, because the separate calls to TakeSteps already tell them
    // apart.
    hooks.netStat.close = Noting("net");
    hooks.netStat.update = Noting("net");
    hooks.asset = {Noting("asset"), Noting("asset")};
    hooks.deepLink = {Noting("links"), Noting("links")};
    hooks.cdn.openMultiplexer = [this](const DownloaderSettings&) { steps.push_back("cdn"); };
    hooks.cdn.updateFileCache = hooks.cdn.terminateFileCache = Noting("cdn");
    AppImpl::GetHooks().openConfig = AppImpl::GetHooks().updateBgmManager = Noting("impl");

    Start();
    EXPECT_THAT(TakeSteps(), ElementsAre("net", "asset", "links", "impl", "cdn"));
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("impl", "net", "cdn"));

    // Stops the network and download updates, while the application's own update goes on.
    App::SetUpdateNetwork(false);
    game.Step();
    EXPECT_THAT(TakeSteps(), ElementsAre("impl"));

    // The error is logged and the closing goes on. Of two events with the same name the later one
    // wins, so "replaced" is never noted. The services then close in the reverse of their opening
    // order.
    App::AddExtraCloseEvent("broken", [] { throw Error("broken"); });
    App::AddExtraCloseEvent("shop", Noting("replaced"));
    App::AddExtraCloseEvent("shop", Noting("shop"));
    App::Close();
    EXPECT_THAT(TakeSteps(), ElementsAre("shop", "cdn", "links", "asset", "net"));
    EXPECT_EQ(game.Log().Take("broken"), 1);
    EXPECT_TRUE(Core::Cipher::IsOpened());
}

TEST_F(Application, ASoftRestartBlacksOutAndStartsAfresh) {
    const PresentType porch = PresentType::Of<Porch>();
    AddSceneFor(porch);
    Start(porch);

    const Ref<Present> oldPresent = Present::CurrentPresent().get();
    const auto viewSignal = View::ViewAsync::GetSignal();
    const int generation = App::Generation();
    const size_t roots = World::Roots().size();
    AppImpl::SetEnableInput(false);
    EXPECT_FALSE(Pointers::Enabled());

    App::Reset();
    // Both requests lead to one restart: the generation checked at the end has grown by one.
    App::Reset();
    EXPECT_TRUE(View::Fade::IsActive());
    game.Step(2);
    // The old present is destroyed along with the application, which empties the reference taken
    // before the restart.
    EXPECT_FALSE(App::IsOpened() || oldPresent);
    EXPECT_TRUE(Ext::Async::CancellableSignal::IsCancelled(viewSignal));

    // A request in the restart's last frames must not halt the new application.
    game.WaitUntil(&App::IsOpened);
    App::Reset();
    WaitForRestart();
    WaitForPresent(porch);

    EXPECT_EQ(App::Generation(), generation + 1);
    // An equal number of roots shows that the restart left no nodes of the old application behind.
    EXPECT_EQ(World::Roots().size(), roots);
    EXPECT_TRUE(Pointers::Enabled());
}

TEST_F(Application, RestartsOnlyAfterALongStayInTheBackground) {
    Start();
    AppImpl::SetOnAutoReset(Noting("reset"));
    App::RegistSuspendListener([this](bool suspended) { steps.push_back(suspended ? "away" : "back"); });

    // Exactly 60 s is not yet long enough. Starting a suspend during a suspend that is already
    // under way must not tell the listeners a second time.
    StayAway(60s, &Startup::StartSuspend);
    game.Step();
    EXPECT_FALSE(Restart::IsRestarting());

    StayAway(61s);
    EXPECT_TRUE(Restart::IsRestarting());
    EXPECT_THAT(steps, ElementsAre("away", "back", "away", "reset", "back"));
}

TEST_F(Application, AResumeWithAutoResetOffForgetsItsSuspend) {
    Start();
    StayAway(100s, [] { AppImpl::SetEnableAutoReset(false); });
    game.Step();
    // If the first suspend's start were still remembered, this resume would count 101 s and
    // restart. The reset is switched back on just before it, so that only the forgotten start
    // prevents that.
    StayAway(1s, [] { AppImpl::SetEnableAutoReset(true); });

    EXPECT_FALSE(Restart::IsRestarting());
}

TEST_F(Application, ViewTextsComeFromTheLocaleWhileItIsOpen) {
    // A negative id means that the view text has no entry in the locale, and the fallback is
    // shown. After Close the hook no longer counts, and even a known text falls back.
    Core::LocaleText::Hook() = [](int64_t id, const std::string& fallback) { return id < 0 ? fallback : ToText(id); };
    Start();
    EXPECT_EQ(View::ViewString<int64_t>::GetString(124, "BACK"), "7002005");
    EXPECT_EQ(View::ViewString<int64_t>::GetString(125, "other"), "other");

    App::Close();
    EXPECT_EQ(View::ViewString<int64_t>::GetString(124, "BACK"), "BACK");
}

TEST_F(Application, OnlyTheServerHeaderNamesTheCdnServer) {
    const auto accepts = [](const std::string& lines) { return CdnServerCheck::AcceptsHeaderText("", lines); };
    // With no name check installed yet, a response without a Server line is accepted.
    EXPECT_TRUE(accepts("HTTP/1.1 200 OK\r\n"));

    AppHooks::Get().netStat.canCheckInvalidCdnServer = [] { return true; };
    AppHooks::Get().netStat.isInvalidCdnServer = [](const std::string& name) { return name != "ours"; };
    // The hook compares exactly, so the name must reach it trimmed and in lower case. The header's
    // own name may be in any case.
    EXPECT_TRUE(accepts("SERVER:  Ours \r\n"));
    EXPECT_TRUE(accepts("HTTP/1.1 200 OK\r\nX-Cache-Server: edge\r\nServer: ours\r\n"));
    EXPECT_FALSE(accepts("X-Cache-Server: ours\r\nServer: portal\r\n"));
    EXPECT_FALSE(accepts("X-Cache-Server: ours\r\n"));
    // A line without its line break does not count as a header, so no server name is found and the
    // response is refused.
    EXPECT_FALSE(accepts("Server: ours"));
}

TEST_F(Application, AHiddenContainerIsAwakenedAndHoldsTheOneWebView) {
    using namespace Web;
    // With no container in the scene there is nowhere to put a web view, and Open returns nothing.
    EXPECT_FALSE(WebViewHelper::Open("first"));

    const Ref<Node> root = Builder::Build("Root", nullptr, [](Builder node) {
        // Wakes the inactive child, so that its container can be found although the node stays
        // inactive.
        node.Add<ForceAwakeComponent>();
        node.Child("Area").Size(400, 300).Inactive().Add<WebViewContainer>();
    });
    EXPECT_FALSE(root->Child(0).IsActive());

    const Ref<WebView> first = WebViewHelper::Open("first");
    const Ref<WebView> second = WebViewHelper::Open("second");
    // The second view has already replaced the first, so closing by the first one's name must
    // leave the second open.
    WebViewHelper::CloseWithTaskName("first");
    game.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(second->GetNode().Parent(), root->Find("Area"));

    root->DestroyNow();
    EXPECT_FALSE(WebViewHelper::TaskName());
}

}  // namespace

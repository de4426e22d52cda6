/*
 * Drives the loading of a play up to the black screen before it, and undoes the switches
 * afterwards. StartLoading hands a play's own routine to Supervise, which steps it frame by frame
 * and lets go of it once the present closes, a restart begins or something is thrown. The other
 * routines are stages for that routine to wait on, and they move one shared progress through its
 * sub-ranges, so BeginLoading has to come first and FinishLoading last.
 */
#include "flow/ingame/play_phases.h"

#include "content/settings/locale.h"
#include "core/app/restart.h"
#include "core/errors/except_handler.h"
#include "core/present/present.h"
#include "foundation/async/cancellable_signal.h"
#include "platform/runtime/log.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/graphics/cull_graph_optimizer.h"
#include "toolkit/tasks/coroutine_task_manager.h"
#include "toolkit/tasks/sub_progress_quelt_timer.h"
#include "views/overlays/fade.h"
#include "views/overlays/wait.h"

namespace Program::Presents::Helper::PlayPhases {

using Engine::NextFrame;
using Engine::Ref;
using Engine::Routine;
using Ext::Async::CancellableSignal;

namespace {

constexpr int64_t LOAD_FAILED_TEXT = 90200003;

constexpr float UNCOVER_SECONDS = 0.25f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float COVER_SECONDS = 1;

/// Runs the innermost routine on to the next frame's wait. False once all have ended.
bool Advance(std::vector<Routine>& calls) {
    // The innermost routine is the last in the list. When the loading yields AwaitScene, that is
    // pushed and stepped at once; when it ends, it is popped and the loading goes on within the
    // same frame. Any wait that is not a routine counts as one frame.
    while (!calls.empty()) {
        if (!calls.back().Step()) {
            calls.pop_back();
            continue;
        }

        Engine::Yield wait = calls.back().TakeYield();
        Routine* nested = std::get_if<Routine>(&wait);
        if (!nested) return true;
        calls.push_back(std::move(*nested));
    }
    return false;
}

Routine Supervise(PlayHelper::Signal signal, Routine loading) {
    std::vector<Routine> calls;
    calls.push_back(std::move(loading));

    // A restart takes the scene away a frame before it closes the present.
    const auto isWanted = [&signal] { return !CancellableSignal::IsCancelled(signal) && !Restart::IsRestarting(); };
    // Nested routines are stepped from here and not by their callers, so what they throw lands in
    // this handler, and a try block around the wait in the caller does not see it.
    try {
        while (isWanted() && Advance(calls)) co_yield NextFrame{};
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        ReportFailure();
    }
}

Routine Settle() {
    // Without a wait object there is nothing to time, and the routine ends at once.
    const auto wait = View::Wait::Active(SETTLE_SECONDS, true);
    while (wait && wait->Progress() < 1) co_yield NextFrame{};
}

}  // namespace

void StartLoading(Loading loading) {
    // The signal is taken now and not after the fade, so it belongs to the present that asked. If
    // that closes during the fade, Supervise stops before the first step.
    const auto start = [loading, signal = Core::Present::CreateGenericSignal()] {
        Ext::Quelt3D::CoroutineTaskManager::AddTask(Supervise(signal, loading(signal)));
    };
    View::Fade::IsActive() ? View::Fade::In(UNCOVER_SECONDS, start) : start();
}

void ReportFailure() {
    using namespace Model::Service;
    Implement::ExceptHandler::CriticalExcept(Content::Locale::Get(LOAD_FAILED_TEXT, "The piece could not be loaded."));
}

void BeginLoading() {
    PlayHelper::DisasbleNetworkAndResourcesSettings();
    // The progress must be installed before the destination is set, which does nothing without
    // one.
    PlayHelper::SetLoadingSubProgressInstance(
        Engine::MakeShared<Ext::SubProgress>(std::make_shared<Ext::Quelt3D::SubProgressQueltTimer>()));
    PlayHelper::SetLoadingDestination(0.1f);
}

Routine AwaitScene(Engine::Shared<Core::Present> present) {
    // At least one frame passes, even if the present is open already.
    do {
        PlayHelper::SetLoadingSubProgress(present->LoadingProgress());
        co_yield NextFrame{};
    } while (!present->IsPresentOpened());
}

Routine WarmUp(Ref<Ext::Quelt3D::ActiveOptimizer> objects, Ref<Ext::Quelt3D::UI::CullGraphOptimizer> culling) {
    objects->UpdateAll();
    objects->Optimize(true);
    co_yield NextFrame{};

    PlayHelper::SetLoadingDestination(0.925f);
    co_yield Settle();
    PlayHelper::SetLoadingSubProgress(0.5f);
    // The objects are still in their warm-up state while the culling has its turn; both are ended
    // together below.
    culling->Optimize(true);
    co_yield Settle();
    PlayHelper::SetLoadingSubProgress(1);

    objects->Optimize(false);
    culling->Optimize(false);
}

Routine FinishLoading() {
    PlayHelper::SetLoadingDestination(1);
    // BeginLoading must have run: with no progress installed the overall progress reads 0, and
    // this loop would not end.
    do {
        PlayHelper::SetLoadingSubProgress(1);
        co_yield NextFrame{};
    } while (PlayHelper::GetLoadingProgress() < 1);
    PlayHelper::SetLoadingSubProgress(1);

    View::Fade::Out(Engine::Color::Black(), COVER_SECONDS);
    while (View::Fade::IsRunning()) co_yield NextFrame{};

    // The loading screen goes without a fade, and the canvases and the resolution change with it,
    // so all this waits until the screen is black.
    PlayHelper::HideGenericLoading();
    PlayHelper::DisableOutgameLayoutSettings();
    PlayHelper::DisableSystemSettings();
    PlayHelper::DisableAutoRotation();
}

void RestoreOutgame(Engine::Action done) {
    PlayHelper::RestoreOutgameLayoutSettings();
    PlayHelper::RestoreSystemSettings();
    PlayHelper::RestoreAutoRotation();
    PlayHelper::RestoreNetworkAndResourcesSettings(std::move(done));
}

}  // namespace Program::Presents::Helper::PlayPhases

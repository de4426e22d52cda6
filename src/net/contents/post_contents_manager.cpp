/*
 * Runs the registered post services as routines and sets up background restart and clock
 * synchronisation. Each routine calls the service's action, then polls its progress once a frame
 * until it reaches 1 and completes the handle. An exception from either ends the routine with a
 * failed handle, and a cancelled signal ends it without completing.
 */
#include "net/contents/post_contents_manager.h"

#include "core/app/app_impl.h"
#include "net/contents/sub_task_handle.h"
#include "net/status/net_time.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "views/overlays/loading_indicator.h"

using namespace Engine;
using Ext::Async::CancellableSignal;

namespace Program::Model::Service::Implement {
namespace {

/// Runs `work`. What it throws is logged under `tag`, fails the handle, and gives false.
bool Attempt(Asset::SubTaskHandle& handle, std::string_view tag, const Action& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(Format("POST_CONTENTS:WARN:{0}:{1}", tag, error));
        handle.SetFailed(std::current_exception());
        return false;
    }
}

Routine OpenPostService(Shared<CancellableSignal> signal, Shared<Asset::SubTaskHandle> handle,
                        PostContentsManager::PostService service) {
    if (CancellableSignal::IsCancelled(signal)) co_return;
    if (!Attempt(*handle, "OPEN_POST_SERVICE_EXCEPT", service.action)) co_return;

    // Capturing by reference works across frames, because the routine's parameters live in its own
    // frame until it ends.
    const Action poll = [&] { handle->SetProgress(service.progress()); };
    do {
        // With a progress of 0.4 and then 1, the first pass sets 0.4 and the second sets 1; one
        // more frame passes and the loop ends. A service without progress leaves after a single
        // frame.
        if (service.progress && !Attempt(*handle, "OPEN_POST_SERVICE_EXCEPT#2", poll)) co_return;

        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;
    } while (service.progress && handle->progress < 1);

    handle->Complete();
}

void ShowIndicatorDuringAutosync() {
    // The indicator is given a condition to ask, which turns true when no automatic
    // synchronisation is being called.
    View::LoadingIndicator::On([] { return !NetTime::IsCallAutosync(); });
}

}  // namespace

class PostContentsManager::_Singleton : public ISingleton {};

Shared<Core::ISingleton> PostContentsManager::NewSingleton() {
    return MakeShared<_Singleton>();
}

PostContentsManager::Hooks& PostContentsManager::GetHooks() {
    static Hooks hooks;
    return hooks;
}

std::vector<Routine> PostContentsManager::OpenPostServiceTasks(const Shared<CancellableSignal>& signal,
                                                               const Shared<Asset::SubTaskHandle>& handle) {
    std::vector<Routine> tasks;
    for (const PostService& service : GetHooks().services) tasks.push_back(OpenPostService(signal, handle, service));
    return tasks;
}

void PostContentsManager::ApplyNetworkSettings(int backgroundTime, int clockDrift) {
    // The background limit needs an open application and is skipped without one; the clock
    // settings below apply either way.
    if (AppImpl::IsOpened()) AppImpl::SetBackgroundTimeThresholds(static_cast<float>(backgroundTime));

    NetTime::SetSyncThresholds(static_cast<float>(clockDrift));
    // Set before synchronisation is enabled, so that the first automatic one already shows the
    // indicator.
    NetTime::SetStartAutosync(&ShowIndicatorDuringAutosync);
    NetTime::SetEnableAutosync(true);
}

}  // namespace Program::Model::Service::Implement

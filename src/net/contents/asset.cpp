/*
 * Runs the start-up pipeline as a coroutine, one step per table row, and keeps its state, progress
 * and failure texts in the singleton that the static methods read. Start makes a new signal and
 * hands it to Run; a failing step cancels that signal, which ends the run, while Stop withdraws
 * both signal and task. After a successful run, CheckUpdate repeats just the version step on the
 * same bundle set. Load and LoadBundle pass files to the loader, and LoadBundle waits for its
 * group in a coroutine of its own.
 */
#include "net/contents/asset.h"

#include <optional>

#include "core/storage/app_storage.h"
#include "foundation/models/model_disposer.h"
#include "net/cdn/cdn_resources_disposer.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "net/contents/contents_manager.h"
#include "net/contents/post_contents_manager.h"
#include "net/contents/preload_step.h"
#include "net/contents/service_steps.h"
#include "net/status/manifest.h"
#include "net/status/net_stat.h"
#include "platform/runtime/format.h"
#include "platform/runtime/math.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
using namespace Ext::Quelt3D::Cdn;
using Ext::Async::CancellableSignal;
using Ext::Quelt3D::CoroutineTaskManager;

namespace Program::Model::Service {
namespace {

struct Step {
    Asset::State state;
    std::string_view failureLetter;
    float endPoint;  ///< The progress when it has ended.
};

// The rows run in this order, and no end point may lie below the one before, since a step's
// progress starts where the last one ended. CheckUpdate takes the first row for the version step.
constexpr Step STEPS[] = {
    {Asset::State::OpenVersion, "V", 0.1f},
    {Asset::State::OpenBundle, "B", 0.2f},
    {Asset::State::OpenSheets, "S", 0.5f},
    {Asset::State::OpenServiceContents, "C", 0.6f},
    {Asset::State::RemoveOldContent, "", 0.8f},
    {Asset::State::DownloadPreloadResources, "D", 0.9f},
    {Asset::State::OpenPostServiceContents, "P", 1.0f},
};

Shared<WWWFile::Handle> LoadFile(const Asset::LoadRequest& request, bool withProgress) {
    const uint32_t options =
        WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE | (withProgress ? WWWFile::OPTION_PROGRESS : 0);
    return WWWFile::Load(request.type, request.path->NetworkUri(), request.path, options, WWWFile::ORDER::Default,
                         request.callback);
}

// The parameters are taken by value because the coroutine outlives the call that made it. The
// signal is tested after each wait, so a closed service is not called back.
Routine CallWhenDone(Shared<WWWFileWaiter> waiter, Shared<CancellableSignal> signal, Action callback) {
    while (!waiter->IsDone()) {
        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;
    }
    callback();
}

}  // namespace

class Asset::_Singleton : public ISingleton {
public:
    // Present from Start until Stop; a failure cancels it but leaves it here, which IsStarted
    // relies on.
    Shared<CancellableSignal> signal;
    Task task;

    State state = State::None;
    std::string stateErrLog, stateDetailErrLog;
    bool diskFull = false;
    Shared<ClientUpdatedException> updatedExcept;
    float progress = 0, progressBegin = 0, progressEnd = 0;

    bool doDownload = true;
    bool shouldDownload = false;
    bool isAlreadyCheckAssetUpdate = false;

    Shared<Pipeline::BundleSet> bundles;
    // Shared with the preload step. Start does not clear it, so files asked for earlier still
    // count in a new run.
    const Shared<Pipeline::PathList> downloadPathList = MakeShared<Pipeline::PathList>();

    void OpenSingleton() override {
        Implement::ContentsManager::Open();
        Implement::PostContentsManager::Open();
    }

    void CloseSingleton() override {
        Stop();
        downloadPathList->clear();
        MVC::ModelDisposer::CloseAll();
        ResetReport();
        state = State::None;

        Implement::PostContentsManager::Close();
        Implement::ContentsManager::Close();
        CdnResourcesDisposer::ResetAll();
    }

    void ResetReport() {
        progress = progressBegin = progressEnd = 0;
        stateErrLog.clear();
        diskFull = false;
        updatedExcept = nullptr;
    }

    static Routine Run(Shared<_Singleton> self, Shared<CancellableSignal> signal) {
        // A new set for each run, so that nothing read by a failed one is carried over.
        self->bundles = MakeShared<Pipeline::BundleSet>();

        for (const Step& step : STEPS) {
            // A step that has failed ends by itself at its next resumption, and tidies its loads away.
            for (Routine routine = self->Enter(step); routine.Step();) co_yield NextFrame{};
            if (CancellableSignal::IsCancelled(signal)) co_return;
        }

        // Full progress is shown for one frame before the state becomes Done; the signal is tested
        // again because Stop may come in that frame.
        self->SetSubProgress(1);
        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;

        // Comes after all the steps, so a run that breaks off does not record its versions here.
        self->bundles->StoreVersions();
        self->state = State::Done;
        self->task = nullptr;
    }

    static Routine CheckUpdate(Shared<_Singleton> self, Delegate<void(bool)> callback) {
        // Compared again after the wait: if it has changed, the callback is dropped without an
        // answer.
        const int generation = Generation();
        const Shared<Pipeline::BundleSet> bundles = self->bundles;
        const Shared<CancellableSignal> signal = CreateGenerationSignal();

        const auto failure = MakeShared<std::optional<Pipeline::Failure>>();
        const auto giveUp = [signal, failure](const Pipeline::Failure& first) {
            *failure = first;
            CancellableSignal::Cancel(signal);
        };
        co_yield Pipeline::OpenVersion({signal, nullptr, giveUp}, bundles);

        // Cleared before the callback, which may therefore start another check after a good
        // answer.
        self->isAlreadyCheckAssetUpdate = false;
        if (Generation() != generation) co_return;
        if (!*failure) co_return callback(bundles->DiffersFromStored());

        // The content can no longer be vouched for, and no later check can start: the answer is the restart, which
        // runs the whole pipeline again and reports there what is wrong.
        self->SetFailed(STEPS[0], **failure);
        callback(true);
    }

private:
    // `step` must be a row of STEPS: the failure callback keeps a reference to it after this
    // method has returned.
    Routine Enter(const Step& step) {
        state = step.state;
        // The sheets step, for example, begins at 0.2 and ends at 0.5, even if the bundle step
        // reported less than its full share.
        progress = progressBegin = progressEnd;
        progressEnd = step.endPoint;

        // The context calls back only while the signal stands, and closing cancels that.
        const Pipeline::StepContext context{
            .signal = signal,
            .onProgress = {this, &_Singleton::SetSubProgress},
            .onFailure = [this, &step](const Pipeline::Failure& failure) { SetFailed(step, failure); },
        };
        const Pipeline::OnClientUpdated onClientUpdated = {this, &_Singleton::KeepUpdatedException};

        switch (step.state) {
            case State::OpenVersion: return Pipeline::OpenVersion(context, bundles);
            case State::OpenBundle: return Pipeline::OpenBundle(context, bundles);
            case State::OpenSheets: return Pipeline::OpenSheets(context, bundles);
            case State::OpenServiceContents: return Pipeline::OpenServiceContents(context, onClientUpdated);
            case State::RemoveOldContent: return Pipeline::RemoveOldContent(context);
            case State::DownloadPreloadResources: return Pipeline::DownloadPreloadResources(context, downloadPathList);
            case State::OpenPostServiceContents: return Pipeline::OpenPostServiceContents(context, onClientUpdated);
            default: return {};
        }
    }

    // Halfway through the sheets step this gives 0.2 + 0.5 * 0.3 = 0.35. The maximum keeps a
    // smaller later report from moving it back.
    void SetSubProgress(float t) { progress = std::max(progress, Lerp(progressBegin, progressEnd, t)); }

    void KeepUpdatedException(const ClientUpdatedException& error) {
        updatedExcept = MakeShared<ClientUpdatedException>(error);
    }

    // A version step that fails with the log "X" is reported as "V:X". The report is filled in
    // before the signal is cancelled, and Run ends at its next test of that signal.
    void SetFailed(const Step& step, const Pipeline::Failure& failure) {
        state = State::Except;
        stateErrLog = Format("{0}:{1}", step.failureLetter, failure.log);
        stateDetailErrLog = Format("{0}:{1}", step.failureLetter, failure.detail);
        diskFull = failure.diskFull;
        CancellableSignal::Cancel(signal);
        WWWMultiplexer::Stop();
    }
};

Shared<Core::ISingleton> Asset::NewSingleton() {
    return MakeShared<_Singleton>();
}

// The base is built first, from strings that are still whole; only then are they moved into the
// members.
Asset::ClientUpdatedException::ClientUpdatedException(std::string current, std::string minimum)
    : Error(Format("CUR:{0}, MIN:{1}", current, minimum)),
      curVersion(std::move(current)),
      minVersion(std::move(minimum)) {}

Asset::Hooks& Asset::GetHooks() {
    static Hooks hooks;
    return hooks;
}

// Also serves as the restart after a failure: Stop ends the old run first, and the consent to
// download has to be given anew.
void Asset::Start(bool autoDownload) {
    Stop();
    WWWFile::RemoveFailedRamCacheAll();
    Core::AppStorage::SetBaseURL(NetStat::GetManifest().GetCdnBase());

    const auto self = HoldSingleton();
    self->shouldDownload = false;
    self->doDownload = autoDownload;
    self->ResetReport();
    self->signal = MakeShared<CancellableSignal>();
    self->task = CoroutineTaskManager::AddTask(_Singleton::Run(self, self->signal));
}

// The state and the logs stay as they were, so they can still be read.
void Asset::Stop() {
    const auto self = HoldSingleton();
    CancellableSignal::Cancel(std::exchange(self->signal, nullptr));
    WWWMultiplexer::Stop();
    CoroutineTaskManager::RemoveTask(std::exchange(self->task, nullptr));
}

bool Asset::IsStarted() {
    return Singleton().signal != nullptr;
}

Asset::State Asset::GetState() {
    return Singleton().state;
}

bool Asset::IsDone() {
    return IsSucceed() || GetState() == State::Except;
}

bool Asset::IsSucceed() {
    return GetState() == State::Done;
}

float Asset::Progress() {
    return Singleton().progress;
}

const std::string& Asset::GetErrorLog() {
    return Singleton().stateErrLog;
}

bool Asset::IsDiskFull() {
    return Singleton().diskFull;
}

const std::string& Asset::GetDetailErrorLog() {
    return Singleton().stateDetailErrLog;
}

Shared<Asset::ClientUpdatedException> Asset::GetUpdatedException() {
    return Singleton().updatedExcept;
}

bool Asset::IsShouldDownload() {
    return Singleton().shouldDownload;
}

void Asset::MarkAsShouldDownload() {
    Singleton().shouldDownload = true;
}

bool Asset::IsDoDownloading() {
    return Singleton().doDownload;
}

void Asset::MarkAsDoDownload() {
    Singleton().doDownload = true;
}

// After Start(false) this turns true when the sheets step marks that it should download, and false
// again with MarkAsDoDownload.
bool Asset::IsNeedDoDownload() {
    return IsShouldDownload() && !IsDoDownloading();
}

void Asset::AddDownloadPath(const Shared<WWWFile::Path>& path) {
    if (path && !path->HasBuiltIn()) Singleton().downloadPathList->push_back(path);
}

void Asset::ClearDownloadPaths() {
    Singleton().downloadPathList->clear();
}

Shared<WWWFile::Handle> Asset::Load(const Shared<WWWFile::Path>& path, WWWFile::ResourceType type,
                                    WWWFile::OnResultCallback callback) {
    RequireOpen();
    return LoadFile({path, type, std::move(callback)}, false);
}

void Asset::LoadBundle(const std::vector<LoadRequest>& requests, Delegate<void(const LoadResults&)> onComplete,
                       Delegate<void(float)> onProgress) {
    RequireOpen();
    const auto waiter = MakeShared<WWWFileWaiter>();
    waiter->SetOnProgress(onProgress);

    LoadResults results;
    for (const LoadRequest& request : requests) {
        results.push_back(request.path ? LoadFile(request, static_cast<bool>(onProgress)) : nullptr);
        if (results.back()) waiter->Add(results.back());
    }

    waiter->Start();
    // The loads go on without it, and each request's own callback has already been handed to the
    // loader.
    if (!onComplete) return;
    // The copied list keeps the handles alive until the callback has run.
    CoroutineTaskManager::AddTask(CallWhenDone(waiter, CreateGenerationSignal(), [=] { onComplete(results); }));
}

void Asset::CheckAssetUpdate(Delegate<void(bool)> callback) {
    const auto self = HoldSingleton();
    if (!IsSucceed() || self->isAlreadyCheckAssetUpdate) {
        throw StateError("ASSET:CHECK_ASSET_UPDATE_EXCEPT:INVALID_LOGIC");
    }

    // Set here and not in the coroutine, so that a second call throws even before the first one
    // has begun to run.
    self->isAlreadyCheckAssetUpdate = true;
    CoroutineTaskManager::AddTask(_Singleton::CheckUpdate(self, std::move(callback)));
}

}  // namespace Program::Model::Service

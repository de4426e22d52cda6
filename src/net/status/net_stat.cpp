#include "net/status/net_stat.h"

#include <mutex>

#include "core/versions/versions.h"
#include "foundation/time/time_extension.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "net/http/http_client.h"
#include "net/status/api_services.h"
#include "net/status/net_time.h"
#include "platform/engine/scene/screen.h"
#include "platform/engine/storage/preferences.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/environment_variables_editor.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
using Ext::Async::CancellableSignal;
using Ext::Quelt3D::CoroutineTaskManager;
using Ext::Quelt3D::Cdn::WWWFile;
using Program::Core::Versions;
using Program::Core::Web::HttpClient;

namespace Program::Model::Service {

class NetStat::_Singleton : public ISingleton {
public:
    int startGen = 0;  ///< Changes whenever a check is abandoned.
    State state = State::None;
    Task task;
    ApiServer apiServer;

    void OpenSingleton() override { ApiServices::Open(); }

    void CloseSingleton() override {
        Stop();
        ApiServices::Close();
    }
};

namespace {

using Signal = Shared<CancellableSignal>;
using ServerState = NetStat::ApiServer::State;

constexpr float CHECK_CALL_TIMEOUT = 30;

// What the client's address reads after a manifest that did not arrive, and after one that could not be read.
constexpr const char* ADDRESS_FAILED = "failed";
constexpr const char* ADDRESS_EXCEPT = "except";

/// Kept outside the singleton, so that the downloader's thread can read it even while the service closes.
struct GuardedManifest {
    std::mutex mutex;
    NetManifest value;
};

GuardedManifest& CurrentManifest() {
    static auto* manifest = new GuardedManifest;
    return *manifest;
}

void SetManifest(NetManifest manifest, std::string apiAddress) {
    HttpClient::SetApiAddress(std::move(apiAddress));

    const std::lock_guard lock(CurrentManifest().mutex);
    CurrentManifest().value = std::move(manifest);
}

void FailManifest(std::string error, std::string apiAddress, bool timedOut = false) {
    NetManifest manifest;
    manifest.SetFailed(error.empty() ? "UNKNOWN" : std::move(error), timedOut);
    SetManifest(std::move(manifest), std::move(apiAddress));
}

void OnManifestLoaded(const WWWFile::Handle& load) {
    if (!load.Valid()) return FailManifest("CANCELLED", ADDRESS_FAILED);

    const Shared<WWWFile::Data> file = load.Value();
    if (!file->Succeed()) {
        const bool timedOut = std::dynamic_pointer_cast<Ext::Quelt3D::Cdn::WWWMultiplexer::MuxTimeoutException>(
                                  file->ExceptAtLast()) != nullptr;
        return FailManifest(file->ToExceptString(/*detail=*/true), ADDRESS_FAILED, timedOut);
    }

    try {
        NetManifest manifest;
        manifest.SetComplete(file->Ascii().value_or(""));
        SetManifest(manifest, manifest.GetApi());
    } catch (const Error& error) {
        FailManifest(error.what(), ADDRESS_EXCEPT);
    }
}

void DownloadManifest(const Signal& signal) {
    constexpr uint32_t OPTIONS =
        WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE | WWWFile::OPTION_NO_BUILTIN;

    // The time only defeats caches.
    const std::string address = Format("{0}/manifest/{1}.json?t={2}", Versions::ManifestBaseUrl(), Versions::Version(),
                                       Ext::TimeExtension::DateTimeToUnixTimeMs(DateTime::UtcNow()));
    Log::Info(address);

    WWWFile::Load(WWWFile::ResourceType::Bytes, address, MakeShared<WWWFile::Path>(address), OPTIONS,
                  WWWFile::ORDER::Foremost, [signal](const Shared<WWWFile::Handle>& load) {
                      if (!CancellableSignal::IsCancelled(signal)) OnManifestLoaded(*load);
                  });
}

/// For a build without an address of its own.
void AskTesterForAddress(const Signal& signal) {
    const auto onConfirm = [signal] {
        if (CancellableSignal::IsCancelled(signal)) return;

        Versions::SetManifestBaseUrl(Preferences::GetString("network.manifest"));
        DownloadManifest(signal);
    };

    const Rect wholeScreen = Rect::FromCorners({}, Screen::Size());
    const auto editor = Ext::Quelt3D::UI::EnvironmentVariablesEditor::Open("network", wholeScreen, Vec3(1), onConfirm);
    editor->SetConfirmCallback(onConfirm);  // An abandoned check may have left it open.
    editor->LoadAll();
    editor->Load("manifest", "http://", editor->Count());
}

void CheckManifest(const Signal& signal) {
    if (Versions::IsEmptyManifest()) {
        AskTesterForAddress(signal);
    } else {
        DownloadManifest(signal);
    }
}

void CheckApiServerStatus(const Signal& signal) {
    const auto onAnswer = [signal](const Shared<HttpClient::Handler>& call) {
        if (CancellableSignal::IsCancelled(signal)) return;

        if (call->IsFailed() && !call->IsCanceled()) Log::Warning(Format("NETSTAT_TESTCALL_ERROR:{0}", call));
        NetStat::Singleton().apiServer = NetStat::ApiServer::Of(*call);
    };

    const NetManifest manifest = NetStat::GetManifest();
    if (manifest.GetMaintenance()) {
        NetStat::Singleton().apiServer = {ServerState::Maintenance, -1, "MAINTENANCE"};
    } else if (manifest.IsTimedOut()) {
        // Told as the check call's time-out is, with a retry, rather than as a manifest that is not there.
        NetStat::Singleton().apiServer = {ServerState::TimeOut, -1, "TIMEDOUT"};
    } else if (!manifest.IsValid()) {
        NetStat::Singleton().apiServer = {ServerState::Failed, -1, "INVALID_MANIFEST"};
    } else {
        NetTime::Resync(onAnswer, CHECK_CALL_TIMEOUT);
    }
}

Routine Check(Signal signal) {
    NetStat::Singleton().state = NetStat::State::CheckManifest;
    CheckManifest(signal);
    do {
        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;
    } while (!NetStat::GetManifest().IsDone());

    NetStat::Singleton().state = NetStat::State::CheckApiServer;
    CheckApiServerStatus(signal);
    do {
        co_yield NextFrame{};
        if (CancellableSignal::IsCancelled(signal)) co_return;
    } while (!NetStat::Singleton().apiServer.IsDone());

    NetStat::Singleton().task = nullptr;
    NetStat::Singleton().state = NetStat::State::Complete;
}

}  // namespace

Shared<Core::ISingleton> NetStat::NewSingleton() {
    return MakeShared<_Singleton>();
}

void NetStat::Start() {
    Stop();

    const auto isAbandoned = [generation = Generation(), startGen = Singleton().startGen] {
        return Generation() != generation || Singleton().startGen != startGen;
    };
    Singleton().task = CoroutineTaskManager::AddTask(Check(MakeShared<CancellableSignal>(isAbandoned)));
}

void NetStat::Stop() {
    if (!IsOpened()) return;

    _Singleton& self = Singleton();
    ++self.startGen;
    self.state = State::None;
    self.apiServer = ApiServer::Empty();
    CoroutineTaskManager::RemoveTask(std::exchange(self.task, nullptr));

    SetManifest(Manifest::Empty(), "");
    HttpClient::StopAll();
    HttpClient::SetSuspended(false);
}

NetStat::State NetStat::GetState() {
    return IsOpened() ? Singleton().state : State::None;
}

bool NetStat::IsDone() {
    return GetState() == State::Complete;
}

bool NetStat::IsAvailable() {
    return IsDone() && GetManifest().IsValid() && GetApiServerInfo().IsValid();
}

NetStat::Manifest NetStat::GetManifest() {
    const std::lock_guard lock(CurrentManifest().mutex);
    return CurrentManifest().value;
}

NetStat::ApiServer NetStat::GetApiServerInfo() {
    return IsOpened() ? Singleton().apiServer : ApiServer::Empty();
}

void NetStat::Update() {
    if (IsOpened()) ApiServices::Update();
}

void NetStat::AppSuspend() {
    if (IsOpened()) NetTime::AppSuspend();
}

void NetStat::AppResume() {
    if (IsOpened()) NetTime::AppResume();
}

}  // namespace Program::Model::Service

/*
 * Gathers loads into a batch of native download targets, one for each address, and hands the
 * results back to the loads. Add fills the factory, Start swaps it for an empty one and runs the
 * batch as a coroutine, and OnComplete passes a target's result through Finish to the loads that
 * hang on it. The factory, the native task and the run flag are shared state that Open sets up;
 * before that, Add answers Failed and Start does nothing.
 */
#include "net/cdn/www_multiplexer.h"

#include "foundation/io/storage.h"
#include "net/cdn/www_handle.h"
#include "net/download/native_call.h"
#include "net/download/task.h"
#include "net/download/zarn.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;
namespace Storage = Ext::IO::Storage;
namespace Native = ::ZARN::Multiplexer;

namespace Ext::Quelt3D::Cdn::WWWMultiplexer {
namespace {

using Handle = WWWFile::Handle;
using Handles = std::vector<Shared<Handle>>;

struct Implementation {
    std::optional<Native::Factory> factory;  ///< The next batch; present while open.
    Shared<Native::Task> task;
    bool run = false;
};

/// Never destroyed, since the native library may have gone first.
Implementation& Impl() {
    static auto* impl = new Implementation;
    return *impl;
}

/// The loads that wait for the target, in the order they came.
Handles& HandlesOf(Native::Target& target) {
    // Relies on MakeTarget having stored a `Handles`: any other type would make the cast throw.
    // The reference lets Add append to the list and OnComplete empty it in place.
    return std::any_cast<Handles&>(target.UserData());
}

void Fail(Handle& handle, std::string_view reason, const std::string& at) {
    handle.PutExcept(MakeShared<MuxException>(reason), nullptr, at);
    handle.SetFailed();
}

/// Sends the load back to the loader, for a request of its own.
void OnLoadBasic(const Shared<Handle>& handle) {
    WWWFile::Data& data = *handle->Value();
    if (data.Shutdown()) return Fail(*handle, "INVALID_HANDLE", "");

    // Left in place, these two bits would still mark the load as one for the multiplexer; the
    // other options stay.
    data.ModifyOptions(data.Options() & ~(WWWFile::OPTION_MULTIPLEX | WWWFile::OPTION_MULTIPLEX_SAFE));
    WWWFile::Push(handle, WWWFile::ORDER::Foremost, WWWFile::LoadStep::Uris);
}

void OnCancelled(Handle& handle) {
    handle.Cancel();
    // Nothing loads this entry any more, so the handles that share it must not wait for it.
    handle.Value()->SetShutdown();
}

void WriteVersion(const Native::Target& target, const WWWFile::Data& data) {
    // A load that joined another's download may name a cache file that was not written.
    if (data.VFilename().empty() || data.Filename() != target.Filename()) return;

    // Path makes a version file name only for a version that is present and not empty, which the
    // dereference depends on. A failed write is logged, and the load still completes.
    const int result = Storage::WriteAllText(data.VFilename(), *data.Version());
    if (result < 0) Log::Warning(Format("WWWMUX:WRITE_VERSION_FAILED:{0}", result));
}

/// Throws when the bytes are not of that type.
WWWFile::Object ReadObject(const Native::Target& target, WWWFile::ResourceType type) {
    if (const auto& body = target.GetResult().GetInMemory()) return WWWFile::LoadObject(*body, type);

    // An empty body is no object, and least of all a picture.
    Bytes stored;
    // Reads a file when the first load wanted no object (OPTION_NO_LOAD) and one that does want it
    // has joined: nothing was kept in memory, so the saved copy is used.
    if (!target.UseInMemory() && target.UseFile()) Storage::ReadAllBytes(target.Filename(), stored);
    // For other types zero bytes give a null object and a completed load; a texture goes on to
    // LoadObject, and whatever that throws fails the load.
    if (stored.empty() && type != WWWFile::ResourceType::Texture) return {};
    return WWWFile::LoadObject(stored, type);
}

void OnSucceeded(const Native::Target& target, Handle& handle) {
    const WWWFile::Data& data = *handle.Value();

    WWWFile::Object object;
    try {
        if (!data.HasOption(WWWFile::OPTION_NO_LOAD)) object = ReadObject(target, data.GetResourceType());
    } catch (const std::exception& caught) {
        // The file goes as well, or a later load could take the unreadable bytes from the cache.
        WWWFile::RemoveFile(target.Filename());
        handle.PutExcept(MakeShared<WWWFile::UnhandledException>(caught, "ObjByUri"), nullptr, target.Uri());
        handle.SetFailed();
        return;
    }

    WriteVersion(target, data);
    handle.SetComplete(std::move(object), target.Uri());
}

void OnFailed(const Native::Target& target, const Shared<Handle>& handle) {
    const std::string result = target.GetResult().ToString();
    Log::Error(Format("WWWMUX:UNHANDLED_TARGET:{0}, RESULT:{1}, URI:{2}, FILE:{3}, ZARN_ERR:{4}, INTR:{5}",
                      target.TargetIndex(), result, target.Uri(), target.Filename(), ::ZARN::zarn::error(),
                      ::ZARN::zarn::error_internal()));

    // A request of its own would only fill the disk again.
    if (target.GetResult().CodeInternal() == ::zarn::ERROR_FILE_NO_SPACE) {
        handle->PutExcept(MakeShared<WWWFile::DiskFullException>(), nullptr, target.Uri());
        handle->SetFailed();
        return;
    }

    if (handle->HasOption(WWWFile::OPTION_MULTIPLEX_SAFE)) {
        OnLoadBasic(handle);
    } else {
        Fail(*handle, result, target.Uri());
    }
}

// Only OnFailed looks at OPTION_MULTIPLEX_SAFE, so a load that was cancelled or timed out gets no
// request of its own.
void Finish(const Native::Target& target, const Shared<Handle>& handle) {
    const Native::Result& result = target.GetResult();
    if (result.IsCancelled()) {
        OnCancelled(*handle);
    } else if (result.IsSuccess()) {
        OnSucceeded(target, *handle);
    } else if (result.IsTimedout()) {
        handle->PutExcept(MakeShared<MuxTimeoutException>(), nullptr, target.Uri());
        handle->SetFailed();
    } else {
        OnFailed(target, handle);
    }
}

void OnComplete(Native::Target& target) {
    // The list is taken out first, so the loop runs over one that nothing called from Finish can
    // change. The guard is set per load, to keep an exception in one from costing the others their
    // result.
    for (const Shared<Handle>& handle : std::exchange(HandlesOf(target), {})) {
        Log::Guard([&] { Finish(target, handle); });
    }
}

// The first load's options decide for all that join the target later: whether the body is saved,
// under which name, and whether it stays in memory.
Shared<Native::Target> MakeTarget(const Shared<Handle>& handle) {
    const WWWFile::Data& data = *handle->Value();

    auto target = MakeShared<Native::Target>(data.GetPath()->NetworkUri());
    if (!data.HasOption(WWWFile::OPTION_NO_SAVE)) target->SetFilename(data.Filename());
    target->SetInMemory(!data.HasOption(WWWFile::OPTION_NO_LOAD));
    target->SetCallback(&OnComplete);
    target->SetUserData(Handles{handle});
    return target;
}

Native::HeaderCheck MakeHeaderCheck(const Settings& settings) {
    if (!settings.onCheckHeader) return {};
    return [check = settings.onCheckHeader](const Native::Target& target, const std::string& text) {
        return check(target.Uri(), text);
    };
}

void Configure(Native::Task& task, const Settings& settings) {
    task.SetMaxConnection(settings.maxConnection);
    task.SetBufferCount(settings.bufferCount);
    task.SetUseProgress(settings.useProgress);
    task.SetTimeoutConnMs(settings.timeoutConnMs);
    task.SetTimeoutCheckTime(settings.timeoutCheckTime);
    task.SetTimeoutBytePerSec(settings.timeoutBytePerSec);
    task.SetTimeoutRetry(settings.timeoutRetry);
    task.SetFailureRetry(settings.failureRetry);
    task.SetTotalRetry(settings.totalRetry);
    task.SetSslLevel(settings.sslLevel);
    task.SetSslVerifyPeer(settings.sslVerifyPeer);
    task.SetSslVerifyHost(settings.sslVerifyHost);
    task.SetCaFilename(settings.certificateFilename);
    task.SetOnCheckHeader(MakeHeaderCheck(settings));
}

Handles HandlesOf(const Native::Factory& batch) {
    Handles handles;
    for (const auto& [uri, target] : batch.Pairs()) std::ranges::copy(HandlesOf(*target), std::back_inserter(handles));
    return handles;
}

}  // namespace

MuxException::MuxException(std::string_view message) : WWWException(Format("Mux:{0}", message)) {}

Settings& ZARN() {
    static Settings settings;
    return settings;
}

void Open() {
    ::ZARN::Quelt::Configure::AndroidLoadLibrary();
    Close();

    Impl().factory.emplace();
    Impl().task = MakeShared<Native::Task>();
    Impl().task->Open();
}

void Close() {
    Impl().run = false;
    Impl().factory.reset();
    // The factory is gone by now, so IsOpened is already false for anything the closing task calls
    // back, and a second Close finds no task.
    if (const Shared<Native::Task> task = std::exchange(Impl().task, nullptr)) task->Close();
}

bool IsOpened() {
    return Impl().factory.has_value();
}

// If the factory accepts the addresses, three loads for A, A and B give Added, Wait and Added, and
// the batch then holds two targets.
AddResult Add(const Shared<Handle>& handle) {
    if (!handle || !IsOpened() || handle->Value()->Shutdown()) return AddResult::Failed;

    Native::Factory& factory = *Impl().factory;
    const std::string& uri = handle->Value()->GetPath()->NetworkUri();
    switch (factory.Check(uri)) {
        case Native::Factory::CheckResult::Ok: factory.AddTarget(MakeTarget(handle)); return AddResult::Added;
        case Native::Factory::CheckResult::Duplicated:
            HandlesOf(*factory.GetTarget(uri)).push_back(handle);
            return AddResult::Wait;
        default: return AddResult::Failed;
    }
}

bool CanStart() {
    return IsOpened() && Impl().factory->Count() > 0 && Impl().task->IsIdle();
}

bool Start() {
    if (IsRun() || !CanStart()) return false;

    const Shared<Native::Task> task = Impl().task;
    // The factory stays present but empty, so the multiplexer remains open and takes loads for the
    // next batch.
    const Native::Factory batch = std::exchange(*Impl().factory, {});
    // Gathered before the download begins, because OnComplete empties the lists of the targets.
    const Handles handles = HandlesOf(batch);
    Impl().run = true;
    Configure(*task, ZARN());

    Routine download;
    if (Log::Guard([&] { download = task->Download(batch, [] { Impl().run = false; }); })) {
        CoroutineTaskManager::AddTask(std::move(download));
        return true;
    }

    Impl().run = false;
    // The download could not be set up, so the whole batch falls back to single requests, with or
    // without OPTION_MULTIPLEX_SAFE.
    for (const Shared<Handle>& handle : handles) OnLoadBasic(handle);
    return false;
}

bool IsRun() {
    return Impl().run;
}

void Stop() {
    // Clearing the flag within the test makes a second Stop do nothing. Loads that wait in the
    // factory are left there for the next batch.
    if (!IsOpened() || !std::exchange(Impl().run, false)) return;

    const Shared<Native::Task> task = Impl().task;
    task->Stop();
}

}  // namespace Ext::Quelt3D::Cdn::WWWMultiplexer

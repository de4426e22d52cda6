#include "net/cdn/load_steps.h"

#include "core/storage/app_storage.h"
#include "foundation/io/storage.h"
#include "foundation/text/make_file_uri.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "platform/engine/web/web_request.h"
#include "platform/runtime/log.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn::LoadSteps {
namespace {

using Data = WWWFile::Data;
using Handle = WWWFile::Handle;

/// Only a finished load reports 1.
constexpr float TRANSFER_SHARE = 0.99f;

struct UriInfo {
    std::string uri;
    bool checkValid = false;  ///< Only the network's source is; the packaged copy is one that the game names itself.
    bool write = false;       ///< To the cache file.
};

std::string Bak(const std::string& filename) {
    return std::string(filename).append(WWWFile::bakExt);
}

bool TriesBuiltIn(const Data& data) {
    return data.GetPath()->HasBuiltIn() && !data.HasOption(WWWFile::OPTION_NO_BUILTIN);
}

std::vector<UriInfo> SourcesOf(const Data& data) {
    std::vector<UriInfo> sources;
    if (TriesBuiltIn(data)) sources.push_back({.uri = data.GetUri(WWWFile::Path::UriType::BuiltIn)});

    if (data.GetPath()->HasNetwork()) {
        const bool write = !data.Filename().empty() && !data.HasOption(WWWFile::OPTION_NO_SAVE);
        sources.push_back({.uri = data.GetPath()->NetworkUri(), .checkValid = true, .write = write});
    }
    return sources;
}

/// Runs `work`. What it throws is recorded under `tag`, and gives false.
template <class Work>
bool Attempt(Handle& handle, std::string_view tag, const std::string& at, Work work) {
    try {
        work();
        return true;
    } catch (const std::exception& caught) {
        handle.PutExcept(MakeShared<WWWFile::UnhandledException>(caught, tag), nullptr, at);
        return false;
    }
}

/// Into `file`, or else into memory. Null after a failure.
Shared<WebRequest> Send(Handle& handle, std::string_view tag, const std::string& uri, const std::string& file = {}) {
    handle.Value()->SetProgress(0);

    const auto request = file.empty() ? WebRequest::Get(uri) : WebRequest::GetToFile(uri, file);
    return Attempt(handle, tag, uri, [&] { request->Send(); }) ? request : nullptr;
}

/// Until the request is done or the entry is shut down.
Routine Await(Shared<WebRequest> request, Shared<Data> data) {
    if (!data->IsUsingProgress()) {
        co_yield request;
        data->SetProgress(TRANSFER_SHARE);
        co_return;
    }

    do {
        co_yield NextFrame{};
        data->SetProgress(request->Progress() * TRANSFER_SHARE);
    } while (!request->IsDone() && !data->Shutdown());
}

bool Arrived(Handle& handle, WebRequest& request) {
    if (request.Error().empty()) return true;

    handle.PutExcept(MakeShared<WWWFile::WWWException>(request.Error()), &request, request.GetAddress());
    return false;
}

bool IsAccepted(Handle& handle, WebRequest& request) {
    const WWWFile::ValidChecker checker = WWWFile::OnValidChecker();
    if (!checker) return true;

    const std::string& uri = request.GetAddress();
    bool accepted = false;
    if (!Attempt(handle, "CheckValid", uri, [&] { accepted = checker(uri, request); })) return false;

    if (!accepted) handle.PutExcept(MakeShared<WWWFile::InvalidException>(), &request, uri);
    return accepted;
}

bool Convert(Handle& handle, const WebRequest& request, std::string_view tag, WWWFile::Object& result) {
    return Attempt(handle, tag, request.GetAddress(),
                   [&] { result = WWWFile::LoadObject(request, handle.Value()->GetResourceType()); });
}

/// The version goes last, and only beside a file that was written: it must never vouch for an older one.
void Store(Handle& handle, const WebRequest& request, bool streamed) {
    const Data& data = *handle.Value();
    const std::string& file = data.Filename();

    const bool written = streamed ? WWWFile::MoveForce(handle, Bak(file), file)
                                  : WWWFile::WriteBytes(handle, Bak(file), file, AsBytes(request.Body()));
    if (written && !data.VFilename().empty()) {
        WWWFile::WriteString(handle, Bak(data.VFilename()), data.VFilename(), *data.Version());
    }
}

/// Completes the load if this source delivers, and otherwise leaves it open.
Routine LoadFromSource(Shared<Handle> handle, UriInfo source) {
    const Shared<Data> data = handle->Value();
    const bool wantsObject = !data->HasOption(WWWFile::OPTION_NO_LOAD);
    const bool streamed = source.write && !wantsObject;

    // The network's source is fetched over the web only: an address that a download gave never reads a file.
    if (source.checkValid && !Program::Core::AppStorage::HasSceme(source.uri)) {
        handle->PutExcept(MakeShared<WWWFile::WWWException>("NOT_A_WEB_ADDRESS"), nullptr, source.uri);
        co_return;
    }

    const auto request = Send(*handle, "WWWByUri", source.uri, streamed ? Bak(data->Filename()) : "");
    if (!request) co_return;

    co_yield Await(request, data);
    if (data->Shutdown() || !Arrived(*handle, *request)) co_return;

    if (source.checkValid && !IsAccepted(*handle, *request)) {
        if (streamed) IO::Storage::Delete(Bak(data->Filename()));
        co_return;
    }

    WWWFile::Object result;
    if (wantsObject && !Convert(*handle, *request, "ObjByUri", result)) co_return;

    if (source.write) {
        Store(*handle, *request, streamed);
        co_yield NextFrame{};
        if (data->Shutdown()) co_return;
    }

    if (handle->IsWriteError()) {
        handle->ClearWriteError();
    } else {
        handle->SetComplete(std::move(result), source.uri);
    }
}

Routine NetworkStep(Shared<Handle> handle) {
    const Shared<Data> data = handle->Value();
    const auto isOver = [&] { return data->Done() || data->Shutdown(); };

    for (const UriInfo& source : SourcesOf(*data)) {
        if (isOver()) break;
        for (Routine attempt = LoadFromSource(handle, source); attempt.Step();) co_yield attempt.TakeYield();
    }
    if (!isOver()) handle->SetFailed();
}

Routine FileStep(Shared<Handle> handle) {
    const Shared<Data> data = handle->Value();
    if (data->Shutdown()) co_return;

    if (const auto request = Send(*handle, "WWWByFile", String::MakeFileUri::Rebuild(data->Filename()))) {
        co_yield Await(request, data);
        if (data->Shutdown()) co_return;

        WWWFile::Object result;
        if (Arrived(*handle, *request) && Convert(*handle, *request, "ObjByFile", result)) {
            handle->SetComplete(std::move(result), "");
            co_return;
        }
    }
    if (!TryLoadFromUris(handle)) handle->SetFailed();
}

bool StepGuarded(Routine& step) {
    bool goesOn = false;
    Log::Guard([&] { goesOn = step.Step(); });
    return goesOn;
}

}  // namespace

bool TryLoadFromFile(const Shared<Handle>& handle) {
    const Shared<Data> data = handle->Value();
    if (data->Shutdown()) return false;
    if (!WWWFile::Exists(data->GetPath())) return TryLoadFromUris(handle);

    if (data->HasOption(WWWFile::OPTION_NO_LOAD)) {
        handle->SetComplete({}, "");
    } else {
        handle->SetTaskAlgorithm(&FileStep);
    }
    return true;
}

bool TryLoadFromUris(const Shared<Handle>& handle) {
    const Data& data = *handle->Value();
    if (data.Shutdown()) return false;

    const bool batched = data.HasOption(WWWFile::OPTION_MULTIPLEX) && !TriesBuiltIn(data) &&
                         WWWMultiplexer::Add(handle) != WWWMultiplexer::AddResult::Failed;
    if (!batched) handle->SetTaskAlgorithm(&NetworkStep);
    return true;
}

Routine Run(Shared<Handle> handle) {
    while (const Handle::Algorithm algorithm = handle->TaskAlgorithm()) {
        handle->ClearTaskAlgorithm();
        for (Routine step = algorithm(handle); StepGuarded(step);) co_yield step.TakeYield();
    }
}

}  // namespace Ext::Quelt3D::Cdn::LoadSteps

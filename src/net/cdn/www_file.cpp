/*
 * Turns a request for a resource into a handle, sharing a cached entry where one serves and
 * otherwise making a new entry and queuing its work. Push lets LoadSteps choose the routine, then
 * gives the handle to a queue or runs it as a solo. Queues, solos, waiting handles and settings
 * live in one Loader. Update has to run every frame, since a handle that shares a running load
 * hears of its end only there.
 */
#include "net/cdn/www_file.h"

#include "net/cdn/load_queue.h"
#include "net/cdn/load_steps.h"
#include "net/cdn/memory_cache.h"
#include "net/cdn/www_handle.h"
#include "net/cdn/www_multiplexer.h"
#include "platform/engine/graphics/texture.h"
#include "platform/engine/web/web_request.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/tasks/coroutine_task_manager.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {
namespace {

using Handles = std::vector<Shared<WWWFile::Handle>>;

struct Loader {
    WWWFile::Mode mode = WWWFile::Mode::Normal;
    WWWFile::ValidChecker onValidChecker;
    int taskCount = 4;

    std::vector<Shared<WWWFile::Task>> tasks;  ///< Made at the first queued load.
    int taskIndex = 0;                         ///< The queue that took the last load.
    Handles solos;
    Handles waits;  ///< They share an entry that another handle is loading.
};

/// Never destroyed, like the memory cache that its handles point into.
Loader& TheLoader() {
    static auto* loader = new Loader;
    return *loader;
}

// Takes the queues in turn: with four, loads go to 0, 1, 2, 3 and then 0 again.
Shared<WWWFile::Task> NextQueue() {
    Loader& loader = TheLoader();
    if (loader.tasks.empty()) {
        for (int i = 0; i < loader.taskCount; ++i) loader.tasks.push_back(MakeShared<WWWFile::Task>(i));
        loader.taskIndex = 0;
    } else {
        loader.taskIndex = (loader.taskIndex + 1) % loader.taskCount;
    }
    return loader.tasks[loader.taskIndex];
}

/// An entry that only stores its file has nothing for a load that wants the object.
bool Answers(const WWWFile::Data& cached, uint32_t options) {
    // An entry made with OPTION_NO_LOAD (4) serves a load with options 4 but not one with options
    // 0; an entry made without it serves both.
    return !cached.HasOption(WWWFile::OPTION_NO_LOAD) || (options & WWWFile::OPTION_NO_LOAD) != 0;
}

/// Takes out the waiting handles that have nothing left to wait for, in order.
Handles TakeEndedWaits() {
    Handles ended;
    // Callbacks are left to the caller, because one may start a load that adds to `waits` while it
    // is being filtered.
    std::erase_if(TheLoader().waits, [&](const Shared<WWWFile::Handle>& handle) {
        if (handle->Valid() && !handle->Value()->Done()) return false;
        ended.push_back(handle);
        return true;
    });
    return ended;
}

}  // namespace

Shared<WWWFile::Handle> WWWFile::Load(ResourceType type, const std::string& key, const Shared<Path>& path,
                                      uint32_t options, ORDER order, OnResultCallback callback) {
    if (!path) {
        throw ArgumentError(Format("WWWFILE_EXCEPTION:path is null. (TYPE:{0}, KEY:{1}, OPT:{2}, ORDER:{3})", type, key,
                                   options, order));
    }

    const Shared<Data> cached = MemoryCache::Find(key);
    if (cached && Answers(*cached, options)) return LoadFrom_Ram(key, std::move(callback));
    // A finished entry that only stored its file makes way, so that Add below can put a new one
    // under the key.
    if (cached && cached->Done()) RemoveRamCache(key);

    // A preload that is still under way keeps its key, so this load goes without one in the cache.
    const bool isPrivate = key.empty() || (cached && !cached->Done());
    const auto data = MakeShared<Data>(type, path, options);
    const auto handle = isPrivate ? MakeShared<Handle>(key, data, 0, nullptr) : MemoryCache::Add(key, data);
    handle->SetCallback(std::move(callback));

    if (data->HasOption(OPTION_WAIT_FOR_START)) {
        // Handle::Start passes this order to Push later. A handle destroyed before that shuts its
        // entry down.
        handle->waitForStart_ = true;
        handle->waitForStartOrder_ = order;
    } else {
        Push(handle, order, LoadStep::File);
    }
    return handle;
}

// A finished entry, even a failed one, calls back before this returns. If it is still loading, the
// handle joins `waits` and Update calls back later.
Shared<WWWFile::Handle> WWWFile::LoadFrom_Ram(const std::string& key, OnResultCallback callback) {
    if (!MemoryCache::Find(key)) return nullptr;

    const Shared<Handle> handle = MemoryCache::Share(key);
    handle->SetCallback(std::move(callback));
    if (handle->Value()->Done()) {
        handle->CallBack();
    } else {
        handle->waitForAnother_ = true;
        TheLoader().waits.push_back(handle);
    }
    return handle;
}

void WWWFile::Push(const Shared<Handle>& handle, ORDER order, LoadStep loadStep) {
    // Without this, a routine left from an earlier step could be queued again when the decision
    // sets none.
    handle->ClearTaskAlgorithm();

    const auto decide = loadStep == LoadStep::Uris ? &LoadSteps::TryLoadFromUris : &LoadSteps::TryLoadFromFile;
    if (!decide(handle)) {
        handle->PutExcept(MakeShared<BadLogicException>("EmptyAlgorithm"), nullptr, "");
        handle->SetFailed();
        return;
    }
    if (!handle->TaskAlgorithm()) return;

    if (order == ORDER::Solo) {
        TheLoader().solos.push_back(handle);
        CoroutineTaskManager::AddTask(LoadSteps::Run(handle));
    } else {
        NextQueue()->Add(handle, order);
    }
}

WWWFile::Object WWWFile::LoadObject(const WebRequest& request, ResourceType type) {
    return LoadObject(AsBytes(request.Body()), type);
}

WWWFile::Object WWWFile::LoadObject(ByteSpan bytes, ResourceType type) {
    switch (type) {
        case ResourceType::Bytes: return MakeShared<Bytes>(bytes.begin(), bytes.end());
        case ResourceType::Bundle: return MakeShared<AssetBundle>(Bytes(bytes.begin(), bytes.end()));
        case ResourceType::Texture:
            if (Shared<Texture> texture = Texture::Decode(bytes)) return texture;
            throw ArgumentError("the bytes are no picture");
        case ResourceType::Ignore: break;
    }
    return {};
}

void WWWFile::Update() {
    for (const Shared<Handle>& handle : TakeEndedWaits()) {
        // The flag falls before the callback, so that a WWWFileWaiter polled from there already
        // counts the handle as over.
        handle->waitForAnother_ = false;
        if (handle->Valid()) Log::Guard([&] { handle->CallBack(); });
    }

    std::erase_if(TheLoader().solos,
                  [](const Shared<Handle>& handle) { return handle->Value()->Done() || handle->Value()->Shutdown(); });
    MemoryCache::CollectGarbage();
    WWWMultiplexer::Start();
}

void WWWFile::StopTasks() {
    Loader& loader = TheLoader();
    // Each list is moved out before its members are stopped, because a cancel can call back, and a
    // callback that loads again would change the list under the loop.
    for (const Shared<Task>& task : std::exchange(loader.tasks, {})) task->Stop();
    for (const Shared<Handle>& handle : std::exchange(loader.solos, {})) handle->Cancel();
    for (const Shared<Handle>& handle : std::exchange(loader.waits, {})) handle->Cancel();
}

void WWWFile::Terminate() {
    // Stopping comes first: once an entry is dropped from the cache its handles are no longer
    // valid, and Cancel would return without calling back.
    StopTasks();
    RemoveRamCacheAll();
    Path::ClearShareFiles();
}

WWWFile::Mode WWWFile::GetMode() {
    return TheLoader().mode;
}

void WWWFile::SetMode(Mode mode) {
    TheLoader().mode = mode;
}

const WWWFile::ValidChecker& WWWFile::OnValidChecker() {
    return TheLoader().onValidChecker;
}

void WWWFile::SetOnValidChecker(ValidChecker checker) {
    TheLoader().onValidChecker = std::move(checker);
}

int WWWFile::TaskCount() {
    return TheLoader().taskCount;
}

void WWWFile::SetTaskCount(int count) {
    // NextQueue wraps its index by taskCount, so raising that from 4 to 8 with four queues made
    // would reach index 4, past the end. After StopTasks the list is empty and the count can
    // change again.
    if (!Tasks().empty()) throw BadLogicException("AlreadyInitTask");
    if (count < 1) throw RangeError("the loader needs at least one queue");
    TheLoader().taskCount = count;
}

const std::vector<Shared<WWWFile::Task>>& WWWFile::Tasks() {
    return TheLoader().tasks;
}

const std::vector<Shared<WWWFile::Handle>>& WWWFile::Solos() {
    return TheLoader().solos;
}

// Handles in `waits` are left out, as they only share a load that another handle runs. A finished
// solo still counts until the next Update removes it.
int WWWFile::GetLoadWaitCount() {
    int count = static_cast<int>(Solos().size());
    for (const Shared<Task>& task : Tasks()) count += task->Count();
    return count;
}

}  // namespace Ext::Quelt3D::Cdn

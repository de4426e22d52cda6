/*
 * Loads atlas files in three stages: a worker thread parses the bytes into contexts, then textures
 * are made from the contexts and sprites from the textures. OnStart makes one slot in loadedDatas
 * for each file, and the stages fill the slots by index. The worker leaves its results in a shared
 * parameter block, whose `ended` flag hands them over to the waiting routine. OnDestroy empties
 * the slots and closes their contexts.
 */
#include "atlas/loader/async_loader.h"

#include <atomic>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "toolkit/engine/engine_text.h"

namespace SpriteAtlas::Quelt3D {
namespace {

using Engine::Routine;
using Engine::Shared;
using Ext::Async::CancellableSignal;
using JobInput = Shared<Ext::Async::AbstractAsyncHandler::Input>;
using JobOutput = Shared<Ext::Async::AbstractAsyncHandler::Output>;
using StageOutput = Shared<AsyncLoader::SubRoutineOutput>;

/// Shared with the worker, which may outlive the job.
struct OnDesrializeThreadParams {
    // Keeps the file bytes alive for as long as the worker reads them.
    Shared<AsyncLoader::Input> input;
    std::atomic<size_t> parsed = 0;
    std::atomic<bool> ended = false;

    // The worker's own until `ended` is set.
    std::vector<Shared<Context>> contexts;
    std::optional<std::string> except;
};

float Fraction(size_t done, size_t count) {
    return count == 0 ? 1 : static_cast<float>(done) / static_cast<float>(count);
}

void SetThreadPriority(AsyncLoader::Priority priority) {
    constexpr int NICENESS_PER_LEVEL = 5;
    const int levelsBelowNormal = static_cast<int>(AsyncLoader::Priority::Normal) - static_cast<int>(priority);
    // Lowest asks for niceness 10 and Highest for -10. The result is not checked, so a refused
    // change leaves the thread as it was.
    if (levelsBelowNormal != 0) setpriority(PRIO_PROCESS, gettid(), levelsBelowNormal * NICENESS_PER_LEVEL);
}

void ParseOnWorker(Shared<OnDesrializeThreadParams> params) {
    SetThreadPriority(params->input->priority);
    try {
        for (const auto& file : params->input->bytes) {
            params->contexts.push_back(Context::OpenFromBytes(file));
            ++params->parsed;
            if (CancellableSignal::IsCancelled(params->input->signal)) break;
        }
    } catch (const std::exception& failure) {
        // An exception that left the thread function would end the program, so its text is carried
        // to the waiting routine.
        params->except = failure.what();
    }
    // Has to come last: whoever sees it set may then read contexts and except without a lock.
    params->ended = true;
}

Routine OnDesrialize(JobInput input, JobOutput output, StageOutput subOutput) {
    auto& loaded = output.As<AsyncLoader::Output>()->loadedDatas;
    const auto params = Engine::MakeShared<OnDesrializeThreadParams>();
    params->input = input.As<AsyncLoader::Input>();
    std::thread(ParseOnWorker, params).detach();

    while (!params->ended) {
        subOutput->outSubProgress = Fraction(params->parsed, loaded.size());
        co_yield Engine::NextFrame{};
    }

    if (params->except) {
        Engine::Log::Error(*params->except);
        CancellableSignal::Cancel(input->signal);
    }
    // Contexts parsed before a failure are handed over too, so that OnDestroy can close them. The
    // worker keeps the order of the files, so index i fits both lists.
    for (size_t i = 0; i < params->contexts.size(); ++i) loaded[i].context = std::move(params->contexts[i]);
}

/// A stage that converts one file a frame.
template <void (*Convert)(AsyncLoader::LoadedData&)>
Routine ConvertEach(JobInput, JobOutput output, StageOutput subOutput) {
    auto& loaded = output.As<AsyncLoader::Output>()->loadedDatas;
    for (size_t i = 0; i < loaded.size(); ++i) {
        Convert(loaded[i]);
        subOutput->outSubProgress = Fraction(i + 1, loaded.size());
        co_yield Engine::NextFrame{};
    }
}

void OnCreateTexture(AsyncLoader::LoadedData& loaded) {
    loaded.atlasTextures = Converter::ToPackAll(*loaded.context->GetData());
}

void OnCreateSprite(AsyncLoader::LoadedData& loaded) {
    // Throws std::bad_optional_access for an atlas without a sprite table.
    loaded.spriteList = Converter::ToSpriteListAll(loaded.context->GetData().get(), &loaded.atlasTextures).value();
}

}  // namespace

void AsyncLoader::OnStart() {
    const Shared<Input> input = In().As<Input>();
    if (!input || !input->signal) {
        const AbstractAsyncHandler::Input* given = In().get();
        throw Engine::ArgumentError(Engine::Format("IDB_ASYNC_LOADER_INVALID_INPUT:{0}, INPUT:{1}, INPUT_TYPE:{2}",
                                                   Engine::ClassName(typeid(*this)), Ext::Quelt3D::TextOrNull(given),
                                                   given ? Engine::ClassName(typeid(*given)) : "null"));
    }
    // The slots must exist before the stages run, as these index the list and never add to it.
    Out().As<Output>()->loadedDatas.resize(input->bytes.size());
    QueltAsyncHandler::OnStart();
}

void AsyncLoader::OnDestroy() {
    for (const LoadedData& loaded : std::exchange(Out().As<Output>()->loadedDatas, {})) {
        // A slot whose file was never parsed has no context.
        if (loaded.context) loaded.context->Close();
    }
    QueltAsyncHandler::OnDestroy();
}

std::optional<AsyncLoader::SubRoutines> AsyncLoader::GetSubRoutines() {
    return SubRoutines{&OnDesrialize, &ConvertEach<OnCreateTexture>, &ConvertEach<OnCreateSprite>};
}

}  // namespace SpriteAtlas::Quelt3D

/*
 * Runs the shared preloads and keeps one progress figure for them. Load goes through the
 * composers, the tour packs and the shop by callbacks, each set starting when the one before it
 * completes. PreloadPrefab runs a coroutine instead, which writes to the same progress and leaves
 * its prefab in a map for GetPreloadedPrefab.
 */
#include "account/pictures/common_resources.h"

#include <unordered_map>

#include "account/pictures/cdn_loader.h"
#include "content/while_open.h"
#include "core/app/app.h"
#include "platform/engine/scene/resources.h"

namespace Program::Model::Service::Content {

using Engine::Shared;
using Ext::Async::CancellableSignal;

class CommonResources::_Singleton final : public ISingleton {
public:
    std::unordered_map<std::string, Shared<Engine::Prefab>> preloadedPrefabs;
    float progress = 0;

    void CloseSingleton() override {
        Unload();
        preloadedPrefabs.clear();
        // Comes last, when the map no longer holds the prefabs.
        Engine::Resources::ReleaseUnused();
    }
};

namespace {

// Each of the three sets counts as about a third: 0 at the start, 0.334, 0.667, then 1 after the
// shop.
constexpr float PROGRESS_AFTER_COMPOSERS = 0.334f;
constexpr float PROGRESS_AFTER_TOUR_PACKS = 0.667f;

/// A completion callback that notes how far the load has come, and goes on with `next`.
Engine::Action Then(float progress, Engine::Action next) {
    return WhileOpen<CommonResources>([progress, next] {
        CommonResources::Singleton().progress = progress;
        next();
    });
}

// The path is taken by value because the coroutine runs on over several frames, when the caller's
// string may be gone; `state` likewise keeps the singleton's data alive meanwhile.
Engine::Routine DoPreloadPrefab(Shared<CommonResources::_Singleton> state, Shared<CancellableSignal> signal,
                                std::string path, Engine::Action onComplete) {
    if (CancellableSignal::IsCancelled(signal)) co_return;

    const auto request = Engine::Resources::Later(Engine::Resources::LoadPrefab(path));
    while (!request->IsDone()) {
        state->progress = request->Progress();
        co_yield Engine::NextFrame{};
        // Asked again after each frame, since the cancel can come during the wait; then neither
        // the prefab is stored nor the callback called.
        if (CancellableSignal::IsCancelled(signal)) co_return;
    }

    state->progress = 1;
    // Stored before the callback, so that `onComplete` can already fetch it.
    state->preloadedPrefabs[path] = request->Result();
    onComplete();
}

}  // namespace

Shared<Core::ISingleton> CommonResources::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

CommonResources::Hooks& CommonResources::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void CommonResources::Load(Engine::Action doneCallback) {
    const auto finish = [doneCallback] {
        GetHooks().resetShopViewDatas();
        doneCallback();
    };
    // The steps are built from last to first, because each lambda captures a copy of the one that
    // follows it.
    const auto loadShop = [finish] { CdnLoader::LoadShopImages(Then(1, finish)); };
    const auto loadTourPacks = [loadShop] { CdnLoader::LoadTourPackImage(Then(PROGRESS_AFTER_TOUR_PACKS, loadShop)); };

    Singleton().progress = 0;
    CdnLoader::LoadComposer(Then(PROGRESS_AFTER_COMPOSERS, loadTourPacks));
}

void CommonResources::Unload() {
    if (!CdnLoader::IsOpened()) return;

    CdnLoader::UnloadTourPackImage();
    CdnLoader::UnloadComposer();
    CdnLoader::UnloadShopImages();
    Singleton().progress = 0;
}

float CommonResources::Progress() {
    return Singleton().progress;
}

void CommonResources::PreloadPrefab(const std::string& path, Engine::Action onComplete) {
    Singleton().progress = 0;
    Ext::Quelt3D::CoroutineTaskManager::AddTask(
        DoPreloadPrefab(HoldSingleton(), App::CreateGenerationSignal(), path, std::move(onComplete)));
}

Shared<Engine::Prefab> CommonResources::GetPreloadedPrefab(const std::string& path) {
    const auto* found = Engine::FindValue(Singleton().preloadedPrefabs, path);
    return found ? *found : nullptr;
}

}  // namespace Program::Model::Service::Content

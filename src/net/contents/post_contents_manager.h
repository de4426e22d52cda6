#pragma once

#include <vector>

#include "net/contents/asset.h"
#include "platform/runtime/routine.h"

namespace Program::Model::Service::Implement {

/// The pipeline's last step: what needs both the content services and the preloaded files.
class PostContentsManager : public Core::ContentsSingleton<PostContentsManager> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    struct PostService {
        Engine::Action action;
        /// 0..1; the next service waits until it gives 1. Without it, that waits one frame.
        Engine::Delegate<float()> progress = {};
    };

    struct Hooks {
        std::vector<PostService> services;
    };
    static Hooks& GetHooks();

    /// One task for each service, to be run in order.
    static std::vector<Engine::Routine> OpenPostServiceTasks(
        const Engine::Shared<Ext::Async::CancellableSignal>& signal,
        const Engine::Shared<Asset::SubTaskHandle>& handle);

    /// Sets how many seconds in the background restart the application, and lets the server clock resynchronise by
    /// itself, behind the loading indicator, once it has drifted by `clockDrift` seconds.
    static void ApplyNetworkSettings(int backgroundTime, int clockDrift);
};

}  // namespace Program::Model::Service::Implement

#pragma once

#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

#include "core/present/present.h"
#include "platform/engine/scene/scenes.h"

namespace Program::Core {

/// The state and the steps of the present framework. Everyone else goes through Present.
class Present::_Singleton : public ISingleton {
public:
    struct WaitData {
        PresentType presentType;
        LoadRuleData rule;
        Engine::Value openArg;
        Engine::Action callback;

        std::string ToString() const;
    };

    bool isSuspended = false;
    bool isResumeStart = false;
    bool isEnableBackButton = false;
    bool isChanging = false;
    int hideCount = 0;
    PresentType presentTypePrev, presentType;
    Engine::Shared<Present> preloadPresent, loadedPresent;
    Engine::Action openListener;
    BackPreProcessCallback backPreProcess;
    BackPostProcessCallback backPostProcess;

    /// Shared with the signals, which worker threads poll and which may outlive the framework.
    Engine::Shared<std::atomic<int>> presentGeneration = Engine::MakeShared<std::atomic<int>>(0);

    void CloseSingleton() override { ClosePresent(nullptr); }

    void Request(WaitData request);
    void Update();
    void Back();
    void Suspend();
    void ShowView(bool shown) const;

private:
    /// Logs what `call` throws under "PRESENT:<tag>:".
    template <class Call>
    void Guard(std::string_view tag, Call call);

    bool IsLoadRunning() const;
    void Queue(WaitData request);
    void StartLoad(const LoadRuleData& rule);
    void LoadPresentScene();
    void ClosePresent(PresentType next);

    void Resume();
    bool AdvanceLoad();
    void FinishLoad();
    void OpenPresent();
    void UnloadClosedScene();
    Engine::Ref<View::PresentView> FindView() const;
    void UpdateOpenPresent();

    Engine::Value openArg_;
    Engine::Action openCallback_;
    Engine::Shared<Engine::SceneLoad> asyncOper_;
    Engine::Shared<Engine::SceneLoad> asyncOperFakeOpenForGarbageCollect_;
    bool fastOpenWait_ = false;  ///< A direct load waits for DoOpen.
    std::optional<WaitData> wait_;

    // The closed present's scene, which only an additive load leaves standing.
    PresentType unloadWait_;
    Engine::Ref<Engine::Node> unloadWaitObj_;
    std::vector<Engine::Ref<Engine::Node>> unloadWaitRoots_;

    /// Kept until the next update, since one of their own methods may have closed them.
    std::vector<Engine::Shared<Present>> closedPresents_;
};

}  // namespace Program::Core

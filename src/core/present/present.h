#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "core/present/present_type.h"
#include "core/singleton/singleton.h"
#include "platform/runtime/delegate.h"
#include "platform/runtime/value.h"

namespace Engine {
class SceneLoad;
}

namespace Program::View {
class PresentView;
}

namespace Program::Core {

/// The controller of one screen. The static side is the framework that keeps one present open at a time and takes the
/// game from one to the next; an instance is a small state machine that is opened once.
///
/// A present's scene, and the root there that carries its view, are named after its class. What a present throws into
/// the framework is logged as an error and stops nothing else.
///
/// A present may close itself: it lives on until the framework's next update. Delegates bound to `this` end with it,
/// so one that must still run then holds `shared_from_this()`.
class Present : public InternalSingleton<Present>,
                public Engine::Tracked,
                public std::enable_shared_from_this<Present> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    enum class LoadRule {
        FlushGarbage,    ///< By way of the empty scene "Next".
        Direct,          ///< Straight to the present's scene.
        PreloadedScene,  ///< Through a load that the caller has started.
    };

    struct LoadRuleData {
        static const LoadRuleData FlushGarbage;
        static const LoadRuleData Direct;

        constexpr LoadRuleData(LoadRule loadRule) : rule(loadRule) {}
        LoadRuleData(Engine::Shared<Engine::SceneLoad> load)
            : rule(LoadRule::PreloadedScene), preloadedScene(std::move(load)) {}

        LoadRule rule;
        Engine::Shared<Engine::SceneLoad> preloadedScene;

        std::string ToString() const;
    };
    static const LoadRuleData& DefaultLoadRule;

    enum class BackPreProcessResult { None, CancelBack, GoToPostProcess };
    using BackPreProcessCallback = Engine::Delegate<BackPreProcessResult()>;
    using BackPostProcessCallback = Engine::Action;

    // The framework.

    /// Closes the current present and loads the next; `callback` runs once that has opened. During a load, one request
    /// waits until the loading present has opened, and any further one is dropped with an error.
    static void OpenNextPresent(PresentType presentType, std::optional<LoadRuleData> rule = {},
                                Engine::Value openArg = {}, Engine::Action callback = nullptr);

    static void UpdatePresent();
    static void AppSuspend();
    /// Takes effect in the next update.
    static void AppResume();
    static bool IsSuspended();

    /// The back action: the pre-process, the present's OnBack, the post-process.
    static void Back();
    static bool IsEnableBackButton();
    static void SetIsEnableBackButton(bool enabled);
    static BackPreProcessCallback BackPreProcess();
    static void SetBackPreProcess(BackPreProcessCallback callback);
    static BackPostProcessCallback BackPostProcess();
    static void SetBackPostProcess(BackPostProcessCallback callback);

    static PresentType PrevPresentType();
    /// The class that was last requested, open or not.
    static PresentType CurrentPresentType();
    static std::string PrevPresentName();
    static std::string CurrentPresentName();
    /// Null while none is open.
    static Engine::Shared<Present> CurrentPresent();
    static bool IsLoading();
    /// From a request until its present has opened.
    static bool IsChanging();

    /// Runs after every present has opened.
    static Engine::Action OpenListener();
    static void SetOpenListener(Engine::Action listener);

    /// Counted: the open present's view shows again with the last Show.
    static void Hide();
    static void Show();
    static bool IsShown();

    // One present.

    /// 0..1, of its scene.
    float LoadingProgress() const { return loadingProgress_; }
    bool IsPresentOpened() const { return isPresentOpened_; }
    bool IsPresentSuspended() const { return isPresentSuspended_; }
    const Engine::Ref<View::PresentView>& AbstractView() const { return abstractView_; }

    int GetState() const { return state_; }

    /// Closes the current state, even when it is the same one.
    template <class T>
    void SetState(const T& state) {
        const int next = StateValue(state);
        CloseState();
        state_ = next;
    }

    template <class T>
    bool IsCurrentState(const T& state) const {
        return StateValue(state) == state_;
    }

    /// Makes the state -1, drops its tasks, and runs its close events once.
    void CloseState();

    /// Run every frame until the state closes.
    void AddStateTask(Engine::Action action) { stateTasks_.Add(std::move(action)); }
    void RemoveStateTask(const Engine::Action& action) { stateTasks_.Remove(action); }
    void ResetStateTask(Engine::Action action) { stateTasks_.Set(std::move(action)); }
    void ClearStateTask() { stateTasks_.Clear(); }

    void AddStateCloseEvent(Engine::Action action) { stateCloseTasks_.Add(std::move(action)); }
    void RemoveStateCloseEvent(const Engine::Action& action) { stateCloseTasks_.Remove(action); }
    void ResetStateCloseEvent(Engine::Action action) { stateCloseTasks_.Set(std::move(action)); }
    void ClearStateCloseEvent() { stateCloseTasks_.Clear(); }

    /// Run every frame while the present is open, after the state's.
    void AddTask(Engine::Action action) { tasks_.Add(std::move(action)); }
    void RemoveTask(const Engine::Action& action) { tasks_.Remove(action); }
    void ResetTask(Engine::Action action) { tasks_.Set(std::move(action)); }
    void ClearTask() { tasks_.Clear(); }

    /// Cancelled once the current present or the framework closes.
    static Engine::Shared<Ext::Async::CancellableSignal> CreateGenericSignal();

    /// Makes the view invisible for good.
    void Discard();

protected:
    /// The scene is not loaded until this holds.
    virtual bool DoOpen() { return true; }
    /// Right after construction.
    virtual void OnPreloading() {}
    virtual void OnOpen(const Engine::Value& /*openArg*/) {}
    /// `nextPresent` is none when the framework itself closes. A present that is still loading is closed too.
    virtual void OnClose(PresentType /*nextPresent*/) {}
    virtual void OnUpdate() {}
    virtual void OnBack() {}
    virtual void OnAppSuspend() {}
    virtual void OnAppResume() {}

private:
    template <class T>
    static int StateValue(const T& state) {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            return static_cast<int>(state);
        } else {
            return static_cast<int>(std::hash<T>()(state));
        }
    }

    float loadingProgress_ = 0;
    bool isPresentOpened_ = false;
    bool isPresentSuspended_ = false;
    Engine::Ref<View::PresentView> abstractView_;
    int state_ = 0;
    Engine::Listeners<> stateTasks_, stateCloseTasks_, tasks_;
};

}  // namespace Program::Core

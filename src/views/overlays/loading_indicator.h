#pragma once

#include <vector>

#include "toolkit/components/ui_cache.h"
#include "views/base/base_view.h"
#include "views/base/scene_singleton.h"

namespace Program::View {

/// The busy animation that shows while any queued piece of work is unfinished. Without the overlay nothing happens.
class LoadingIndicator : public BaseView, public SceneSingleton<LoadingIndicator> {
public:
    static constexpr int32_t SCREEN_LOCK = 7775;

    /// Whether its piece of work is finished; asked once a frame until it is.
    using IsDoneCallback = Delegate<bool()>;

    // Set by the scene.
    Ext::Quelt3D::UI::UICache introOutro;  ///< Optional. Its clip pair 0 appears and pair 1 disappears.
    Ref<Engine::ClipPlayer> objectAnim;

    /// Queues a piece of work, and shows the indicator if anything is still unfinished after `delay` real seconds.
    /// An empty callback throws.
    static void On(IsDoneCallback callback, float delay = 0);
    /// Forgets all work, and hides now or at the next frame's check.
    static void Close(bool immediate);
    static bool IsActive();

    // Called when the intro or the outro ends or is interrupted.
    static Action IntroDone();
    static void SetIntroDone(Action callback);
    static Action OutroDone();
    static void SetOutroDone(Action callback);

protected:
    void WhenCreated() override;
    void EachFrame() override;
    void LateEachFrame() override;

private:
    static Engine::Routine ShowAfterDelay(Ref<LoadingIndicator> indicator, int generation);

    void Request(bool value, float delay);
    void Switch(bool value);
    void PlayIntroOrOutro(bool intro);
    bool CheckDone();

    bool activate_ = false;
    bool inOutAction_ = false;
    float waitForDelay_ = 0;  ///< Seconds left of a pending delayed show; 0 when none is pending.
    int generation_ = 0;      ///< Counts the changes of `activate_`.
    std::vector<Shared<IsDoneCallback>> list_;
    std::vector<Shared<IsDoneCallback>> walked_;  ///< A copy of the list, which callbacks may change.
    Action introDone_, outroDone_;
};

}  // namespace Program::View

#pragma once

#include "toolkit/tasks/progress_time_controller.h"
#include "views/base/vocabulary.h"

namespace Program::View::Content::PianoInventory {

/// Tells its listeners of the marks of the upgrade's clip, and of the timers that count the bonuses up.
class PianoUpgradeSequencer : public Ext::Quelt3D::UI::ManagedUIComponent {
public:
    /// Also the index of the bonus that each counts.
    enum class Timer { Slide0, Slide1 };

    // Set by the scene.
    Ref<Ext::Quelt3D::ProgressTimeController> timerController;

    Engine::Listeners<>& PlayListener() { return onPlayListener_; }
    Engine::Listeners<>& NextListener() { return onNextListener_; }
    Engine::Listeners<>& LevelUpListener() { return onLevelUpListener_; }
    Engine::Listeners<>& EndListener() { return onEndListener_; }
    /// Called with a timer's index and its progress.
    Engine::Listeners<int, float>& TimeListener() { return timerController->TimeListener(); }

    // The clip's marks, in order.
    void OnPlay() { onPlayListener_(); }
    void OnNext() { onNextListener_(); }
    void OnLevelUp() { onLevelUpListener_(); }
    void OnEnd() { onEndListener_(); }

private:
    Engine::Listeners<> onPlayListener_, onNextListener_, onLevelUpListener_, onEndListener_;
};

}  // namespace Program::View::Content::PianoInventory

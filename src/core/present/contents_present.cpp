/*
 * Leaves the current screen by fading its view while the next scene loads with its activation held
 * back. A state task drives both each frame and hands the finished load to OpenNextPresent.
 */
#include "core/present/contents_present.h"

#include <algorithm>

#include "platform/engine/scene/scenes.h"
#include "platform/engine/scene/time.h"
#include "views/base/present_view.h"
#include "views/overlays/wait.h"

using namespace Engine;

namespace Program::Core {

namespace {

// Falls linearly from 1 to 0: 0.5 seconds into a fade of 2 gives 0.75. A length of zero or less
// gives 0 at once and avoids the division.
float FadeAlpha(float elapsed, float length) {
    return length > 0 ? 1 - std::clamp(elapsed / length, 0.0f, 1.0f) : 0;
}

}  // namespace

void ContentsPresentBase::SetStateGotoNextPresentWithFO(PresentType nextPresentType, float delay, Value openArg,
                                                        WaitCallback onWait, Action onComplete) {
    // Must precede AddStateTask, since SetState drops the tasks of the state it closes.
    SetState(FADING_OUT_STATE);
    const auto lock = View::Wait::Active(View::Wait::UNTIL_STOPPED, true, nullptr);

    const Shared<SceneLoad> load = Scenes::Load(nextPresentType.Name(), SceneMode::Additive);
    load->SetActivationAllowed(false);

    const Action proceed = [=] { OpenNextPresent(nextPresentType, LoadRuleData(load), openArg, onComplete); };
    AddStateTask([=, this, start = Time::Now()] {
        const float alpha = FadeAlpha(Time::Now() - start, delay);
        AbstractView()->SetGroupAlpha(alpha);
        if (alpha > 0 || load->Progress() < SceneLoad::HELD_PROGRESS) return;

        View::Wait::Stop(lock, true, false);
        if (!onWait) return proceed();

        onWait(proceed);
        // Without this the task would call onWait again every frame until proceed runs.
        ClearStateTask();
    });
}

}  // namespace Program::Core

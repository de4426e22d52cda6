/*
 * Follows a control by comparing its state with the last one shown, late in each frame, and
 * redraws on a difference. Show keeps that last state, which also tells it when the dimming has to
 * change.
 */
#include "scenes/kit/press_light.h"

#include "scenes/kit/palette.h"

namespace Kit {

using Engine::ControlState;

namespace {

constexpr float HOVER_STRENGTH = 0.4f;
constexpr float DISABLED_ALPHA = 0.4f;
constexpr float FADE_SECONDS = 0.16f;

}  // namespace

void PressLight::WhenEnabled() {
    // Instant, so that a control coming back into view does not replay a fade.
    Show(control->State(), true);
}

void PressLight::LateEachFrame() {
    const ControlState state = control->State();
    // Only a press lights up at once; other changes fade.
    if (state != shown_) Show(state, state == ControlState::Pressed);
}

void PressLight::Show(ControlState state, bool instant) {
    const float strength = state == ControlState::Pressed ? 1 : state == ControlState::Highlighted ? HOVER_STRENGTH : 0;
    light->Renderer().FadeTint(Engine::Color::White().WithAlpha(strength), instant ? 0 : FADE_SECONDS);

    // Written only when it changes, since an entrance may share the group.
    const bool disabled = state == ControlState::Disabled;
    // Must be compared before shown_ is overwritten below.
    if (disabled != (shown_ == ControlState::Disabled)) {
        if (group) group->SetAlpha(disabled ? DISABLED_ALPHA : 1);
        if (darkLabel) darkLabel->SetColor(disabled ? IVORY : INK);
    }
    shown_ = state;
}

}  // namespace Kit

/*
 * Turns pointer events into one visible state. The hooks only record flags and a finger count,
 * State derives the state from them, and Refresh calls ShowState when it differs from the one last
 * shown. Enabling and disabling show the state without a fade.
 */
#include "platform/engine/controls/control.h"

#include <algorithm>

#include "platform/engine/scene/node.h"

namespace Engine {

Color StateTints::For(ControlState state) const {
    switch (state) {
        case ControlState::Normal: return normal * multiplier;
        case ControlState::Highlighted: return highlighted * multiplier;
        case ControlState::Pressed: return pressed * multiplier;
        case ControlState::Selected: return selected * multiplier;
        case ControlState::Disabled: return disabled * multiplier;
    }
    return Color{0, 0, 0, 1} * multiplier;
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Refresh();
}

ControlState Control::State() const {
    // The order is the priority: a control that is pressed while hovered and selected counts as
    // Pressed.
    if (!interactable_) return ControlState::Disabled;
    if (fingersDown_ > 0) return ControlState::Pressed;
    if (hovered_) return ControlState::Highlighted;
    return selected_ ? ControlState::Selected : ControlState::Normal;
}

void Control::WhenPressed(const PointerEvent&) {
    ++fingersDown_;
    // A press on a control that is not interactable also takes its selection away.
    selected_ = interactable_;
    Refresh();
}

void Control::WhenReleased(const PointerEvent&) {
    // WhenDisabled zeroes the count, so a release can arrive for a press that is no longer
    // counted.
    fingersDown_ = std::max(0, fingersDown_ - 1);
    Refresh();
}

void Control::WhenPressedElsewhere() {
    selected_ = false;
    Refresh();
}

void Control::WhenEntered() {
    hovered_ = true;
    Refresh();
}

void Control::WhenLeft() {
    hovered_ = false;
    Refresh();
}

void Control::WhenCreated() {
    if (!targetGraphic) targetGraphic = GetNode().Get<Graphic>();
    if (targetGraphic) targetGraphic->SetBlocksInput(true);
}

void Control::WhenEnabled() {
    shown_ = State();
    ShowState(shown_, true);
}

void Control::WhenDisabled() {
    hovered_ = selected_ = false;
    fingersDown_ = 0;
    shown_ = State();
    ShowState(shown_, true);
}

void Control::ShowState(ControlState state, bool instant) {
    if (transition != Transition::Tint || !targetGraphic) return;

    // A press shows without delay, while the way back from it fades.
    const bool atOnce = instant || state == ControlState::Pressed;
    targetGraphic->Renderer().FadeTint(tints.For(state), atOnce ? 0 : tints.fadeSeconds);
}

void Control::Refresh() {
    // Changes made while inactive are not shown here; WhenEnabled catches up with them.
    if (!IsActiveAndEnabled() || State() == shown_) return;

    shown_ = State();
    ShowState(shown_, false);
}

}  // namespace Engine

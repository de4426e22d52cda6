#pragma once

#include "platform/engine/graphics/graphic.h"
#include "platform/engine/input/pointer_listeners.h"
#include "platform/engine/scene/component.h"

namespace Engine {

enum class ControlState { Normal, Highlighted, Pressed, Selected, Disabled };

/// The tint of a control's graphic in each state.
struct StateTints {
    Color normal{1, 1, 1, 1};
    Color highlighted{1, 1, 1, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color selected{1, 1, 1, 1};
    Color disabled{0.6f, 0.6f, 0.6f, 0.5f};
    float multiplier = 1;
    float fadeSeconds = 0.1f;

    /// With the multiplier applied.
    Color For(ControlState state) const;
};

/// Something that the player can press. It is hit through the input-blocking graphics at or below its node.
/// A subclass that overrides a hook calls the base's.
class Control : public Component, public PointerListener {
public:
    enum class Transition { None, Tint };

    // Set by the scene.
    Ref<Graphic> targetGraphic;  ///< Shows the state and is made to block input. By default the node's own graphic.
    Transition transition = Transition::Tint;
    StateTints tints;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Highlighted is under the mouse; Selected is the control that was pressed last.
    ControlState State() const;

    void WhenPressed(const PointerEvent& event) override;
    void WhenReleased(const PointerEvent& event) override;
    void WhenPressedElsewhere() override;
    void WhenEntered() override;
    void WhenLeft() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Runs at every change of state; this one tints the target graphic.
    virtual void ShowState(ControlState state, bool instant);

    bool AcceptsInput() const { return interactable_ && IsActiveAndEnabled(); }

private:
    void Refresh();

    bool interactable_ = true;
    bool hovered_ = false;
    bool selected_ = false;
    int fingersDown_ = 0;
    ControlState shown_ = ControlState::Normal;
};

}  // namespace Engine

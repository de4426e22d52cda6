#pragma once

#include <cstdint>

#include "toolkit/animation/number_roll.h"
#include "toolkit/components/managed_component.h"

namespace Ext::Quelt3D {
class ProgressTimer;
}

namespace Ext::Quelt3D::UI {

class NumberBox;

/// Rolls a number box to a target over a timer's progress. Its owner calls UpdateValue each frame while IsPlaying.
class NumberAnimationController : public ManagedUIComponent {
public:
    // Set by the scene.
    Engine::Ref<NumberBox> numb;
    Engine::Ref<ProgressTimer> timer;

    const Engine::Ref<NumberBox>& Number() const { return numb; }
    void SetNumber(Engine::Ref<NumberBox> box) { numb = box; }
    const Engine::Ref<ProgressTimer>& Timer() const { return timer; }
    void SetTimer(Engine::Ref<ProgressTimer> value) { timer = value; }

    /// The value shown. Setting it ends a roll.
    uint32_t Value() const;
    void SetValue(uint32_t value);
    /// SetValue that draws the box again even when it shows that value already.
    void ForceValue(uint32_t value);

    uint32_t Prev() const { return roll_.prev; }
    /// The target. Setting another starts a roll from the value shown.
    uint32_t Next() const { return roll_.next; }
    void SetNext(uint32_t next);

    bool IsPlaying() const { return Value() != roll_.next; }
    void UpdateValue();

private:
    NumberRoll roll_;
};

}  // namespace Ext::Quelt3D::UI

/*
 * Drives a number box from a timer. SetNext records the shown value and the target and starts the
 * timer; UpdateValue then writes the number in between, until progress 1 closes the roll.
 */
#include "toolkit/animation/number_animation_controller.h"

#include "toolkit/layout/number_box.h"
#include "toolkit/tasks/progress_timer.h"

namespace Ext::Quelt3D::UI {

uint32_t NumberAnimationController::Value() const {
    return numb->Value();
}

void NumberAnimationController::SetValue(uint32_t value) {
    roll_ = {value, value};
    numb->SetValue(value);
}

void NumberAnimationController::ForceValue(uint32_t value) {
    numb->ForceValue(value);
    roll_ = {value, value};
}

void NumberAnimationController::SetNext(uint32_t next) {
    // Repeating the current target leaves the timer running undisturbed.
    if (next == roll_.next) return;

    roll_ = {Value(), next};
    timer->Play();
}

void NumberAnimationController::UpdateValue() {
    const float progress = timer->Progress();
    if (progress == 1) {
        SetValue(roll_.next);
    } else {
        // Writes to the box directly, because this class's SetValue would overwrite the roll and
        // end it.
        numb->SetValue(roll_.At(progress));
    }
}

}  // namespace Ext::Quelt3D::UI

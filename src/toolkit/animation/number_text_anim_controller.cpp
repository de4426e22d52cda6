/*
 * Rolls a number and writes it as text. The number shown is kept in value_, so SetValue and
 * UpdateValue can skip the text when it would not change; Show updates both together.
 */
#include "toolkit/animation/number_text_anim_controller.h"

#include "foundation/text/grouped_numbers.h"
#include "platform/engine/text/text.h"
#include "toolkit/tasks/progress_timer.h"

namespace Ext::Quelt3D::UI {

void NumberTextAnimController::SetValue(uint32_t value) {
    // Comes before the early return, so setting the number already shown still ends a roll.
    roll_ = {value, value};
    if (!isFirst_ && value == value_) return;

    isFirst_ = false;
    Show(value);
}

void NumberTextAnimController::SetNext(uint32_t next) {
    if (next == roll_.next) return;

    roll_ = {value_, next};
    timer->Play();
}

void NumberTextAnimController::UpdateValue() {
    const float progress = timer->Progress();
    if (progress == 1) return SetValue(roll_.next);

    if (const uint32_t value = roll_.At(progress); value != value_) Show(value);
}

std::string NumberTextAnimController::ToStringValue(uint32_t value) {
    return useComma != 0 ? String::StringExtension::ToCommaSeparatedStringUI(value, useComma) : std::to_string(value);
}

// "1,234" gives 1234 and "12.5" gives 125, as separators, signs and points are skipped. Text
// without digits gives 0, and numbers beyond 32 bits wrap around.
uint32_t NumberTextAnimController::ParseUnsignedIntegerValue(std::string_view text) const {
    uint32_t number = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') number = number * 10 + static_cast<uint32_t>(c - '0');
    }
    return number;
}

void NumberTextAnimController::LateEachFrame() {
    if (autoUpdate && IsPlaying()) UpdateValue();
}

void NumberTextAnimController::Show(uint32_t value) {
    value_ = value;
    textNumb->SetText(ToStringValue(value));
}

}  // namespace Ext::Quelt3D::UI

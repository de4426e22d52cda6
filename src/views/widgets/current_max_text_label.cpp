/*
 * Writes the three texts of the row through one helper, which realigns it after each. Enabling the
 * component also requests a layout, which waits for the next late frame.
 */
#include "views/widgets/current_max_text_label.h"

#include <utility>

#include "views/base/elements.h"

namespace Program::View::Common {

std::string CurrentMaxTextLabel::Current() const {
    return Elements::TextOf(current);
}

void CurrentMaxTextLabel::SetCurrent(std::string_view value) {
    Write(current, value);
}

std::string CurrentMaxTextLabel::SlashOrNone() const {
    return Elements::TextOf(slashOrNone);
}

void CurrentMaxTextLabel::SetSlashOrNone(std::string_view value) {
    // The view may point into the member string, which outlives the call.
    Write(slashOrNone, value.empty() ? defaultSlash : value);
}

std::string CurrentMaxTextLabel::Max() const {
    return Elements::TextOf(max);
}

void CurrentMaxTextLabel::SetMax(std::string_view value) {
    Write(max, value);
}

// Leaves the separator as it is.
void CurrentMaxTextLabel::SetZero() {
    SetCurrent("0");
    SetMax("0");
}

void CurrentMaxTextLabel::UpdateAlignment() {
    // Fitters first, then the box that holds them.
    SetLayoutFitters();
    Realign(rectBox);
}

void CurrentMaxTextLabel::LateEachFrame() {
    // The flag is cleared as it is read, so each enabling costs one layout and not one per frame.
    if (std::exchange(doLateUpdate_, false)) UpdateAlignment();
}

void CurrentMaxTextLabel::Write(const Ref<Engine::Text>& label, std::string_view value) {
    Elements::SetText(label, value);
    UpdateAlignment();
}

}  // namespace Program::View::Common

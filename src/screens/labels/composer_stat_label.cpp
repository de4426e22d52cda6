/*
 * Writes a caption and a number to two text elements, and keeps the number itself so that it can
 * be read back without parsing.
 */
#include "screens/labels/composer_stat_label.h"

#include "views/base/elements.h"

namespace Program::View::Common {

std::string ComposerStatLabel::Text() const {
    return Elements::TextOf(text);
}

void ComposerStatLabel::SetText(std::string_view caption) {
    Elements::SetText(text, caption);
}

void ComposerStatLabel::SetPoint(uint32_t value) {
    pointValue_ = value;
    Elements::SetText(point, std::to_string(value));
}

}  // namespace Program::View::Common

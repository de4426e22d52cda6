/*
 * Writes a chart's title, description and score to the button's text elements, and reads the first
 * two back from there.
 */
#include "screens/collection/play_page/pattern_type_button.h"

#include "foundation/text/grouped_numbers.h"
#include "views/base/elements.h"

namespace Program::View::Content::CollectionPlay::PlayPageUnit {

std::string PatternTypeButton::Title() const {
    return Elements::TextOf(title);
}

void PatternTypeButton::SetTitle(std::string_view text) {
    Elements::SetText(title, text);
}

std::string PatternTypeButton::Description() const {
    return Elements::TextOf(description);
}

void PatternTypeButton::SetDescription(std::string_view text) {
    Elements::SetText(description, text);
}

void PatternTypeButton::SetScore(uint32_t value) {
    // The number is kept apart from its text, which is grouped with commas and hidden at 0, so
    // Score need not parse it.
    scoreValue_ = value;
    score->SetText(Ext::String::StringExtension::ToCommaSeparatedStringUI(value));
    score->SetTextVisible(value != 0);
}

}  // namespace Program::View::Content::CollectionPlay::PlayPageUnit

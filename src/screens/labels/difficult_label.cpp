/*
 * Turns a difficulty and a level into a coloured label. In DifficultLabel, SetLevel only stores
 * the level and SetType composes the text from it, so the level has to be set first; SetDifficult
 * keeps that order. DifficultLabelTypeB takes the three values in one call and writes the level
 * alone.
 */
#include "screens/labels/difficult_label.h"

#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "views/base/elements.h"
#include "views/base/view_string.h"
#include "views/popups/view_helper.h"

namespace Program::View::Common {

namespace {

std::string LevelText(uint32_t level, bool unknown) {
    return unknown ? "?" : std::to_string(level);
}

void ShowType(const Ref<IndexableComponent>& look, DifficultLabel::DiffType type) {
    if (look) look->SetIndex(static_cast<int>(type));
}

}  // namespace

std::string DifficultLabel::ToString(DiffType type) {
    using Texts = ViewString<int64_t>;

    // The pattern numbers don't follow the enum's order: Easy is 4, while Normal to Master are 1
    // to 3. The key therefore can't be computed from the enum's value.
    switch (type) {
        case DiffType::Easy: return Texts::GetString(ViewHelper::VStrPatternType4, "TYPE4_");
        case DiffType::Normal: return Texts::GetString(ViewHelper::VStrPatternType1, "TYPE1_");
        case DiffType::Technical: return Texts::GetString(ViewHelper::VStrPatternType2, "TYPE2_");
        case DiffType::Master: return Texts::GetString(ViewHelper::VStrPatternType3, "TYPE3_");
    }
    return {};
}

void DifficultLabel::SetDifficult(const std::optional<Data>& data) {
    const Data shown = data.value_or(Data());
    // Master hides its number even when it is known: Master with level 12 shows the name and "?".
    SetLevel(shown.level, shown.unknownLevel || shown.difficultType == DiffType::Master);
    SetType(shown.difficultType);
}

void DifficultLabel::SetType(DiffType type) {
    ShowType(color, type);
    ShowType(image, type);

    std::string words;
    if (showDifficultText) words += ToString(type);
    // The space stands only between two shown parts, so a lone name or level has no stray blank.
    if (showDifficultText && showLevel) words += ' ';
    if (showLevel) words += LevelText(level_, unknownLevel_);
    Elements::SetText(text, words);
}

void DifficultLabel::SetLevel(uint32_t level, bool unknownLevel) {
    level_ = level;
    unknownLevel_ = unknownLevel;
}

void DifficultLabelTypeB::SetDifficult(DifficultLabel::DiffType type, uint32_t level, bool unknownLevel) {
    ShowType(image, type);
    ShowType(color, type);
    ShowType(imageColor, type);

    type_ = type;
    level_ = level;
    unknownLevel_ = unknownLevel;
    Elements::SetText(text, LevelText(level, unknownLevel));
}

}  // namespace Program::View::Common

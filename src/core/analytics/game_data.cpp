/*
 * Turns the raw values of one play into the texts that Analyst's TextsOf collects for the
 * providers, and lists its fields for JSON.
 */
#include "core/analytics/analyst.h"
#include "foundation/system/ignore_errors.h"
#include "platform/runtime/format.h"

namespace Program::Model::Service::Implement {

std::string Analyst::GameData::ModeName() const {
    return GetGameModeString(mode);
}

std::string Analyst::GameData::Pattern() const {
    return GetPatternNameString(patternId);
}

std::string Analyst::GameData::Speed() const {
    return GetSpeedString(speedValue);
}

std::string Analyst::GameData::NoteVisible() const {
    return GetNoteVisibleString(noteVisibleType);
}

std::string Analyst::GameData::Piano() const {
    // The category's name comes first, so a pianoId of 7 ends the text in ".7".
    return BindContentIdString(GetItemCategoryString(ItemCategoryType::Piano), pianoId);
}

std::string Analyst::GameData::PianoLevel() const {
    return Engine::ToText(pianoLevelValue);
}

std::string Analyst::GameData::ComposerStat() const {
    return Engine::ToText(composerStatValue);
}

// Writes the raw values, not the reported texts: a speed of 4 stays 4 here, while Speed() says
// "Flash". The keys are separate strings, so renaming a member leaves them as they are.
void Analyst::GameData::JsonFields(Engine::JsonTable& table) {
    table("mode", mode)("patternId", patternId)("tag", tag);
    table("speedValue", speedValue)("noteVisibleType", noteVisibleType)("items", items);
    table("pianoId", pianoId)("pianoLevelValue", pianoLevelValue)("composerStatValue", composerStatValue);
}

std::string Analyst::GameData::ToString() const {
    return IgnoreErrors::ToString(*this);
}

}  // namespace Program::Model::Service::Implement

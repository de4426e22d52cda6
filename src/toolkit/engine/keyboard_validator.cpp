/*
 * Corrects an input field's text whenever it changes. Creation subscribes `Correct` to the field,
 * which passes the whole text through `Process` and writes it back only if it came out different.
 * The field must therefore be assigned before the component is created.
 */
#include "toolkit/engine/keyboard_validator.h"

#include "platform/runtime/utf8.h"

namespace Ext::Quelt3D::UI {

namespace Utf8 = Engine::Utf8;

KeyboardValidator::CharacterMap& KeyboardValidator::Replacer() {
    if (!replacerRaw_) replacerRaw_ = replacerBuilt.AsDictionary();
    return *replacerRaw_;
}

bool KeyboardValidator::IsValid(char32_t ch) const {
    if (verifyMode == VerifyMode::None) return true;

    // No character's UTF-8 form occurs inside another's, so a search of the encoded list finds
    // whole characters only.
    const bool listed = verifyCharacters.find(Utf8::Encode(ch)) != std::string::npos;
    return listed == (verifyMode == VerifyMode::ValidCharacters);
}

char32_t KeyboardValidator::Process(char32_t before) {
    const auto found = Replacer().find(before);
    return found == Replacer().end() ? before : found->second;
}

bool KeyboardValidator::TryProcess(char32_t before, char32_t& after) {
    after = Process(before);
    return Replacer().contains(before);
}

std::string KeyboardValidator::Process(std::string_view before) {
    std::string after;
    after.reserve(before.size());
    for (const char32_t ch : Utf8::Decode(before)) {
        // The test applies to the character as typed, so a replacement need not be allowed itself.
        if (IsValid(ch)) after += Utf8::Encode(Process(ch));
    }
    return after;
}

bool KeyboardValidator::TryProcess(std::string_view before, std::string& after) {
    // The comparison is finished before `after` is written, so `before` may be a view of that same
    // string.
    std::string processed = Process(before);
    const bool changed = processed != before;
    after = std::move(processed);
    return changed;
}

void KeyboardValidator::WhenCreated() {
    if (inputField) inputField->changed.Add({this, &KeyboardValidator::Correct});
}

void KeyboardValidator::Correct(const std::string& text) {
    // Text that needs no correction is not set again, so a change event raised by this call finds
    // an end.
    if (std::string corrected; TryProcess(text, corrected)) inputField->SetText(corrected);
}

}  // namespace Ext::Quelt3D::UI

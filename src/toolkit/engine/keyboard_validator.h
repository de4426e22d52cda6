#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/controls/input_field.h"
#include "toolkit/components/managed_component.h"
#include "toolkit/engine/serialized_dictionary.h"

namespace Ext::Quelt3D::UI {

/// Filters what is typed into an input field: it drops the characters that are not allowed and replaces others. A
/// character is a whole code point, so that none is ever split.
class KeyboardValidator : public ManagedUIComponent {
public:
    enum class VerifyMode {
        None,
        ValidCharacters,   ///< Only those of the list are allowed.
        IgnoreCharacters,  ///< All but those of the list are.
    };

    using KeyboardValidatorSerializedDictionary = SerializedDictionary<char32_t, char32_t>;
    using CharacterMap = KeyboardValidatorSerializedDictionary::Map;

    // Set by the scene.
    Engine::Ref<Engine::InputField> inputField;
    VerifyMode verifyMode = VerifyMode::None;
    std::string verifyCharacters;
    KeyboardValidatorSerializedDictionary replacerBuilt;  ///< Its replacements must not form a cycle.

    const Engine::Ref<Engine::InputField>& InputField() const { return inputField; }
    void SetInputField(const Engine::Ref<Engine::InputField>& value) { inputField = value; }
    VerifyMode Verify() const { return verifyMode; }
    void SetVerify(VerifyMode value) { verifyMode = value; }
    const std::string& VerifyCharacters() const { return verifyCharacters; }
    void SetVerifyCharacters(std::string value) { verifyCharacters = std::move(value); }

    /// Taken from `replacerBuilt` on first use, and kept.
    CharacterMap& Replacer();

    bool IsValid(char32_t ch) const;

    /// One character's replacement, whether it is allowed or not. TryProcess tells whether it has one.
    char32_t Process(char32_t before);
    bool TryProcess(char32_t before, char32_t& after);

    /// The allowed characters, replaced. TryProcess tells whether that changed the text.
    std::string Process(std::string_view before);
    bool TryProcess(std::string_view before, std::string& after);

protected:
    void WhenCreated() override;

private:
    void Correct(const std::string& text);

    std::optional<CharacterMap> replacerRaw_;
};

}  // namespace Ext::Quelt3D::UI

/*
 * Converts text between the program's strings and the NUL-closed bytes of native calls. Write and
 * Read both pass through Encode, so text that leaves and text that arrives follow the same ASCII
 * rule.
 */
#include "audio/native_text.h"

#include <cstring>

#include "platform/runtime/error.h"

namespace NativeText {

std::string Encode(std::string_view text, Encoding encoding) {
    if (encoding == Encoding::Utf8) return std::string(text);

    std::string ascii;
    for (const unsigned char byte : text) {
        // UTF-8 continuation bytes have the top bits 10. Skipping them gives one '?' per
        // character, so the two bytes C3 A9 become a single '?'.
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
    return ascii;
}

bool Write(void* buffer, int32_t bufferSize, std::string_view text, Encoding encoding) {
    const std::string bytes = Encode(text, encoding);
    if (!buffer || bytes.empty()) return false;
    // Equality throws too, as one byte must remain for the NUL: 7 bytes need a bufferSize of 8.
    if (std::ssize(bytes) >= bufferSize) throw Engine::RangeError("The text does not fit into its buffer.");

    std::memset(buffer, 0, bufferSize);
    bytes.copy(static_cast<char*>(buffer), bytes.size());
    return true;
}

int32_t Length(const void* text) {
    return text ? static_cast<int32_t>(std::strlen(static_cast<const char*>(text))) : 0;
}

std::optional<std::string> Read(const void* text, int32_t size, Encoding encoding) {
    if (!text) return std::nullopt;
    if (size < 0) throw Engine::RangeError("A text cannot have a negative size.");
    return Encode({static_cast<const char*>(text), static_cast<size_t>(size)}, encoding);
}

}  // namespace NativeText

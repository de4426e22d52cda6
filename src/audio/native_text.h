#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Texts on their way to and from the native libraries, which take bytes closed by a NUL.
namespace NativeText {

/// In ASCII, every other character becomes '?'.
enum class Encoding { Utf8, Ascii };

std::string Encode(std::string_view text, Encoding encoding);

/// Writes the text and puts a NUL in the buffer's last byte. False without a buffer or for an empty text; throws
/// when the text and its NUL do not fit.
bool Write(void* buffer, int32_t bufferSize, std::string_view text, Encoding encoding);

/// The bytes before the first NUL; 0 for null.
int32_t Length(const void* text);

/// Exactly `size` bytes as a text; none for null. Throws for a negative size.
std::optional<std::string> Read(const void* text, int32_t size, Encoding encoding);

}  // namespace NativeText

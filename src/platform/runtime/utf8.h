#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Malformed bytes read as U+FFFD; nothing here throws.
namespace Engine::Utf8 {

bool IsValid(std::string_view text);
std::string Repair(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(char32_t codePoint);
std::string Encode(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

/// The length in UTF-16 units, which is what the game's rules count.
int Length(std::string_view text);

/// The longest start of the text that has at most `length` UTF-16 units and splits no character.
std::string Truncate(std::string_view text, int length);

bool IsWhiteSpace(char32_t codePoint);
std::string_view Trim(std::string_view text);

/// Case is changed and ignored for ASCII letters only, as keys, tags and names need.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

}  // namespace Engine::Utf8

/*
 * Independent text helpers, mostly without shared state: fixed-width numbers, dotted dates,
 * address and length checks, escapes, paths and splitting. The date functions rely on each other,
 * as IsYYYY_MM_DD checks the shape before ExtractInt reads the fields. SplitAtAny supplies the
 * pieces that ToArray parses, and ToArrayFailedException reports the piece that failed.
 */
#include "foundation/text/string_extension.h"

#include <algorithm>
#include <filesystem>

#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

namespace Ext::String::StringExtension {
namespace {

using Engine::Format;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLowerOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z');
}

bool IsAtomCharacter(char c) {
    return IsLowerOrDigit(c) || std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

/// Whether the text opens with a label, a dot and the start of another label.
bool StartsWithDomain(std::string_view text) {
    size_t dot = 0;
    while (dot < text.size() && (IsLowerOrDigit(text[dot]) || text[dot] == '-')) ++dot;
    // Needs a non-empty label, a dot and at least one character behind it. The next line then
    // keeps hyphens away from the ends of the first label.
    if (dot == 0 || dot + 1 >= text.size() || text[dot] != '.') return false;
    return IsLowerOrDigit(text[0]) && IsLowerOrDigit(text[dot - 1]) && IsLowerOrDigit(text[dot + 1]);
}

// Cuts the sign from the text instead of negating the number, which would overflow for the
// smallest int64_t.
std::string DigitsOf(int64_t value) {
    return std::to_string(value).substr(value < 0 ? 1 : 0);
}

}  // namespace

std::string ToZeroFilledString(int64_t value, int digitCount, std::optional<int64_t> prefix, bool isStrict) {
    const std::string prefixText = prefix ? DigitsOf(*prefix) : "";
    const std::string valueText = DigitsOf(value);
    // For value 7, prefix 12 and a digit count of 5 this is 5 - 2 - 1 = 2, giving "12007". Signs
    // are not counted.
    const int64_t fill = digitCount - std::ssize(prefixText) - std::ssize(valueText);
    if (fill < 0 && isStrict) throw Engine::RangeError(Format("VALUE:{0}, DIGIT_COUNT:{1}", value, digitCount));

    const bool negative = value < 0 || prefix.value_or(0) < 0;
    return (negative ? "-" : "") + prefixText + std::string(std::max<int64_t>(fill, 0), '0') + valueText;
}

int64_t ToLong(std::string_view zeroFilledString, int trimCount) {
    // With a prefix to drop, the sign stands before it and must be remembered: "-12007" with a
    // `trimCount` of 2 loses three characters, "007" reads as 7, and the result is -7. Without
    // one, the sign is left to the number parser.
    const bool negative = trimCount > 0 && zeroFilledString.starts_with('-');
    const size_t trimmed = static_cast<size_t>(std::max(trimCount, 0)) + (negative ? 1 : 0);
    if (trimmed >= zeroFilledString.size()) return 0;

    const int64_t value = Engine::TryParseNumber<int64_t>(zeroFilledString.substr(trimmed)).value_or(0);
    return negative && value > 0 ? -value : value;
}

std::string YYYY_MM_DD::ToString() const {
    return Format("{0:D4}.{1:D2}.{2:D2}", year_, month_, day_);
}

bool IsYYYY_MM_DD(std::string_view value) {
    const auto fits = [](char c, char shape) { return shape == '.' ? c == '.' : IsDigit(c); };
    // Also compares the lengths, so the fixed positions read below lie inside the text and
    // ExtractInt cannot throw.
    if (!std::ranges::equal(value, YYYY_MM_DD::DefaultText, fits)) return false;

    const int month = ExtractInt(value, 5, 2), day = ExtractInt(value, 8, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

YYYY_MM_DD ToYYYY_MM_DD(std::string_view value) {
    if (!IsYYYY_MM_DD(value)) return YYYY_MM_DD::Empty;
    return {ExtractInt(value, 0, 4), ExtractInt(value, 5, 2), ExtractInt(value, 8, 2)};
}

int ExtractInt(std::string_view value, int start, int count) {
    if (count <= 0) return 0;
    // Subtracting `start` from the size avoids the overflow that `start + count` could have.
    if (start < 0 || count > std::ssize(value) - start) {
        throw Engine::RangeError(Format("EXTRACT_INT:START:{0}, COUNT:{1}", start, count));
    }

    // Unsigned, so a long run of digits wraps instead of overflowing a signed number. "1a3" gives
    // 103.
    uint32_t number = 0;
    for (char c : value.substr(start, count)) number = number * 10 + (IsDigit(c) ? c - '0' : 0);
    return static_cast<int>(number);
}

bool IsValidEmail(std::string_view value) {
    // An address may stand anywhere, so the least one around some '@' decides.
    for (size_t at = value.find('@', 1); at != value.npos; at = value.find('@', at + 1)) {
        if (IsAtomCharacter(value[at - 1]) && StartsWithDomain(value.substr(at + 1))) return true;
    }
    return false;
}

bool IsValidLength(std::optional<std::string_view> value, int min, int max) {
    if (!value) return false;

    const int length = Engine::Utf8::Length(*value);
    return min <= length && length <= max;
}

std::vector<uint8_t> Utf16ToUtf8(std::u16string_view utf16String) {
    const std::string text = Engine::Utf8::FromUtf16(utf16String);
    return {text.begin(), text.end()};
}

std::string GetUnicodeString(std::string_view s) {
    std::string escaped;
    // A character outside the basic plane takes two UTF-16 units and so yields two escapes.
    for (uint16_t unit : Engine::Utf8::ToUtf16(s)) escaped += Format("\\u{0:x4}", unit);
    return escaped;
}

std::string TrimChar(std::string_view str, char token) {
    // The size check keeps a text of a single `token` from counting as both ends of a pair.
    const bool enclosed = str.size() >= 2 && str.front() == token && str.back() == token;
    return std::string(enclosed ? str.substr(1, str.size() - 2) : str);
}

std::string NormalizePath(std::string_view path, bool isDir) {
    std::string normal(path);
    if (!path.starts_with('/')) {
        const std::filesystem::path folder = std::filesystem::current_path();
        // Appending an empty path would add a trailing slash, so the folder is taken alone. "."
        // and ".." parts are not resolved.
        normal = path.empty() ? folder : folder / path;
    }

    std::ranges::replace(normal, '\\', '/');
    if (isDir && !normal.ends_with('/')) normal += '/';
    return normal;
}

std::vector<std::string> SplitAtAny(std::string_view str, std::string_view separators) {
    // Starting with one piece and adding one per separator makes the empty text give one empty
    // piece, and "a,,b" split at "," give three.
    std::vector<std::string> pieces(1);
    for (char c : str) {
        if (separators.find(c) == separators.npos) {
            pieces.back() += c;
        } else {
            pieces.emplace_back();
        }
    }
    return pieces;
}

// The base class is built first, so the message uses `split` before it is moved into the member.
// The constructor must run inside the catch block, or there is no current exception to keep in
// `Except`.
ToArrayFailedException::ToArrayFailedException(int index, std::string split, std::string_view str,
                                               const std::exception& failure)
    : Error(Format("INDEX:{0}, SPLIT:{1}, STR:{2},\nEXCEPT:{3}", index, split, str, failure)),
      Index(index),
      Split(std::move(split)),
      Str(str),
      Except(std::current_exception()) {}

}  // namespace Ext::String::StringExtension

#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/grouped_numbers.h"
#include "foundation/text/json_indent.h"
#include "platform/runtime/error.h"

/// Text utilities for numbers, dates, checks, lists and paths.
namespace Ext::String::StringExtension {

/// The digits of `prefix`, zeros, then the digits of `value`: `digitCount` digits in all, after a '-' when either is
/// negative. More digits than that are kept, or throw with `isStrict`.
std::string ToZeroFilledString(int64_t value, int digitCount, std::optional<int64_t> prefix = {},
                               bool isStrict = false);
/// The reverse, dropping `trimCount` digits of prefix; 0 for a text that is no number.
int64_t ToLong(std::string_view zeroFilledString, int trimCount = 0);

class YYYY_MM_DD {
public:
    static constexpr std::string_view DefaultText = "0000.01.01";
    static const YYYY_MM_DD Empty;

    constexpr YYYY_MM_DD(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }

    std::string ToString() const;

private:
    int year_, month_, day_;
};

inline constexpr YYYY_MM_DD YYYY_MM_DD::Empty{0, 1, 1};

/// Whether the text is like "2024.03.15". Every month may have 31 days.
bool IsYYYY_MM_DD(std::string_view value);
/// `Empty` for any other text.
YYYY_MM_DD ToYYYY_MM_DD(std::string_view value);
/// The number in `count` characters from `start`; one that is no digit counts as 0. Throws outside the text.
int ExtractInt(std::string_view value, int start, int count);

/// Whether a lower-case address stands anywhere in the text.
bool IsValidEmail(std::string_view value);
/// Both limits are inclusive, in UTF-16 units.
bool IsValidLength(std::optional<std::string_view> value, int min, int max);

std::vector<uint8_t> Utf16ToUtf8(std::u16string_view utf16String);
/// Each UTF-16 unit as an escape with four hexadecimal digits.
std::string GetUnicodeString(std::string_view s);
/// Removes one pair of `token` from around the text.
std::string TrimChar(std::string_view str, char token);
/// An absolute path with forward slashes; with `isDir` it ends in one.
std::string NormalizePath(std::string_view path, bool isDir);

/// The pieces between any of the ASCII characters of `separators`, empty ones included.
std::vector<std::string> SplitAtAny(std::string_view str, std::string_view separators);

class ToArrayFailedException : public Engine::Error {
public:
    /// Made while the parser's `failure` is being handled.
    ToArrayFailedException(int index, std::string split, std::string_view str, const std::exception& failure);

    std::string ToString() const { return what(); }

    int Index;
    std::string Split;  ///< The piece that failed.
    std::string Str;
    std::exception_ptr Except;
};

template <class T>
using ToValue = std::function<T(const std::string&)>;

/// Parses each piece of SplitAtAny. An absent text has no piece; an empty one has one.
template <class T>
std::vector<T> ToArray(std::optional<std::string_view> str, const ToValue<T>& parser, std::string_view separator) {
    std::vector<T> values;
    if (!str) return values;

    for (const std::string& piece : SplitAtAny(*str, separator)) {
        try {
            values.push_back(parser(piece));
        } catch (const std::exception& failure) {
            throw ToArrayFailedException(static_cast<int>(values.size()), piece, *str, failure);
        }
    }
    return values;
}

}  // namespace Ext::String::StringExtension

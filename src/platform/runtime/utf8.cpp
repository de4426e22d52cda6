/*
 * Checks, repairs, converts and cuts UTF-8 text. Decoding, counting, truncating and trimming take
 * characters off the front with TakeCodePoint, which consumes at least one byte each time, so
 * their loops end. Encode is the way back and replaces what UTF-8 cannot hold. Case changes,
 * splitting and replacing work on bytes instead.
 */
#include "platform/runtime/utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace Engine::Utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte sets the expected length, so 0xE2 asks for three bytes. Near the end substr
    // may give fewer, and IsValid then rejects them.
    const std::string_view sequence = text.substr(0, lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
    const bool valid = IsValid(sequence);
    // A bad sequence costs one byte, so what follows is still read: 0xE2 and then "A" give U+FFFD
    // and "A".
    text.remove_prefix(valid ? sequence.size() : 1);
    return valid ? utf8::unchecked::peek_next(sequence.begin()) : REPLACEMENT;
}

int UnitsOf(char32_t codePoint) {
    // Characters above U+FFFF take a surrogate pair in UTF-16.
    return codePoint > 0xFFFF ? 2 : 1;
}

char LowerAscii(char c) {
    // Bytes of multi-byte characters lie outside A to Z and pass unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

bool IsValid(std::string_view text) {
    return utf8::is_valid(text.begin(), text.end());
}

std::string Repair(std::string_view text) {
    return IsValid(text) ? std::string(text) : Encode(Decode(text));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string Encode(char32_t codePoint) {
    // Surrogates and values past U+10FFFF have no valid UTF-8 form, and the unchecked append does
    // not test for them.
    const bool valid = codePoint < 0xD800 || (codePoint > 0xDFFF && codePoint <= 0x10FFFF);
    std::string text;
    utf8::unchecked::append(valid ? codePoint : REPLACEMENT, std::back_inserter(text));
    return text;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) text += Encode(codePoint);
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    // The conversion throws on malformed text, hence the repair first.
    return utf8::utf8to16(Repair(text));
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        // A surrogate without its partner is no pair and goes to Encode as it is, which writes
        // U+FFFD.
        const bool isPair = (codePoint & 0xFC00) == 0xD800 && i + 1 < units.size() && (units[i + 1] & 0xFC00) == 0xDC00;
        // 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600; the increment skips the
        // second unit.
        if (isPair) codePoint = 0x10000 + ((codePoint & 0x3FF) << 10) + (units[++i] & 0x3FF);
        text += Encode(codePoint);
    }
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += UnitsOf(TakeCodePoint(text));
    return length;
}

std::string Truncate(std::string_view text, int length) {
    size_t kept = 0;
    // The break skips the update of `kept`, so a character that does not fit is left out whole.
    // With length 2, "a" leaves 1, and a following two-unit character gives -1, so "a" alone is
    // kept.
    for (std::string_view rest = text; !rest.empty(); kept = text.size() - rest.size()) {
        length -= UnitsOf(TakeCodePoint(rest));
        if (length < 0) break;
    }
    return std::string(text.substr(0, kept));
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr std::u32string_view SINGLES = U" \t\n\v\f\r\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return SINGLES.find(codePoint) != SINGLES.npos || (codePoint >= 0x2000 && codePoint <= 0x200A);
}

std::string_view Trim(std::string_view text) {
    // Both start at the end, so text of white space alone gives an empty view.
    size_t first = text.size(), last = text.size();
    for (std::string_view rest = text; !rest.empty();) {
        const size_t start = text.size() - rest.size();
        if (IsWhiteSpace(TakeCodePoint(rest))) continue;
        first = std::min(first, start);
        last = text.size() - rest.size();
    }
    return text.substr(first, last - first);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerAscii);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 forever, so it skips the loop and the text stays one
    // piece. "a,,b" split at "," gives "a", "" and "b".
    for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match and never looks at inserted text: "a" replaced by "aa"
    // turns "aba" into "aabaa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace Engine::Utf8

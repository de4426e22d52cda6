/*
 * Reads an address in two steps: the head and query are cut apart, then the query is split at '&'
 * into pairs. The two ParseQueryText overloads differ in how they treat a second '=' and percent
 * escapes. Both write into the caller's map, keeping its other entries.
 */
#include "foundation/text/uri_query.h"

#include "foundation/text/string_extension.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utf8.h"

namespace Ext::String::UriQuery {
namespace {

std::string Unquoted(std::string_view text) {
    return StringExtension::TrimChar(text, '"');
}

/// A percent sign without two hexadecimal digits stays as it is.
std::string Unescaped(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Near the end of the text this holds fewer than two characters, which the size check
        // below rejects.
        const std::string_view digits = text.substr(i + 1, 2);
        if (text[i] == '%' && digits.size() == 2 && digits.find_first_not_of("0123456789abcdefABCDEF") == digits.npos) {
            plain += static_cast<char>(*Engine::TryParseHex(digits));
            // Skips the digits just used, so decoding happens once: "%2541" becomes "%41".
            i += 2;
        } else {
            plain += text[i];
        }
    }
    // Runs on the finished text because the bytes of one character may come from several escapes.
    return Engine::Utf8::Repair(plain);
}

// A missing query and an empty one both end up as an empty `queryText`.
ParseInfo SplitAddress(std::string_view uri) {
    return {.headText = ExtractHeadText(uri), .queryText = ExtractQueryText(uri).value_or("")};
}

}  // namespace

std::string ExtractHeadText(std::string_view uri) {
    return std::string(uri.substr(0, uri.find('?')));
}

std::optional<std::string> ExtractQueryText(std::string_view uri) {
    const size_t mark = uri.find('?');
    if (mark == uri.npos) return std::nullopt;
    return std::string(uri.substr(mark + 1));
}

KeyValues ExtractKeyValues(std::string_view uri) {
    return Parse(uri).keyValues;
}

ParseInfo Parse(std::string_view uri) {
    ParseInfo info = SplitAddress(uri);
    ParseQueryText(info.queryText, info.keyValues);
    return info;
}

void ParseQueryText(std::string_view queryText, KeyValues& getKeyValues) {
    for (const std::string& piece : Engine::Utf8::Split(queryText, "&")) {
        const std::vector<std::string> sides = Engine::Utf8::Split(piece, "=");
        // "a=b=c" has three sides and is dropped here, whereas the overload with the flag reads it
        // as "a" and "b=c".
        if (sides.size() == 2) getKeyValues[Unquoted(sides[0])] = Unquoted(sides[1]);
    }
}

ParseInfo Parse(std::string_view uri, bool isEncoded) {
    ParseInfo info = SplitAddress(uri);
    ParseQueryText(info.queryText, info.keyValues, isEncoded);
    return info;
}

// Splitting and unquoting come before decoding, so an escaped '&' or quote stays part of the
// value. Keys are not decoded.
void ParseQueryText(std::string_view queryText, KeyValues& getKeyValues, bool) {
    for (const std::string& piece : Engine::Utf8::Split(queryText, "&")) {
        const size_t sign = piece.find('=');
        if (sign != piece.npos)
            getKeyValues[Unquoted(piece.substr(0, sign))] = Unescaped(Unquoted(piece.substr(sign + 1)));
    }
}

}  // namespace Ext::String::UriQuery

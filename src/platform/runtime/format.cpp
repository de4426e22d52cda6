#include "platform/runtime/format.h"

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/error.h"
#include "platform/runtime/utf8.h"

namespace Engine {
namespace {

[[noreturn]] void ThrowBadFormat(std::string_view text) {
    throw ArgumentError("FORMAT:BAD_TEXT:" + std::string(text));
}

/// The text for the inside of one pair of braces, or nothing when that is malformed or names no argument.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const size_t colon = place.find(':');
    const std::string_view style = colon == place.npos ? std::string_view() : place.substr(colon + 1);
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');

    const auto index = TryParseNumber<size_t>(head.substr(0, comma));
    const auto width = TryParseNumber<int16_t>(comma == head.npos ? "0" : head.substr(comma + 1));
    if (!index || !width || *index >= arguments.size()) return std::nullopt;

    const std::string text = arguments[*index].Text(style);
    const std::string padding(std::max(0, std::abs(*width) - Utf8::Length(text)), ' ');
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < text.size() && text[i + 1] == c) {
            result += text[i++];
        } else {
            const size_t close = text.find('}', i);
            if (c == '}' || close == text.npos) ThrowBadFormat(text);

            const std::optional<std::string> filled = FillPlace(text.substr(i + 1, close - i - 1), arguments);
            if (!filled) ThrowBadFormat(text);
            result += *filled;
            i = close;
        }
    }
    return result;
}

}  // namespace Engine

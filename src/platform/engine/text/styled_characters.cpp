/*
 * Turns UTF-8 text into the characters to show, each with its starting byte and colour. Read goes
 * through the text once: at a '<' ApplyTag may open or close a colour and give the length to skip,
 * and whatever it refuses is decoded by NextCharacter as ordinary text. The stack of open colours
 * gives each character its colour.
 */
#include "platform/engine/text/styled_characters.h"

#include <charconv>
#include <clocale>
#include <cwctype>

#include <utf8cpp/utf8.h>

namespace Engine {
namespace {

constexpr std::string_view OPEN_COLOR = "<color=#", CLOSE_COLOR = "</color>";
constexpr char32_t REPLACEMENT = U'\uFFFD';

/// "rrggbb" or "rrggbbaa".
std::optional<Color32> ParseColor(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    // Parsing must reach the end: "12g456" stops at the g and is refused.
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    // "ff000080" gives ff0000 with an alpha of 128 / 255, about 0.5.
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255);
}

/// Reads one character and moves `at` past it.
char32_t NextCharacter(std::string_view text, size_t& at) {
    // Four bytes hold the longest UTF-8 sequence. A later character cut by the window does no
    // harm, as only an error at the very start counts.
    const std::string_view window = text.substr(at, 4);
    auto next = window.begin();
    const bool valid = utf8::find_invalid(window.begin(), window.end()) != window.begin();
    const char32_t character = valid ? utf8::unchecked::next(next) : REPLACEMENT;
    // A bad byte is skipped alone, so decoding picks up again at the next one.
    at += valid ? next - window.begin() : 1;
    return character;
}

char32_t UpperCase(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towupper_l(character, unicode) : std::towupper(character);
}

}  // namespace

StyledCharacters::StyledCharacters() {
    constexpr size_t LONG_TEXT = 256, DEEP_NESTING = 8;
    characters.reserve(LONG_TEXT);
    sources.reserve(LONG_TEXT);
    colors_.reserve(DEEP_NESTING);
}

void StyledCharacters::Read(std::string_view text, const TextStyle& style) {
    characters.clear();
    sources.clear();
    colors_.clear();

    for (size_t at = 0; at < text.size();) {
        if (const size_t length = style.markup && text[at] == '<' ? ApplyTag(text.substr(at)) : 0) {
            at += length;
            continue;
        }

        // Taken before NextCharacter moves `at`.
        const auto byte = static_cast<std::uint32_t>(at);
        char32_t character = NextCharacter(text, at);
        if (character == '\t') character = ' ';
        // Other control characters vanish, so "\r\n" leaves a single line break.
        if (character < ' ' && character != '\n') continue;

        characters.push_back(style.upperCase ? UpperCase(character) : character);
        sources.push_back({byte, colors_.empty() ? std::nullopt : std::optional(colors_.back())});
    }
}

size_t StyledCharacters::ApplyTag(std::string_view rest) {
    // A closing tag with no open colour falls through to the 0 below and is shown as text.
    if (rest.starts_with(CLOSE_COLOR) && !colors_.empty()) {
        colors_.pop_back();
        return CLOSE_COLOR.size();
    }

    const size_t end = rest.starts_with(OPEN_COLOR) ? rest.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return 0;

    const auto color = ParseColor(rest.substr(OPEN_COLOR.size(), end - OPEN_COLOR.size()));
    if (!color) return 0;

    colors_.push_back(*color);
    return end + 1;
}

}  // namespace Engine

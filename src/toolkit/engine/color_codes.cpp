/*
 * Turns packed numbers and hexadecimal texts into colours. Every path ends in the numeric
 * ToColor32: the 24-bit forms first move their code up one byte and add full alpha, and the Safe
 * forms strip one '#' before parsing.
 */
#include "toolkit/engine/color_codes.h"

#include <utility>

#include "platform/runtime/error.h"
#include "platform/runtime/number_text.h"

namespace Ext::Quelt3D::QueltExtension {

using Engine::Color32;

namespace {

uint32_t ParseCode(std::string_view text) {
    const auto code = Engine::TryParseHex(text);
    // Refuses a number that does not fit 32 bits, which the cast below would silently cut short.
    if (!code || !std::in_range<uint32_t>(*code)) {
        throw Engine::ArgumentError("Not a colour code: \"" + std::string(text) + '"');
    }
    return static_cast<uint32_t>(*code);
}

std::string_view WithoutHash(std::string_view text) {
    if (text.empty()) throw Engine::RangeError("The colour code is empty");
    return text.substr(text.starts_with('#') ? 1 : 0);
}

}  // namespace

Color32 ToColor32(uint32_t colorCode) {
    const auto byte = [&](int shift) { return static_cast<uint8_t>(colorCode >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

Color32 ToColor32(std::string_view hexString) {
    return ToColor32(ParseCode(hexString));
}

Color32 ToColor24(uint32_t colorCode) {
    // 0x336699 becomes 0x336699ff. The mask drops the top byte, so 0x12336699 gives the same
    // colour.
    return ToColor32((colorCode & 0xffffff) << 8 | 0xff);
}

Color32 ToColor24(std::string_view hexString) {
    return ToColor24(ParseCode(hexString));
}

Color32 ToColor32Safe(std::string_view hexColorCode) {
    return ToColor32(WithoutHash(hexColorCode));
}

Color32 ToColor24Safe(std::string_view hexColorCode) {
    return ToColor24(WithoutHash(hexColorCode));
}

}  // namespace Ext::Quelt3D::QueltExtension

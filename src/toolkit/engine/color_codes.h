#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/math.h"

// Colours from the codes of content records. A text that is no hexadecimal number of at most 32 bits throws.
namespace Ext::Quelt3D::QueltExtension {

/// RRGGBBAA.
Engine::Color32 ToColor32(uint32_t colorCode);
Engine::Color32 ToColor32(std::string_view hexString);

/// RRGGBB, opaque; higher digits are ignored.
Engine::Color32 ToColor24(uint32_t colorCode);
Engine::Color32 ToColor24(std::string_view hexString);

/// These allow a leading '#'.
Engine::Color32 ToColor32Safe(std::string_view hexColorCode);
Engine::Color32 ToColor24Safe(std::string_view hexColorCode);

}  // namespace Ext::Quelt3D::QueltExtension

#pragma once

#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

namespace Ext::SystemExtension {

/// A stream over a copy of the text, at its start.
inline std::stringstream ToStream(std::string_view str) {
    return std::stringstream(std::string(str));
}

inline std::stringstream ToStream(std::span<const uint8_t> bytes) {
    return std::stringstream(std::string(bytes.begin(), bytes.end()));
}

}  // namespace Ext::SystemExtension

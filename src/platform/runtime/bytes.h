#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

/// The same memory, not a copy.
inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The same memory, not a copy; nothing checks that it is UTF-8.
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace Engine

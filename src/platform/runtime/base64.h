#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/bytes.h"

/// The standard alphabet, with padding and without line breaks.
namespace Engine::Base64 {

std::string Encode(ByteSpan bytes);

/// White space is skipped. Throws on any other text that Encode could not have given.
Bytes Decode(std::string_view text);

}  // namespace Engine::Base64

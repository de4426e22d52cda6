#pragma once

#include <optional>

#include "platform/runtime/bytes.h"
#include "platform/runtime/math.h"

namespace Engine {

/// The size of a PNG that is complete and whose checksums all hold, found without decoding it. None for anything else.
std::optional<glm::uvec2> SizeOfIntactPng(ByteSpan bytes);

}  // namespace Engine

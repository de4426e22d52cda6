#pragma once

#include <cstdint>

/// The fewest bytes that each kind of record can take, against which the counts in a file are checked.
namespace SpriteAtlas {

inline constexpr int64_t LEAST_IMAGE_PACK_SIZE = 13;  ///< Name, picture size, option, index count.
inline constexpr int64_t LEAST_SPRITE_SIZE = 50;      ///< Two names, three rectangles.

}  // namespace SpriteAtlas

#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "atlas/binary_reader.h"
#include "atlas/geometry.h"

/// Takes single pictures out of an atlas by seeking, without reading the rest.
namespace SpriteAtlas::ExtractImgPacks {

struct Option {
    std::string PackName;
    bool ReadSprites = false;
};

/// Empty when no pack has the name.
struct Result {
    std::optional<std::vector<uint8_t>> Image;
    uint32_t Option = 0;
    std::optional<std::vector<Rect>> Sprites;  ///< The pixel rectangles, when they were asked for.
};

/// One result for each option; no record is parsed twice. `reader` stands at the start of the atlas. A bad version or
/// header throws ReadFailedException, and anything later ReadError.
std::vector<Result> Extract(BinaryReader& reader, std::span<const Option> options);

}  // namespace SpriteAtlas::ExtractImgPacks

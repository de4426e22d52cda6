#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/runtime/math.h"

namespace Engine {

/// Pixels with straight alpha, rows from the bottom.
struct Picture {
    int width = 0, height = 0;
    std::vector<Color32> pixels;
};

/// None unless the bytes are a PNG or JPEG that a texture can hold.
std::optional<Picture> DecodePicture(std::span<const std::uint8_t> bytes);

/// Throws when the file cannot be written.
void WritePngFile(const std::filesystem::path& file, int width, int height, std::span<const Color32> pixels);

}  // namespace Engine

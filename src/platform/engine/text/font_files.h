#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A face that the game draws with, named as the desktop names it.
struct FontRequest {
    const char* family;
    int weight = 400;  ///< On the OpenType scale: 300 light, 400 regular, 700 bold.
    bool italic = false;
};

/// Where an installed face lies.
struct FontFile {
    std::filesystem::path path;
    int index = 0;  ///< Of the face in the file; its upper 16 bits, when set, name an instance of a variable font.
};

/// Finds each face as the desktop's font configuration does (FONTCONFIG_FILE included, read afresh on each call): the
/// installed face of that family nearest to the style. A family that is not installed gives none, never a stand-in
/// from another family.
std::vector<std::optional<FontFile>> FindFontFiles(std::span<const FontRequest> requests);

}  // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// Where ReplaceWholeFile stages a file: its name and this.
inline constexpr std::string_view STAGED_SUFFIX = ".new";
/// Where a download stages a file: its name, this and six letters or digits of its own.
inline constexpr std::string_view DOWNLOAD_STAGE_INFIX = ".part-";

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces a file by write, sync and rename, so that an interruption leaves the old one whole. Only its owner can
/// read the new file. Throws on failure.
void ReplaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace Engine

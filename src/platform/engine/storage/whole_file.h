#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Replaces a file by write, sync and rename, so that an interruption leaves the old one whole. Only its owner can
/// read the new file. Throws on failure.
void ReplaceWholeFile(const std::string& path, std::string_view bytes);

}  // namespace Engine

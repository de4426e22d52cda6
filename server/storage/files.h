#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Server {

/// The bytes of the file at `relative` below `root`. Nothing when there is none, or when the path leaves the tree.
std::optional<std::string> ReadFileBelow(const std::filesystem::path& root, std::string_view relative);

}  // namespace Server

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Native {

/// The application package as the native libraries see it: on the desktop, a folder of built-in files.
class Package {
public:
    void Open(std::filesystem::path folder) { folder_ = std::move(folder); }
    void Close() { folder_.reset(); }

    /// The file of an asset; none while the package is closed, or for a name that leads out of it.
    std::optional<std::filesystem::path> Locate(std::string_view asset) const;

private:
    std::optional<std::filesystem::path> folder_;
};

/// The path in a "file://" URI. The scheme matches in any letter case.
std::optional<std::string_view> FilePathOf(std::string_view uri);

/// The asset name in a "jar:...!/assets/" URI. The scheme matches in any letter case.
std::optional<std::string_view> AssetNameOf(std::string_view uri);

/// The text in a block of `size` bytes, up to its first NUL if it has one.
std::string_view TextIn(const void* block, size_t size);

}  // namespace Native

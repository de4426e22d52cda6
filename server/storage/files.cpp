/*
 * Reads a whole file named by a relative path, and returns nothing when the path resolves outside
 * the root or a step fails.
 */
#include "server/storage/files.h"

#include <algorithm>
#include <fstream>

namespace Server {

std::optional<std::string> ReadFileBelow(const std::filesystem::path& root, std::string_view relative) {
    namespace fs = std::filesystem;
    if (relative.find("..") != relative.npos || relative.find('\0') != relative.npos) return std::nullopt;

    // Links are resolved before the comparison, so that none can lead outside.
    std::error_code error;
    const fs::path tree = fs::canonical(root, error);
    if (error) return std::nullopt;
    const fs::path path = fs::canonical(tree / relative, error);
    // Compares whole components: below /srv/web, /srv/web/a passes but /srv/webs/a does not. An
    // absolute `relative` replaces the tree in the join above, so it has to pass here too.
    if (error || std::mismatch(tree.begin(), tree.end(), path.begin(), path.end()).first != tree.end())
        return std::nullopt;

    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

}  // namespace Server

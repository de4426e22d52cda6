/*
 * Reads files whole and replaces them through a staged sibling. ReplaceWholeFile fills the staged
 * file, syncs it, renames it over the target and then syncs the folder; when a step up to the
 * rename fails, it removes the staged file and throws.
 */
#include "platform/engine/storage/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// A rename lasts through a power cut only once its folder is synced.
void SyncFolderOf(const std::string& path) {
    const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is already done by now, so a folder that cannot be opened does not count as a
    // failed write.
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return std::nullopt;

    std::string bytes;
    char block[16384];
    while (const size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    // fread gives 0 at the end and on an error alike; without this check a partly read file would
    // pass as whole.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void ReplaceWholeFile(const std::string& path, std::string_view bytes) {
    const std::string staged = path + std::string(STAGED_SUFFIX);
    const int descriptor = open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const File file(descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);

    // The order matters: the bytes must be on the disk before the rename gives them the target's
    // name.
    const bool replaced = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                          std::fflush(file.get()) == 0 && fsync(descriptor) == 0 &&
                          std::rename(staged.c_str(), path.c_str()) == 0;
    if (!replaced) {
        // Copied first, since unlink may overwrite errno.
        const int error = errno;
        unlink(staged.c_str());
        throw std::system_error(error, std::generic_category(), "cannot write " + path);
    }
    SyncFolderOf(path);
}

}  // namespace Engine

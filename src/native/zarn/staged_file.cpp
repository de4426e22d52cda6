/*
 * Writes a file under a temporary name beside its destination and renames it into place at the
 * end. The calls go Open, any number of Write, then Commit; an object destroyed without a
 * successful Commit deletes the temporary file.
 */
#include "native/zarn/staged_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "native/zarn/constants.h"
#include "platform/engine/storage/whole_file.h"

namespace zarn {
namespace {

/// `otherwise`, unless the last call failed for want of room.
int FileError(int otherwise) {
    // Reads errno, so nothing may come between the failed call and this.
    return errno == ENOSPC || errno == EDQUOT ? +ERROR_FILE_NO_SPACE : otherwise;
}

}  // namespace

StagedFile::~StagedFile() {
    if (IsOpen()) close(descriptor_);
    if (!temporaryPath_.empty()) unlink(temporaryPath_.c_str());
}

int StagedFile::Open(const std::string& path, const Options& options) {
    std::error_code error;
    if (!options[OPTI_FILE_OVERWRITE] && std::filesystem::exists(path, error)) return ERROR_FILE_ALREADY_EXISTS;

    const auto folder = std::filesystem::path(path).parent_path();
    if (options[OPTI_FILE_MKDIR] && !folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) return ERROR_FILE_CANNOT_CREATE_DIR;
    }

    // A name of its own: two addresses may be on their way to one file.
    std::string temporaryPath = path + std::string(Engine::DOWNLOAD_STAGE_INFIX) + "XXXXXX";
    // Fills in the six X within the string, which is therefore stored only afterwards. The folder
    // is the destination's own, so the later rename stays on one file system.
    descriptor_ = mkostemp(temporaryPath.data(), O_CLOEXEC);
    if (!IsOpen()) return FileError(ERROR_FILE_CANNOT_OPEN);

    path_ = path;
    temporaryPath_ = temporaryPath;
    backupExtension_ = options.texts.at(OPTS_BACKUP_EXT);
    return OK;
}

int StagedFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return FileError(ERROR_FILE_WRITING_FAILED);
        // A write may take only a part: 4 of 10 bytes leave 6 for the next round.
        if (written > 0) bytes.remove_prefix(written);
    }
    return OK;
}

int StagedFile::Commit() {
    // Flushed before the rename, so that the final name does not stand for data still on its way
    // to the disk.
    if (fsync(descriptor_) != 0) return FileError(ERROR_FILE_IO_FLUSH);
    // ENOENT only means that there was no earlier file to keep.
    if (!backupExtension_.empty() && std::rename(path_.c_str(), (path_ + backupExtension_).c_str()) != 0 &&
        errno != ENOENT)
        return ERROR_FILE_CANNOT_MOVE;
    if (std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) return ERROR_FILE_CANNOT_MOVE;

    // Tells the destructor that nothing is left to delete.
    temporaryPath_.clear();
    return OK;
}

}  // namespace zarn

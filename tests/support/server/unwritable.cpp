/*
 * Blocks writes to a path on construction and gives them back on destruction, by the immutable
 * flag for root and by the permission bits for others. Both ends ask for the effective user anew,
 * so it must not change in between.
 */
#include "support/server/unwritable.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

bool IsRoot() {
    return geteuid() == 0;
}

// Reads the flags before it writes them, so that the file's other flags survive. Opening for
// reading suffices for the request and also works on a folder.
bool SetImmutable(const fs::path& path, bool immutable) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return done;
}

}  // namespace

Unwritable::Unwritable(fs::path path) : path_(std::move(path)), modes_(fs::status(path_).permissions()) {
    if (IsRoot())
        SetImmutable(path_, true);
    else
        fs::permissions(path_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    // Tests the outcome itself, since SetImmutable's result is dropped. AT_EACCESS judges by the
    // effective user, as IsRoot does.
    if (faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) == 0) ADD_FAILURE() << "cannot stop writes to " << path_;
}

Unwritable::~Unwritable() {
    if (IsRoot())
        SetImmutable(path_, false);
    else
        fs::permissions(path_, modes_);
}

}  // namespace Testing

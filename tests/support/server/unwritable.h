#pragma once

#include <filesystem>

namespace Testing {

/// Leaves a file or a folder readable but not writable for this process, until its end. The modes stop an ordinary
/// user; root, whom they do not stop, is stopped by the immutable flag, as on a read-only disk. Fails the test when
/// neither holds here.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

private:
    std::filesystem::path path_;
    std::filesystem::perms modes_;
};

}  // namespace Testing

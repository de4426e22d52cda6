#pragma once

#include <string>
#include <string_view>

#include "native/zarn/options.h"

namespace zarn {

/// A file that is written under a temporary name and takes its own only when it is whole. Results are error codes.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    int Open(const std::string& path, const Options& options);
    int Write(std::string_view bytes);
    int Commit();
    bool IsOpen() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
    std::string path_, temporaryPath_, backupExtension_;
};

}  // namespace zarn

#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace Native {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The file to which a native library appends its log lines, once one has been named.
class LogFile {
public:
    /// Null closes the file. False when the file cannot be opened, which also leaves none.
    bool Set(const char* name);
    /// Null while there is no file.
    const char* Name() const { return file_ ? name_.c_str() : nullptr; }
    void Append(const char* line);

private:
    std::string name_;
    File file_;
};

}  // namespace Native

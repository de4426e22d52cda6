#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/cdn/www_file.h"
#include "platform/runtime/error.h"

namespace Ext::Quelt3D::Cdn {

/// One failure of a load. Most are recorded on the load's entry and never thrown.
class WWWFile::WWWException : public Engine::Error {
public:
    explicit WWWException(std::string_view message);

    /// "WWWF:" and the message.
    std::string Summary() const { return what(); }
    /// The summary, and where it happened.
    std::string Message() const;
    std::string GetString(bool detail) const { return detail ? Message() : Summary(); }

    const std::vector<std::string>& Uris() const { return uris_; }
    /// Appends.
    void SetUris(const std::vector<std::string>& uris) { uris_.insert(uris_.end(), uris.begin(), uris.end()); }
    const std::string& At() const { return at_; }
    void SetAt(std::string at) { at_ = std::move(at); }
    const std::string& Filename() const { return filename_; }
    void SetFilename(std::string filename) { filename_ = std::move(filename); }

private:
    std::vector<std::string> uris_;
    std::string at_;
    std::string filename_;
};

/// The ValidChecker refused the response.
class WWWFile::InvalidException : public WWWException {
public:
    InvalidException();
};

class WWWFile::StorageException : public WWWException {
public:
    explicit StorageException(std::string_view message);
};

/// The file could not be stored for want of room on the disk.
class WWWFile::DiskFullException : public StorageException {
public:
    DiskFullException() : StorageException("NO_SPACE") {}
};

class WWWFile::BadLogicException : public WWWException {
public:
    explicit BadLogicException(std::string_view message);
};

/// Something was thrown in the step that `tag` names.
class WWWFile::UnhandledException : public WWWException {
public:
    UnhandledException(const std::exception& caught, std::string_view tag);
};

}  // namespace Ext::Quelt3D::Cdn

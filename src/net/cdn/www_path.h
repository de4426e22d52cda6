#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "net/cdn/www_file.h"

namespace Program::Core {
struct CdnFile;
}

namespace Ext::Quelt3D::Cdn {

/// Where a file comes from, and where and under which version it is cached. What a path lacks reads as empty.
class WWWFile::Path {
public:
    enum class UriType { Network, BuiltIn };
    enum class Status { NotInstalled, Linked, Duplicated, AlreadyExists };

    /// With `shareFile`, all paths of one address use the cache file of the first.
    explicit Path(std::string uri, std::string filename = {}, OptionalVersion version = {}, bool shareFile = true,
                  bool noBuiltIn = false);

    /// `Path::From(AppStorage::ToImagePath(url, dirname, name))`
    static Engine::Shared<Path> From(const Program::Core::CdnFile& file);
    static void ClearShareFiles();

    const std::string& NetworkUri() const { return networkUri_; }
    const std::string& Filename() const { return filename_; }
    const OptionalVersion& Version() const { return version_; }
    const std::string& VFilename() const { return vfilename_; }
    bool ShareFile() const { return shareFile_; }
    /// Whether it took over the cache file of an earlier path.
    bool Linked() const { return linked_; }
    bool HasBuiltIn() const { return !builtInUri_.empty(); }
    bool HasNetwork() const { return !networkUri_.empty(); }

    std::string GetUri(UriType type) const;
    /// The packaged copy's address if there is one, then the network's.
    std::vector<std::string> Uris() const;
    /// Where to read the file once it is there: the packaged copy, or else the cache file.
    std::string FileInstalledUri() const;

    /// Whether the file still needs downloading. `duplicateChecker` remembers the paths that it has been used for.
    Status CheckStatus(std::unordered_set<std::string>* duplicateChecker = nullptr) const;

    std::string ToString() const;

private:
    std::string networkUri_;
    std::string builtInUri_;
    std::string filename_;
    OptionalVersion version_;
    std::string vfilename_;
    bool shareFile_ = false;
    bool linked_ = false;
};

}  // namespace Ext::Quelt3D::Cdn

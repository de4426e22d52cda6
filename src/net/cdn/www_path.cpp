/*
 * Settles in the constructor where a file is loaded from, where it is cached and which file holds
 * its version; the lookups only read that. Paths of one address meet in a process-wide table, and
 * CheckStatus decides from the result whether a download is needed.
 */
#include "net/cdn/www_path.h"

#include <unordered_map>

#include "core/storage/app_storage.h"
#include "foundation/text/make_file_uri.h"
#include "platform/runtime/format.h"
#include "platform/runtime/json_value.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Ext::Quelt3D::Cdn {
namespace {

/// From network address to cache file.
std::unordered_map<std::string, std::string>& ShareFileMap() {
    static std::unordered_map<std::string, std::string> map;
    return map;
}

}  // namespace

WWWFile::Path::Path(std::string uri, std::string filename, OptionalVersion version, bool shareFile, bool noBuiltIn)
    : networkUri_(std::move(uri)), filename_(std::move(filename)), version_(std::move(version)) {
    if (filename_.empty()) return;
    // Made from the path's own file name, before sharing may replace it.
    if (!noBuiltIn) builtInUri_ = MakeBuiltInUri(filename_, version_);

    shareFile_ = shareFile;
    if (shareFile_ && HasNetwork()) {
        // If address U comes first with a.png and then with b.png, the second path gets a.png and
        // is linked.
        const auto [entry, isFirst] = ShareFileMap().try_emplace(networkUri_, filename_);
        filename_ = entry->second;
        linked_ = !isFirst;
    }
    // Comes after the sharing, so that the version file belongs to the cache file really used.
    if (version_ && !version_->empty()) vfilename_ = MakeVFilename(filename_);
}

Shared<WWWFile::Path> WWWFile::Path::From(const Program::Core::CdnFile& file) {
    return MakeShared<Path>(file.uri, file.filename.value_or(""), file.version, file.shareFile, file.noBuiltIn);
}

void WWWFile::Path::ClearShareFiles() {
    ShareFileMap().clear();
}

std::string WWWFile::Path::GetUri(UriType type) const {
    switch (type) {
        case UriType::Network: return networkUri_;
        case UriType::BuiltIn: return builtInUri_;
    }
    return {};
}

std::vector<std::string> WWWFile::Path::Uris() const {
    if (HasBuiltIn()) return {builtInUri_, networkUri_};
    return {networkUri_};
}

std::string WWWFile::Path::FileInstalledUri() const {
    return HasBuiltIn() ? builtInUri_ : String::MakeFileUri::Rebuild(filename_);
}

WWWFile::Path::Status WWWFile::Path::CheckStatus(std::unordered_set<std::string>* duplicateChecker) const {
    if (linked_ && ExistsFile(filename_, version_)) return Status::Linked;

    if (duplicateChecker) {
        // For one address, Img\A.png and img/a.png give the same key, so the second of them is not
        // reported as a further download.
        const std::string key = Format("{0}&{1}", networkUri_, Utf8::Replace(Utf8::ToLower(filename_), "\\", "/"));
        if (!duplicateChecker->insert(key).second) return linked_ ? Status::Linked : Status::Duplicated;
    }
    // A linked path whose shared file is absent counts as not installed.
    return !linked_ && ExistsFile(filename_, version_) ? Status::AlreadyExists : Status::NotInstalled;
}

std::string WWWFile::Path::ToString() const {
    const Json record = Json::Object{
        {"networkUri", networkUri_}, {"builtInUri", builtInUri_}, {"filename", filename_}, {"version", version_},
        {"vfilename", vfilename_},   {"shareFile", shareFile_},   {"linked", linked_},
    };
    return record.Dump(JsonLayout::Indented);
}

}  // namespace Ext::Quelt3D::Cdn

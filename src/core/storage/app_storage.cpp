/*
 * Turns content addresses into file descriptions and chooses the root folder for them. ToPath and
 * its four variants, which differ only in the extension, bind a relative url to the base address
 * and join folder, name and extension into the filename. The text behind the "?" of a url is its
 * version, by which GetFolder picks the built-in or the document folder. The base address lives in
 * the state object, so ToPath needs the service open, while the folder functions do not.
 */
#include "core/storage/app_storage.h"

#include <filesystem>

#include "core/storage/old_file_remover.h"
#include "foundation/io/storage.h"
#include "platform/engine/storage/folders.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/utf8.h"

using namespace Engine;

namespace Program::Core {

using Util::IOResult;

namespace {

/// The ".invalid" domain is reserved never to resolve.
constexpr std::string_view PLACEHOLDER_HOST = "http://content.invalid";
constexpr std::string_view RESOURCE_FOLDER = "res/";

// Takes everything after the first "?": "a.p?12" gives "12". A "?" at the very end gives an empty
// version, which is not the same as none.
std::optional<std::string> VersionOf(std::string_view url) {
    const size_t mark = url.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    return std::string(url.substr(mark + 1));
}

}  // namespace

class AppStorage::_Singleton : public ISingleton {
public:
    std::string baseURL{PLACEHOLDER_HOST};

    void OpenSingleton() override { Ext::IO::Storage::AddLogger(&Log::Warning); }
    void CloseSingleton() override { Ext::IO::Storage::RemoveLogger(&Log::Warning); }
};

Shared<ISingleton> AppStorage::NewSingleton() {
    return MakeShared<_Singleton>();
}

// Kept apart from the state object, so the hooks can be set before the service opens and outlast
// its closing.
AppStorage::Hooks& AppStorage::GetHooks() {
    static Hooks hooks;
    return hooks;
}

std::string AppStorage::FolderData::Combine(std::initializer_list<std::string_view> parts) const {
    std::string path = base_;
    for (std::string_view part : parts) path += part;
    return path;
}

AppStorage::FolderData AppStorage::FolderDocument() {
    return FolderData(Folders::Documents());
}

AppStorage::FolderData AppStorage::FolderTemp() {
    return FolderData(Folders::Temporary());
}

AppStorage::FolderData AppStorage::FolderBuiltIn() {
    return FolderData(Folders::BuiltIn());
}

AppStorage::FolderData AppStorage::GetFolder(std::string_view url) {
    return GetFolderByVersion(VersionOf(url));
}

AppStorage::FolderData AppStorage::GetFolderByVersion(const std::optional<std::string>& version) {
    return version && GetHooks().isBuiltInVersion(*version) ? FolderBuiltIn() : FolderDocument();
}

// With "res/piano/", the result is the base plus "res/piano/", and the base plus "piano/" is
// registered with OldFileRemover. Other names are only appended to the base.
std::string AppStorage::SetDirname(std::string_view folderName, bool temp) {
    const FolderData base = temp ? FolderTemp() : FolderDocument();

    // "res/" alone has no older folder: that would be the base itself, with everything in it.
    if (folderName.starts_with(RESOURCE_FOLDER) && folderName != RESOURCE_FOLDER) {
        Util::OldFileRemover::Regist(base.Combine({folderName.substr(RESOURCE_FOLDER.size())}));
    }
    return base.Combine({folderName});
}

// The reference points into the state object, so it must not be kept beyond the service's close.
const std::string& AppStorage::BaseURL() {
    return Singleton().baseURL;
}

void AppStorage::SetBaseURL(std::string url) {
    Singleton().baseURL = std::move(url);
}

bool AppStorage::HasSceme(std::string_view url) {
    // Requiring more than 8 characters also guarantees that front() has something to read once
    // "http" is removed.
    if (url.size() <= HttpsScheme.size()) return false;
    if (!Utf8::EqualsIgnoreCase(url.substr(0, HttpLower.size()), HttpLower)) return false;

    url.remove_prefix(HttpLower.size());
    if (url.front() == 's' || url.front() == 'S') url.remove_prefix(1);
    return url.starts_with(SchemeSymbol);
}

std::string AppStorage::BindURL(std::string_view baseURL, std::string_view subURL) {
    if (baseURL.empty() || subURL.empty()) return {};

    if (baseURL.ends_with('/')) baseURL.remove_suffix(1);
    if (subURL.starts_with('/')) subURL.remove_prefix(1);
    return Format("{0}/{1}", baseURL, subURL);
}

CdnFile AppStorage::ToPath(std::string_view url, std::string_view dirname, std::string_view name, std::string_view ext,
                           bool noBuiltIn) {
    // Read before url is looked at, so even an absolute address throws while the service is
    // closed.
    const std::string& baseURL = BaseURL();

    CdnFile file;
    file.uri = HasSceme(url) ? std::string(url) : BindURL(baseURL, url);
    // Reached when url or the base address is empty. The uri is thus never empty, but leads to the
    // host that does not resolve.
    if (file.uri.empty()) file.uri = Format("{0}/unknwon/data{1}", PLACEHOLDER_HOST, ext);
    if (name.empty()) return file;

    // The version is not added to the filename, so two versions of a file get the same path unless
    // the caller's name tells them apart.
    file.filename = std::string(dirname).append(name).append(ext);
    file.version = VersionOf(url);
    file.noBuiltIn = noBuiltIn;
    return file;
}

CdnFile AppStorage::ToImagePath(std::string_view url, std::string_view dirname, std::string_view name, bool noBuiltIn) {
    return ToPath(url, dirname, name, ".p", noBuiltIn);
}

CdnFile AppStorage::ToVideoPath(std::string_view url, std::string_view dirname, std::string_view name, bool noBuiltIn) {
    return ToPath(url, dirname, name, ".v", noBuiltIn);
}

CdnFile AppStorage::ToBinaryPath(std::string_view url, std::string_view dirname, std::string_view name,
                                 bool noBuiltIn) {
    return ToPath(url, dirname, name, ".d", noBuiltIn);
}

CdnFile AppStorage::ToAudioPath(std::string_view url, std::string_view dirname, std::string_view name, bool noBuiltIn) {
    return ToPath(url, dirname, name, ".a", noBuiltIn);
}

IOResult AppStorage::Delete(const std::string& path) {
    // Stands outside the try, so a closed service throws to the caller instead of being reported
    // in the result.
    RequireOpen();

    IOResult result{.path = path, .method = IOResult::MethodType::Delete};
    try {
        // A path that does not exist is no exception: the result goes back without type, status or
        // except being set.
        if (!std::filesystem::exists(path)) return result;

        result.type = std::filesystem::is_directory(path) ? IOResult::PathType::Directory : IOResult::PathType::File;
        std::filesystem::remove_all(path);
        result.status = true;
    } catch (const std::exception&) {
        result.except = std::current_exception();
    }
    return result;
}

void AppStorage::DeleteAll(std::vector<IOResult>* results) {
    // Delete keeps a file system error in its result, so a failure in the first folder does not
    // stop the second.
    for (const FolderData& folder : {FolderDocument(), FolderTemp()}) {
        IOResult result = Delete(folder.ToString());
        if (results) results->push_back(std::move(result));
    }
}

}  // namespace Program::Core

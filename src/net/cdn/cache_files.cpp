// The part of WWWFile that knows files: the cache on disk, and the packaged copies.

#include "foundation/io/storage.h"
#include "net/cdn/www_handle.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/runtime/number_text.h"
#include "toolkit/engine/path_helpers.h"

using namespace Engine;
namespace Storage = Ext::IO::Storage;

namespace Ext::Quelt3D::Cdn {
namespace {

/// Whether the storage's `result` is a success; if not, it is recorded under the name of the `step`.
bool Check(WWWFile::Handle& handle, int result, std::string_view step, const std::string& at) {
    if (result == Storage::OK) return true;

    // The message joins step and result code, so a code of 5 while writing the backup reads
    // "WriteBack:5".
    handle.PutExcept(MakeShared<WWWFile::StorageException>(Format("{0}:{1}", step, result)), nullptr, at);
    if (handle.HasOption(WWWFile::OPTION_NO_LOAD)) handle.SetWriteError();
    return false;
}

int DeleteIfPresent(const std::string& filename) {
    // A missing file counts as success, so the first write into an empty cache isn't stopped here.
    return Storage::Exists(filename) ? Storage::Delete(filename) : Storage::OK;
}

}  // namespace

std::string WWWFile::MakeVFilename(const std::string& filename) {
    return std::string(filename).append(verExt);
}

std::optional<std::string> WWWFile::ReadVersion(const std::string& vfilename) {
    std::string version;
    // A missing and an unreadable version file both give nullopt, so callers treat them alike.
    if (!Storage::Exists(vfilename) || Storage::ReadAllText(vfilename, version) != Storage::OK) return std::nullopt;
    return version;
}

bool WWWFile::ExistsVersion(const std::string& vfilename, const std::string& version) {
    // A nullopt equals no string, not even an empty one, so a file without a readable version
    // never matches.
    return ReadVersion(vfilename) == version;
}

bool WWWFile::ExistsFile(const std::string& filename, const OptionalVersion& version, const std::string& vfilename) {
    if (!Storage::Exists(filename)) return false;
    // Without a requested version, the file's presence is enough and the version file isn't read.
    return !version || ExistsVersion(vfilename.empty() ? MakeVFilename(filename) : vfilename, *version);
}

bool WWWFile::Exists(const Shared<Path>& path) {
    return path && ExistsFile(path->Filename(), path->Version(), path->VFilename());
}

void WWWFile::RemoveFile(const std::string& filename, const std::string& vfilename) {
    // Stops here even if a version file is named; otherwise an empty name would lead to a version
    // file called by the bare extension.
    if (filename.empty()) return;

    DeleteIfPresent(filename);
    DeleteIfPresent(vfilename.empty() ? MakeVFilename(filename) : vfilename);
}

bool WWWFile::WriteBytes(Handle& handle, const std::string& filenameBak, const std::string& filenameDest,
                         ByteSpan contents) {
    // The contents go to the backup name first, so a failed write leaves the destination
    // untouched. Each step runs only if the one before succeeded.
    return Check(handle, DeleteIfPresent(filenameBak), "DeleteBack", filenameBak) &&
           Check(handle, Storage::WriteAllBytes(filenameBak, contents), "WriteBack", filenameBak) &&
           MoveForce(handle, filenameBak, filenameDest);
}

bool WWWFile::WriteString(Handle& handle, const std::string& filenameBak, const std::string& filenameDest,
                          std::string_view text) {
    return WriteBytes(handle, filenameBak, filenameDest, AsBytes(text));
}

bool WWWFile::MoveForce(Handle& handle, const std::string& filenameSrc, const std::string& filenameDest) {
    // Clears the way for the rename; a destination that doesn't exist yet is no error.
    return Check(handle, DeleteIfPresent(filenameDest), "DeleteDest", filenameDest) &&
           Check(handle, Storage::Move(filenameSrc, filenameDest), "Rename", filenameDest);
}

bool WWWFile::IsIgnoreBuiltInVersion(const OptionalVersion& version) {
    return version && version->starts_with(IgnoreBuiltInVersionPrefix);
}

bool WWWFile::IsBuiltInVersion(const OptionalVersion& version) {
    // The mode is checked before the number is parsed, so IgnoreBuiltIn also avoids the warning
    // below.
    if (!version || GetMode() == Mode::IgnoreBuiltIn || !version->starts_with(BuiltInVersionPrefix)) return false;

    const std::optional<int> number = TryParseNumber<int>(version->substr(BuiltInVersionPrefix.size()));
    if (!number) Log::Warning("WWWFILE_INVALID_BUILTIN_VERSION:" + *version);
    // If BuiltInVersion were 12, the prefix followed by 12 would pass and 13 would not, as the
    // package is too old for it.
    return number && *number <= BuiltInVersion;
}

std::string WWWFile::MakeBuiltInUri(const std::string& filename, const OptionalVersion& version) {
    // The ignore prefix wins over every mode, ForceBuiltIn included. An empty result means that no
    // packaged copy is to be used.
    if (filename.empty() || IsIgnoreBuiltInVersion(version)) return {};
    // ForceBuiltIn skips the version test, so even a file without a version gets a packaged
    // address.
    if (GetMode() != Mode::ForceBuiltIn && !IsBuiltInVersion(version)) return {};
    return QueltExtension::ToBuiltInUri(filename).value_or("");
}

}  // namespace Ext::Quelt3D::Cdn

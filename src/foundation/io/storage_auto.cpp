#include "foundation/io/storage.h"

namespace Ext::IO::Storage::Auto {
namespace {

void Tell(const Callback& callback, int result) {
    if (callback) callback(result);
}

template <class Contents, class Read>
void ReadAndTell(const ReadCallback<Contents>& callback, Read read) {
    Contents contents;
    const int result = read(contents);
    if (callback) callback(result, contents);
}

}  // namespace

void WriteAllBytes(const std::string& path, Bytes contents, Callback callback, bool sync) {
    if (!sync) return WriteAllBytesAsync(path, std::move(contents), std::move(callback));
    Tell(callback, Storage::WriteAllBytes(path, contents));
}

void WriteAllLines(const std::string& path, Lines contents, Callback callback, OptionalEncoding encoding, bool sync) {
    if (!sync) return WriteAllLinesAsync(path, std::move(contents), std::move(callback), encoding);
    Tell(callback, Storage::WriteAllLines(path, contents, encoding));
}

void WriteAllText(const std::string& path, std::string contents, Callback callback, OptionalEncoding encoding,
                  bool sync) {
    if (!sync) return WriteAllTextAsync(path, std::move(contents), std::move(callback), encoding);
    Tell(callback, Storage::WriteAllText(path, contents, encoding));
}

void ReadAllBytes(const std::string& path, ReadCallback<Bytes> callback, bool sync) {
    if (!sync) return ReadAllBytesAsync(path, std::move(callback));
    ReadAndTell(callback, [&](Bytes& contents) { return Storage::ReadAllBytes(path, contents); });
}

void ReadAllLines(const std::string& path, ReadCallback<Lines> callback, OptionalEncoding encoding, bool sync) {
    if (!sync) return ReadAllLinesAsync(path, std::move(callback), encoding);
    ReadAndTell(callback, [&](Lines& contents) { return Storage::ReadAllLines(path, contents, encoding); });
}

void ReadAllText(const std::string& path, ReadCallback<std::string> callback, OptionalEncoding encoding, bool sync) {
    if (!sync) return ReadAllTextAsync(path, std::move(callback), encoding);
    ReadAndTell(callback, [&](std::string& contents) { return Storage::ReadAllText(path, contents, encoding); });
}

void Copy(const std::string& pathSource, const std::string& pathDest, Callback callback, bool overwrite, bool sync) {
    if (!sync) return CopyAsync(pathSource, pathDest, std::move(callback), overwrite);
    Tell(callback, Storage::Copy(pathSource, pathDest, overwrite));
}

void Move(const std::string& pathSource, const std::string& pathDest, Callback callback, bool sync) {
    if (!sync) return MoveAsync(pathSource, pathDest, std::move(callback));
    Tell(callback, Storage::Move(pathSource, pathDest));
}

void Delete(const std::string& path, Callback callback, bool sync) {
    if (!sync) return DeleteAsync(path, std::move(callback));
    Tell(callback, Storage::Delete(path));
}

}  // namespace Ext::IO::Storage::Auto

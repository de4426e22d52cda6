/*
 * Opens chart bytes from a URI, a path or memory. A URI is first sorted into a type and an offset
 * at which its location begins; CreateFromPath then copies the text from there into a native
 * string, and all routes meet in Create, which calls the library. Input refused earlier yields a
 * Result with a stream error code and no object.
 */
#include "audio/charts/stream.h"

#include "native/common/package.h"

namespace Brevant {
namespace {

Result<Stream> Refusal(int32_t error) {
    return {Helper::ToError(API::CATEGORY_STREAM, error)};
}

int32_t OffsetOf(std::optional<std::string_view> tail, std::string_view uri) {
    // The tail must be a view of the end of the URI, as its start is found from the lengths alone:
    // 16 bytes with a tail of 9 give offset 7.
    return tail ? static_cast<int32_t>(uri.size() - tail->size()) : -1;
}

}  // namespace

Result<Stream> Stream::CreateFromUri(std::string_view uri, bool write) {
    int32_t offset = -1;
    const Type type = CheckUriType(uri, offset);
    return type == Type::Unknown ? Refusal(API::ERROR_NOTFOUND) : CreateFromPath(uri, offset, type, write);
}

Result<Stream> Stream::CreateFromPath(std::string_view path, int32_t pathOffset, Type type, bool write) {
    try {
        const int32_t size = Helper::GetNativeStringSize(path, pathOffset);
        // The size counts the closing NUL, so 0 can only mean an empty text or an offset outside
        // it.
        if (size == 0) return Refusal(API::ERROR_ARGUMENT_1);

        std::string location(size, '\0');
        if (!Helper::SetNativeString(location.data(), size, path, pathOffset)) return Refusal(API::ERROR_ILLEGAL);
        // The library has to copy the location, because this buffer is gone on return.
        return Create(type, location.data(), size, true, 0, 0, write);
    } catch (const std::exception&) {
        return Refusal(API::ERROR_UNKNOWN);
    }
}

Result<Stream> Stream::CreateFromMemory(std::optional<std::span<const uint8_t>> bytes, bool write) {
    if (!bytes) return Refusal(API::ERROR_ARGUMENT_1);
    // An empty array still goes to the library, as null with size 0; a missing one was refused
    // above.
    return Create(Type::Memory, bytes->empty() ? nullptr : bytes->data(), bytes->size(), true, 0, 0, write);
}

Result<Stream> Stream::Create(Type type, const void* location, uint64_t locSize, bool locCopy, uint64_t offset,
                              uint64_t size, bool write) {
    return Adopt(API::stream::open(static_cast<uint32_t>(type), offset, size, location, locSize, locCopy, write),
                 API::CATEGORY_STREAM);
}

Engine::Shared<Stream> Stream::ToObject(const API::Stream* nativeHandle) {
    return FindOrAdd(nativeHandle, [&] { return new Stream(nativeHandle); });
}

Stream::Type Stream::CheckUriType(std::string_view uri, int32_t& offset) {
    if (API::stream::has_type(API::stream::TYPE_FILE) && CheckUriIsFile(uri, offset)) return Type::File;
    if (API::stream::has_type(API::stream::TYPE_AASSET) && CheckUriIsAndroidAsset(uri, offset))
        return Type::AndroidAsset;
    // If the library supports neither type, no check has run and set the offset.
    offset = -1;
    return Type::Unknown;
}

bool Stream::CheckUriIsFile(std::string_view uri, int32_t& offset) {
    auto path = Native::FilePathOf(uri);
    if (path && WindowsOS && path->starts_with('/')) path->remove_prefix(1);
    offset = OffsetOf(path, uri);
    return path.has_value();
}

bool Stream::CheckUriIsAndroidAsset(std::string_view uri, int32_t& offset) {
    offset = OffsetOf(Native::AssetNameOf(uri), uri);
    return offset >= 0;
}

}  // namespace Brevant

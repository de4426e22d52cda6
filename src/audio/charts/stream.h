#pragma once

#include <span>

#include "audio/charts/handle_wrapper.h"

namespace Brevant {

/// The bytes of a chart. Dispose it as soon as the context has been made from it.
class Stream
    : public HandleWrapper<Stream, API::Stream, brevant_stream_verify, brevant_stream_close, brevant_stream_close_all> {
public:
    enum class Type : uint32_t { Memory, File, AndroidAsset, Unknown };

    /// Drops the slash before a drive letter in file URIs.
    static inline bool WindowsOS = false;

    static Result<Stream> CreateFromUri(std::string_view uri, bool write = false);
    /// Opens the location that begins at byte `pathOffset` of `path`.
    static Result<Stream> CreateFromPath(std::string_view path, int32_t pathOffset, Type type, bool write = false);
    /// Copies the bytes; none at all stands for a missing array.
    static Result<Stream> CreateFromMemory(std::optional<std::span<const uint8_t>> bytes, bool write = false);
    static Result<Stream> Create(Type type, const void* location, uint64_t locSize, bool locCopy, uint64_t offset,
                                 uint64_t size, bool write);
    static Engine::Shared<Stream> ToObject(const API::Stream* nativeHandle);

    /// These set `offset` to where the location begins in the URI, or to -1.
    static Type CheckUriType(std::string_view uri, int32_t& offset);
    static bool CheckUriIsFile(std::string_view uri, int32_t& offset);
    static bool CheckUriIsAndroidAsset(std::string_view uri, int32_t& offset);

    int32_t Read(void* dest, uint64_t size) { return API::stream::read(UnsafeHandle(), dest, size); }
    int32_t Write(const void* src, uint64_t size) { return API::stream::write(UnsafeHandle(), src, size); }
    int32_t Seek(int64_t offset, uint32_t origin) { return API::stream::seek(UnsafeHandle(), offset, origin); }
    int64_t Tell() const { return API::stream::tell(UnsafeHandle()); }

private:
    friend HandleWrapper;
    explicit Stream(const API::Stream* nativeHandle) : HandleWrapper(nativeHandle) {}
};

}  // namespace Brevant

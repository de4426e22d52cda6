/*
 * Opens byte streams over memory, files and packaged assets, and passes reads, writes and seeks on
 * to them. Opening checks the arguments, fills in a record, attaches the bytes and enters the
 * stream in the handle table only if that worked. A URI is first split into a type and a location
 * and then takes the same path. Later calls look the handle up under the lock before they touch
 * the stream.
 */
#include "native/brevant/library.h"

using namespace Brevant;
using namespace Brevant::Library;
using namespace Brevant::API::stream;

namespace {

/// Runs an operation on an open stream and turns its error value into a code.
template <class Operation>
int32_t WithStream(const API::Stream* handle, Operation operation) {
    const Locked library;
    ByteStream* stream = library->streams.Find(handle);
    // An unknown handle becomes a negative result too, so one line raises both kinds of failure.
    // Results of zero or more pass through unchanged.
    const int32_t result = stream ? operation(*stream) : API::ERROR_INVALID;
    return result < 0 ? brevant_error_raise(API::CATEGORY_STREAM, result) : result;
}

// Memory is handled first because its location is bytes, not a name. An asset name is turned into
// a path by the package and then opened like a file, but never for writing.
int32_t OpenLocation(ByteStream& stream, const Native::Package& package) {
    const API::Stream& record = stream.Record();
    if (record.type == TYPE_MEMORY) return stream.OpenMemory();

    const std::string_view name = Native::TextIn(record.location, record.locSize);
    if (record.type == TYPE_FILE) return stream.OpenFile(name);

    if (record.write) return API::ERROR_ILLEGAL;
    const auto path = package.Locate(name);
    return path ? stream.OpenFile(*path) : API::ERROR_NOTFOUND;
}

}  // namespace

bool brevant_stream_has_type(uint32_t type) {
    return type < TYPE_MAXNUM;
}

// A file path is tried first, then an asset name. If neither fits, the result is TYPE_MAXNUM and
// the outputs stay untouched. Either output pointer may be null, and the location must be used
// together with its size.
uint32_t brevant_stream_check_uri_type(const char* uri, uint64_t uriSize, const char** outLocation,
                                       uint64_t* outLocSize) {
    const std::string_view text = Native::TextIn(uri, uriSize);
    const auto file = Native::FilePathOf(text);
    const auto location = file ? file : Native::AssetNameOf(text);
    if (!location) return TYPE_MAXNUM;

    if (outLocation) *outLocation = location->data();
    if (outLocSize) *outLocSize = location->size();
    return file ? TYPE_FILE : TYPE_AASSET;
}

API::Result brevant_stream_open(uint32_t type, uint64_t offset, uint64_t size, const void* location, uint64_t locSize,
                                bool locCopy, bool write) {
    const Locked library;
    if (!library->opened) return Refuse(API::CATEGORY_STREAM, API::ERROR_UNAVAILABLE);
    if (!brevant_stream_has_type(type)) return Refuse(API::CATEGORY_STREAM, API::ERROR_ARGUMENT_1);
    // All three conditions report the same argument error, so an empty location looks like a null
    // one to the caller.
    if (!location || locSize == 0 || locSize > SIZE_LIMIT) return Refuse(API::CATEGORY_STREAM, API::ERROR_ARGUMENT_4);

    // Fields not named here start at zero, so the position is 0 and the data pointer null before
    // the stream is attached.
    auto stream = std::make_unique<ByteStream>(API::Stream{.type = type,
                                                           .locCopy = locCopy,
                                                           .write = write,
                                                           .offset = offset,
                                                           .size = size,
                                                           .locSize = locSize,
                                                           .location = const_cast<void*>(location)});
    const int32_t error = OpenLocation(*stream, library->package);
    // On failure the stream is still owned here and is destroyed on return, so no handle to it
    // ever exists.
    return error < 0 ? Refuse(API::CATEGORY_STREAM, error) : library->streams.Add(std::move(stream));
}

API::Result brevant_stream_open_from_uri(const char* uri, uint64_t uriSize) {
    const char* location = nullptr;
    uint64_t locSize = 0;
    const uint32_t type = brevant_stream_check_uri_type(uri, uriSize, &location, &locSize);
    if (type == TYPE_MAXNUM) return Refuse(API::CATEGORY_STREAM, API::ERROR_NOTFOUND);
    return brevant_stream_open(type, 0, 0, location, locSize, true, false);
}

void brevant_stream_close(const API::Stream* stream) {
    Locked()->streams.Close(stream);
}

void brevant_stream_close_all() {
    Locked()->streams.CloseAll();
}

void brevant_stream_close_all_by_type(uint32_t type) {
    Locked()->streams.CloseIf([type](const API::Stream& stream) { return stream.type == type; });
}

bool brevant_stream_verify(const API::Stream* stream) {
    return Locked()->streams.Find(stream) != nullptr;
}

int32_t brevant_stream_read(const API::Stream* stream, void* dest, uint64_t size) {
    // The buffer is tested after the lookup, so an unknown handle is reported ahead of a null
    // buffer. Null is refused even for a size of 0.
    return WithStream(stream, [&](ByteStream& open) { return dest ? open.Read(dest, size) : API::ERROR_ARGUMENT_2; });
}

int32_t brevant_stream_write(const API::Stream* stream, const void* src, uint64_t size) {
    return WithStream(stream, [&](ByteStream& open) { return src ? open.Write(src, size) : API::ERROR_ARGUMENT_2; });
}

int32_t brevant_stream_seek(const API::Stream* stream, int64_t offset, uint32_t origin) {
    return WithStream(stream, [&](ByteStream& open) { return open.Seek(offset, origin); });
}

// Bypasses the shared helper, whose 32-bit result could not carry a position past 2147483647. The
// record is read only after the lookup and under the same lock.
int64_t brevant_stream_tell(const API::Stream* stream) {
    const Locked library;
    if (!library->streams.Find(stream)) return brevant_error_raise(API::CATEGORY_STREAM, API::ERROR_INVALID);
    return static_cast<int64_t>(stream->position);
}

// The untyped pointer is passed on as const char*, so callers have to give it characters.
int32_t brevant_stream_aasset_manager_open_from_java(const void* amJava) {
    if (!amJava) return brevant_error_raise(API::CATEGORY_STREAM_BEND, API::ERROR_ARGUMENT_1);
    Locked()->package.Open(static_cast<const char*>(amJava));
    return API::OK;
}

void brevant_stream_aasset_manager_close() {
    Locked()->package.Close();
}

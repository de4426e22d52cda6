/*
 * Reads, writes and seeks inside a window of a file or memory block. An open call fixes the
 * window's start and length through SetWindow. From then on the record's position, counted from
 * the window's start, is the cursor for both kinds. It advances only after a transfer has
 * succeeded, so a failed one leaves it in place.
 */
#include "native/brevant/byte_stream.h"

#include <algorithm>
#include <cstring>

#include "native/brevant/constants.h"

namespace Brevant::Library {
namespace {

/// A transfer reports its size as an int32.
constexpr uint64_t LargestTransfer = std::numeric_limits<int32_t>::max();

}  // namespace

ByteStream::ByteStream(const API::Stream& record) : record_(record) {
    // With a copy, the record is pointed at the stream's own bytes, so the caller's block is not
    // needed after construction.
    if (!record_.locCopy) return;
    const auto* location = static_cast<const char*>(record_.location);
    locationCopy_.assign(location, location + record_.locSize);
    record_.location = locationCopy_.data();
}

int32_t ByteStream::OpenMemory() {
    record_.data = record_.location;
    return SetWindow(record_.locSize);
}

int32_t ByteStream::OpenFile(const std::filesystem::path& path) {
    std::error_code error;
    // Opening for writing empties the file, so nothing is available and SetWindow accepts only a
    // zero offset and size.
    const uint64_t available = record_.write ? 0 : std::filesystem::file_size(path, error);
    if (error) return API::ERROR_NOTFOUND;

    file_.reset(std::fopen(path.c_str(), record_.write ? "w+be" : "rbe"));
    record_.data = file_.get();
    return file_ ? SetWindow(available) : API::ERROR_IO;
}

int32_t ByteStream::Read(void* destination, uint64_t size) {
    // With 10 bytes left, a request for 20 reads 10; at the end the result is 0, not an error.
    size = std::min({size, Remaining(), LargestTransfer});
    if (size == 0) return 0;

    if (!file_) {
        std::memcpy(destination, Cursor(), size);
    } else if (!PlaceFileCursor() || std::fread(destination, 1, size, file_.get()) != size) {
        return API::ERROR_IO;
    }
    record_.position += size;
    return static_cast<int32_t>(size);
}

int32_t ByteStream::Write(const void* source, uint64_t size) {
    if (!record_.write) return API::ERROR_ILLEGAL;
    // A file may grow past its length, a memory block may not.
    size = std::min(size, file_ ? LargestTransfer : std::min(Remaining(), LargestTransfer));
    if (size == 0) return 0;

    if (!file_) {
        std::memcpy(Cursor(), source, size);
    } else if (!PlaceFileCursor() || std::fwrite(source, 1, size, file_.get()) != size || std::fflush(file_.get())) {
        return API::ERROR_IO;
    }
    record_.position += size;
    length_ = std::max(length_, record_.position);
    return static_cast<int32_t>(size);
}

int32_t ByteStream::Seek(int64_t offset, uint32_t origin) {
    if (origin > API::stream::ORIGIN_END) return API::ERROR_ARGUMENT_3;

    const uint64_t origins[] = {0, record_.position, length_};
    const uint64_t target = origins[origin] + static_cast<uint64_t>(offset);  // Before the start, this wraps.
    // The end itself is a valid target; a wrapped offset is huge and fails here too.
    if (target > length_) return API::ERROR_OVERFLOW;
    record_.position = target;
    return API::OK;
}

int32_t ByteStream::SetWindow(uint64_t available) {
    // Subtracting after the first test keeps the unsigned difference from wrapping. Of 100 bytes,
    // offset 40 and size 0 leave a window of 60, while size 61 is refused.
    if (record_.offset > available || record_.size > available - record_.offset) return API::ERROR_OVERFLOW;
    length_ = record_.size > 0 ? record_.size : available - record_.offset;
    return API::OK;
}

char* ByteStream::Cursor() const {
    return static_cast<char*>(record_.location) + record_.offset + record_.position;
}

// The seek also meets C's rule for switching between reading and writing on one stream.
bool ByteStream::PlaceFileCursor() {
    return std::fseek(file_.get(), static_cast<long>(record_.offset + record_.position), SEEK_SET) == 0;
}

}  // namespace Brevant::Library

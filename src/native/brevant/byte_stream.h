#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "native/brevant/records.h"
#include "native/common/log_file.h"

namespace Brevant::Library {

/// A window onto a file or a block of memory. Failures are error values of the stream category.
class ByteStream {
public:
    /// Takes the record as the caller gave it. One of the two open calls must succeed before anything else is used.
    explicit ByteStream(const API::Stream& record);

    int32_t OpenMemory();
    int32_t OpenFile(const std::filesystem::path& path);

    const API::Stream& Record() const { return record_; }
    uint64_t Remaining() const { return length_ - record_.position; }

    int32_t Read(void* destination, uint64_t size);
    int32_t Write(const void* source, uint64_t size);
    int32_t Seek(int64_t offset, uint32_t origin);

private:
    int32_t SetWindow(uint64_t available);
    char* Cursor() const;
    bool PlaceFileCursor();

    API::Stream record_;
    std::vector<char> locationCopy_;
    Native::File file_;
    uint64_t length_ = 0;
};

}  // namespace Brevant::Library

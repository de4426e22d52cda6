#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/runtime/error.h"

namespace SpriteAtlas {

/// The data ended, or holds a count or a position that cannot be right.
class ReadError : public Engine::Error {
public:
    using Error::Error;
};

/// Reads the atlas file's encodings from bytes that the caller keeps. Every count and size is checked against the bytes
/// left before anything is allocated for it.
class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    int64_t Length() const { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const { return position_; }
    void SetPosition(int64_t position);
    /// Forward only.
    void Skip(int64_t size);

    /// A number, or a record of 4-byte numbers in the file's order.
    template <class T>
    T Read() {
        static_assert(std::is_trivially_copyable_v<T> && std::endian::native == std::endian::little);
        T value;
        CopyTo(&value, sizeof value);
        return value;
    }

    /// The number of records that follow, each at least `leastRecordSize` bytes long.
    int32_t ReadCount(int64_t leastRecordSize);

    /// A count, then that many values.
    template <class T>
    std::vector<T> ReadArray() {
        std::vector<T> values(ReadCount(sizeof(T)));
        CopyTo(values.data(), values.size() * sizeof(T));
        return values;
    }

    /// A base-128 length, then ASCII; any other byte reads as '?'.
    std::string ReadString();

private:
    void Require(int64_t size) const;
    void CopyTo(void* destination, size_t size);

    std::span<const uint8_t> bytes_;
    int64_t position_ = 0;
};

}  // namespace SpriteAtlas

/*
 * Decodes numbers, arrays and strings from a byte span while moving one position forward. Reads go
 * through CopyTo and Skip to Require, which throws before the position changes.
 */
#include "atlas/binary_reader.h"

#include <algorithm>
#include <cstring>

#include "platform/runtime/format.h"

namespace SpriteAtlas {

void BinaryReader::SetPosition(int64_t position) {
    if (position < 0 || position > Length()) throw ReadError(Engine::Format("SA_READ:BAD_POSITION:{0}", position));
    position_ = position;
}

void BinaryReader::Require(int64_t size) const {
    // Comparing with the bytes left, instead of adding size to the position, cannot overflow.
    if (size < 0 || size > Length() - position_) {
        throw ReadError(Engine::Format("SA_READ:BAD_SIZE:{0}, POSITION:{1}, LENGTH:{2}", size, position_, Length()));
    }
}

void BinaryReader::Skip(int64_t size) {
    Require(size);
    position_ += size;
}

void BinaryReader::CopyTo(void* destination, size_t size) {
    const int64_t start = position_;
    Skip(static_cast<int64_t>(size));
    if (size > 0) std::memcpy(destination, bytes_.data() + start, size);
}

int32_t BinaryReader::ReadCount(int64_t leastRecordSize) {
    const auto count = Read<int32_t>();
    // A negative count gives a negative size and is refused too.
    Require(count * leastRecordSize);
    return count;
}

std::string BinaryReader::ReadString() {
    constexpr int MAX_LENGTH_BYTES = 5;
    int64_t length = 0;
    for (int i = 0;; ++i) {
        if (i == MAX_LENGTH_BYTES) throw ReadError("SA_READ:BAD_STRING_LENGTH");
        const auto byte = Read<uint8_t>();
        // Seven bits a byte, lowest first: 0x85 0x01 gives 5 | 1 << 7 = 133. Five bytes can carry
        // 35 bits, hence the 64-bit length.
        length |= int64_t{byte & 0x7f} << 7 * i;
        if (byte < 0x80) break;
    }

    Require(length);
    std::string text(length, '\0');
    CopyTo(text.data(), text.size());
    std::ranges::replace_if(text, [](unsigned char c) { return c > 0x7f; }, '?');
    return text;
}

}  // namespace SpriteAtlas

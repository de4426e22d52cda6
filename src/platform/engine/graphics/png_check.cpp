/*
 * Walks the chunks of a PNG and verifies their checksums to learn its size without decoding
 * pixels. The size read from IHDR is returned only on reaching IEND after an IDAT; a chunk that is
 * cut short or altered before then ends the walk with nullopt.
 */
#include "platform/engine/graphics/png_check.h"

#include <array>

namespace Engine {
namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";

/// A chunk is its length, its type, its data, and the checksum of the type and the data.
constexpr size_t WORD = 4, CHUNK_FRAME = 3 * WORD;

constexpr auto CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        // Eight shifts take one byte through the reflected CRC-32 polynomial, all at compile time.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xedb88320 : 0);
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t Crc32(ByteSpan bytes) {
    std::uint32_t crc = ~0u;
    for (const std::uint8_t byte : bytes) crc = CRC_TABLE[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t WordAt(ByteSpan bytes, size_t offset) {
    std::uint32_t word = 0;
    // The highest byte comes first: 0, 0, 1, 2 gives 258.
    for (const std::uint8_t byte : bytes.subspan(offset, WORD)) word = word << 8 | byte;
    return word;
}

}  // namespace

std::optional<glm::uvec2> SizeOfIntactPng(ByteSpan bytes) {
    if (!AsText(bytes).starts_with(SIGNATURE)) return std::nullopt;

    std::optional<glm::uvec2> size;
    bool hasPixels = false;
    for (bytes = bytes.subspan(SIGNATURE.size()); bytes.size() >= CHUNK_FRAME;) {
        const size_t length = WordAt(bytes, 0);
        // The loop condition leaves at least 12 bytes here, so the subtraction cannot wrap.
        if (length > bytes.size() - CHUNK_FRAME) break;
        // The checksum leaves out the length word, so it covers 4 + length bytes from offset 4 and
        // is stored at 8 + length.
        if (Crc32(bytes.subspan(WORD, WORD + length)) != WordAt(bytes, 2 * WORD + length)) break;

        const std::string_view type = AsText(bytes.subspan(WORD, WORD));
        if (type == "IHDR" && length >= 2 * WORD) size = {WordAt(bytes, 2 * WORD), WordAt(bytes, 3 * WORD)};
        if (type == "IDAT") hasPixels = true;
        if (type == "IEND" && hasPixels) return size;
        bytes = bytes.subspan(CHUNK_FRAME + length);
    }
    return std::nullopt;
}

}  // namespace Engine

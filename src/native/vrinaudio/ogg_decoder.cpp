/*
 * Decodes Ogg Vorbis held wholly in memory, with vorbisfile fetching the bytes through callbacks.
 * OpenOgg copies the caller's block and OpenOggFile reads the file; both hand the bytes to an
 * OggDecoder, whose constructor refuses cut, chained or unplayable sounds. The read, seek and tell
 * callbacks share one position in those bytes.
 */
#include <algorithm>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "native/common/log_file.h"
#include "native/vrinaudio/decoders.h"

namespace Vrin::Mixing {
namespace {

constexpr uintmax_t LargestFile = 256 << 20;

/// Whether the last whole page carries the end-of-stream flag. The decoder takes a cut file for a shorter sound.
bool EndsProperly(std::string_view file) {
    constexpr size_t headerSize = 27, flagsAt = 5, segmentCountAt = 26;
    constexpr char endOfStream = 4;

    // Goes backward, because the last "OggS" may belong to a page that is cut short; an earlier
    // one that fits then decides. A match at 0 ends the search, as there is nothing before it.
    for (size_t at = file.rfind("OggS"); at != file.npos; at = at > 0 ? file.rfind("OggS", at - 1) : file.npos) {
        const std::string_view page = file.substr(at);
        if (page.size() < headerSize) continue;

        const auto segmentCount = static_cast<uint8_t>(page[segmentCountAt]);
        size_t size = headerSize + segmentCount;
        // A byte of the table is the length of one segment: a page with segments of 255 and 10
        // takes 27 + 2 + 265 = 294 bytes.
        for (const char segment : page.substr(headerSize, segmentCount)) size += static_cast<uint8_t>(segment);
        if (size <= page.size()) return (page[flagsAt] & endOfStream) != 0;
    }
    return false;
}

class OggDecoder final : public Decoder {
public:
    explicit OggDecoder(std::string bytes) : bytes_(std::move(bytes)) {
        // The null is the close callback: the bytes belong to this object, so vorbisfile has
        // nothing to close. It keeps this as its source, so the decoder must stay at one address.
        const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
        if (!EndsProperly(bytes_) || ov_open_callbacks(this, &file_, nullptr, 0, callbacks) != 0) {
            throw Failure{ERR_OV_FAIL};
        }

        const vorbis_info* info = ov_info(&file_, 0);
        format_ = {info->channels, static_cast<int32_t>(info->rate), ov_pcm_total(&file_, -1)};
        // The format is taken from the first stream alone, and a chained file could change its
        // rate or channels midway.
        if (ov_streams(&file_) != 1 || !format_.IsPlayable()) {
            // A constructor that throws gets no destructor call, so the opened file has to be
            // cleared here.
            ov_clear(&file_);
            throw Failure{ERR_OV_FAIL};
        }
    }

    OggDecoder(const OggDecoder&) = delete;
    ~OggDecoder() override { ov_clear(&file_); }

    SoundFormat Format() const override { return format_; }
    bool Seek(int64_t frame) override { return ov_pcm_seek(&file_, frame) == 0; }

    bool Read(std::span<int16_t> samples) override {
        constexpr int littleEndian = 0, isSigned = 1;
        while (!samples.empty()) {
            const long size =
                ov_read(&file_, reinterpret_cast<char*>(samples.data()), static_cast<int>(samples.size_bytes()),
                        littleEndian, sizeof(int16_t), isSigned, nullptr);
            // ov_read often gives less than was asked, hence the loop. Zero is the end of the
            // sound and a negative value an error; either one before the span is full fails the
            // read.
            if (size <= 0) return false;
            samples = samples.subspan(size / sizeof(int16_t));
        }
        return true;
    }

private:
    static size_t ReadBytes(void* destination, size_t size, size_t count, void* source) {
        auto& self = *static_cast<OggDecoder*>(source);
        // Whole items only, as with fread: with 10 bytes left and items of 4, at most 2 are given.
        count = std::min(count, (self.bytes_.size() - self.position_) / size);
        self.position_ += self.bytes_.copy(static_cast<char*>(destination), count * size, self.position_);
        return count;
    }

    static int SeekBytes(void* source, ogg_int64_t offset, int origin) {
        auto& self = *static_cast<OggDecoder*>(source);
        const size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self.position_ : self.bytes_.size();
        const size_t target = base + static_cast<size_t>(offset);  // Before the start, this wraps.
        if (target > self.bytes_.size()) return -1;
        self.position_ = target;
        return 0;
    }

    static long TellBytes(void* source) { return static_cast<long>(static_cast<OggDecoder*>(source)->position_); }

    std::string bytes_;
    size_t position_ = 0;
    OggVorbis_File file_{};
    SoundFormat format_;
};

}  // namespace

std::unique_ptr<Decoder> OpenOgg(const void* bytes, int32_t size) {
    // An empty block passes here and fails in the decoder with ERR_OV_FAIL, since it holds no
    // page.
    if (!bytes || size < 0) throw Failure{ERR_IO_BUFFER_IS_NULL};
    return std::make_unique<OggDecoder>(std::string(static_cast<const char*>(bytes), size));
}

std::unique_ptr<Decoder> OpenOggFile(const std::filesystem::path& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw Failure{ERR_IO_NOT_FOUND};
    if (size > LargestFile) throw Failure{ERR_IO_NOT_SUPPORT};

    std::string bytes(size, '\0');
    const Native::File file(std::fopen(path.c_str(), "rbe"));
    // A file that has shrunk since it was measured gives a short read and fails here.
    if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) throw Failure{ERR_IO_INTERNAL_ERROR};
    return std::make_unique<OggDecoder>(std::move(bytes));
}

}  // namespace Vrin::Mixing

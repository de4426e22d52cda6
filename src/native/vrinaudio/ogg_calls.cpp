/*
 * Lets a caller decode Ogg bytes by hand: open, read by pages or to the end, then close. The
 * caller's record points to a Reader, which owns the decoder and the latest samples. A read fills
 * the record with pointers into those samples, which hold until the next read or the close.
 */
#include <algorithm>

#include "native/vrinaudio/decoders.h"
#include "native/vrinaudio/library.h"

using namespace Vrin;
using namespace Vrin::Mixing;

namespace {

/// What the `pcminfo` of an open record really points at.
struct Reader : VRINAUDIO_OV_PCM_INFO {
    std::unique_ptr<Decoder> decoder;
    std::vector<int16_t> samples;
    // Both count frames, not samples: what one vrin_ov_read asks for, and what is still to be
    // decoded.
    int64_t pageFrames = 0, framesLeft = 0;
};

Reader& ReaderOf(const VRINAUDIO_OV_DATA* ov) {
    if (!ov || !ov->pcminfo) throw Failure{ERR_IO_BUFFER_IS_NULL};
    // The cast is unchecked, so pcminfo must be the one that vrin_ov_open stored.
    return static_cast<Reader&>(*ov->pcminfo);
}

int32_t ReadFrames(VRINAUDIO_OV_DATA* ov, int64_t frames) {
    Reader& reader = ReaderOf(ov);
    // The last page may be short: 1000 frames in pages of 400 come as 400, 400 and 200, and the
    // next read returns FINISHED.
    frames = std::min(frames, reader.framesLeft);
    reader.samples = DecodeFrames(*reader.decoder, frames);
    reader.framesLeft -= frames;

    const auto size = static_cast<uint32_t>(reader.samples.size() * sizeof(int16_t));
    ov->pcmout = {reader.samples.data(), size, size, reader.framesLeft == 0};
    ov->decodeBuffer = reader.samples.data();
    ov->decodeBufferSize = static_cast<int32_t>(size);
    ov->decodeBufferReadBytesAll += ov->decodeBufferSize;
    return frames > 0 ? ov->decodeBufferSize : FINISHED;
}

}  // namespace

int32_t vrin_ov_open(VRINAUDIO_OV_DATA* ov, const void* ovBuffer, int32_t ovBufferSize, int32_t streaming,
                     float secPageTime) {
    return Call([&](Library&) {
        static uint32_t lastHandleId = 0;
        if (!ov) throw Failure{ERR_IO_BUFFER_IS_NULL};

        auto reader = std::make_unique<Reader>();
        reader->decoder = OpenOgg(ovBuffer, ovBufferSize);
        const SoundFormat format = reader->decoder->Format();
        reader->handleId = ++lastHandleId;
        reader->channels = format.channels;
        reader->sampleRate = format.rate;
        reader->sampleLength = format.frames;
        reader->pcmLength = format.Info().pcmSize;
        reader->timeLength = format.Seconds();

        const auto pageFrames = static_cast<int64_t>(double{Clamped(secPageTime, 0, 3600)} * format.rate);
        // Half a second at 44100 Hz makes pages of 22050 frames. At least one frame is needed, as
        // a page of none would read as FINISHED at once.
        reader->pageFrames = streaming ? std::max<int64_t>(pageFrames, 1) : format.frames;
        reader->framesLeft = format.frames;

        *ov = {.pcminfo = reader.release(), .format = format.channels == 2 ? FORMAT_STEREO16 : FORMAT_MONO16};
        return OK;
    });
}

int32_t vrin_ov_close(VRINAUDIO_OV_DATA* ov) {
    return Call([&](Library&) {
        // Takes the Reader back from the record, so it is freed on leaving, after the record has
        // been cleared.
        const std::unique_ptr<Reader> reader(&ReaderOf(ov));
        if (ov->streamingReleaseOvBufferCallback) ov->streamingReleaseOvBufferCallback(ov->streamingReleaseOvBufferTag);
        *ov = {};
        return OK;
    });
}

int32_t vrin_ov_read(VRINAUDIO_OV_DATA* ov) {
    return Call([&](Library&) { return ReadFrames(ov, ReaderOf(ov).pageFrames); });
}

void vrin_ov_read_fully(VRINAUDIO_OV_DATA* ov) {
    Call([&](Library&) { return ReadFrames(ov, ReaderOf(ov).framesLeft); });
}

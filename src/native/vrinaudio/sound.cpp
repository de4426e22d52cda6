/*
 * Checks and describes sound formats and turns outside data into 16-bit samples. DecodeFrames
 * pulls from a decoder until it has all it was asked for, and CopyPcm converts raw memory in one
 * go. Both throw Failure rather than return a partial sound.
 */
#include "native/vrinaudio/sound.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace Vrin::Mixing {

bool SoundFormat::IsPlayable() const {
    constexpr int32_t highestRate = 768'000;
    // Keeps the byte size within an int32_t: at most 1,073,741,823 samples, or 536,870,911 stereo
    // frames. Info relies on this when it narrows pcmSize.
    constexpr int64_t mostSamples = std::numeric_limits<int32_t>::max() / sizeof(int16_t);
    return (channels == 1 || channels == 2) && rate > 0 && rate <= highestRate && frames > 0 &&
           frames <= mostSamples / channels;
}

VRINAUDIO_BUFFER_INFO SoundFormat::Info() const {
    const int32_t frameSize = channels * int32_t{sizeof(int16_t)};
    return {.pcmSize = static_cast<int32_t>(frames * frameSize),
            .frequency = rate,
            .channelCount = channels,
            .bitrate = 16,
            .secTimeLength = static_cast<float>(Seconds()),
            .pcmSizePerSec = rate * frameSize};
}

std::vector<int16_t> DecodeFrames(Decoder& decoder, int64_t frames) {
    // A file can claim any length, so beyond a few minutes memory is taken only as samples really arrive.
    constexpr size_t trusted = 1 << 25, step = 1 << 16;
    const size_t total = frames * decoder.Format().channels;

    std::vector<int16_t> samples;
    samples.reserve(std::min(total, trusted));
    while (samples.size() < total) {
        // The step is even, so each read of a stereo source covers whole frames.
        const size_t count = std::min(step, total - samples.size());
        samples.resize(samples.size() + count);
        if (!decoder.Read(std::span(samples).last(count))) throw Failure{ERR_OV_FAIL};
    }
    return samples;
}

Sound CopyPcm(const void* pcm, int32_t size, int32_t pcmFormat, int32_t rate) {
    // The range test and the channel test below rely on the numeric order of the formats, with
    // mono before stereo.
    if (pcmFormat < FORMAT_MONO8 || pcmFormat > FORMAT_STEREO16) throw Failure{ERR_IO_NOT_SUPPORT};
    const int32_t channels = pcmFormat >= FORMAT_STEREO8 ? 2 : 1;
    const int32_t sampleSize = pcmFormat == FORMAT_MONO16 || pcmFormat == FORMAT_STEREO16 ? 2 : 1;

    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo make 2 frames. A size
    // of zero or less gives no frames and is refused below.
    const SoundFormat format{channels, rate, size / (channels * sampleSize)};
    if (!pcm || !format.IsPlayable()) throw Failure{ERR_LOAD_INVALID_BUFFER};

    std::vector<int16_t> samples(format.frames * channels);
    if (sampleSize == 2) {
        std::memcpy(samples.data(), pcm, samples.size() * sizeof(int16_t));
    } else {
        // Eight-bit samples are unsigned with their middle at 128, so 0 becomes -32,768, 128
        // becomes 0 and 255 becomes 32,512.
        std::ranges::transform(std::span(static_cast<const uint8_t*>(pcm), samples.size()), samples.begin(),
                               [](uint8_t sample) { return static_cast<int16_t>((sample - 128) * 256); });
    }
    return {format, std::move(samples)};
}

}  // namespace Vrin::Mixing

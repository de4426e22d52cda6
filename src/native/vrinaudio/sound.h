#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "native/vrinaudio/codes.h"
#include "native/vrinaudio/records.h"

namespace Vrin::Mixing {

/// Ends an engine call with a code. It never leaves the library.
struct Failure {
    Code code;
};

/// The shape of a sound. A frame is one sample of each channel.
struct SoundFormat {
    int32_t channels = 0;
    int32_t rate = 0;
    int64_t frames = 0;

    /// Mono or stereo, at a rate and of a length that a real sound can have.
    bool IsPlayable() const;
    double Seconds() const { return static_cast<double>(frames) / rate; }
    VRINAUDIO_BUFFER_INFO Info() const;
};

/// Decoded samples: all of a buffer, or the ring that a stream keeps filled. Frame n lies at n modulo the capacity.
struct Sound {
    Sound(SoundFormat format, std::vector<int16_t> samples)
        : format(format), info(format.Info()), samples(std::move(samples)) {}

    int64_t Capacity() const { return std::ssize(samples) / format.channels; }

    SoundFormat format;
    VRINAUDIO_BUFFER_INFO info;
    std::vector<int16_t> samples;
};

/// A source of interleaved 16-bit samples.
class Decoder {
public:
    virtual ~Decoder() = default;

    virtual SoundFormat Format() const = 0;
    /// Fills all of `samples`; false when the source is damaged or runs out.
    virtual bool Read(std::span<int16_t> samples) = 0;
    virtual bool Seek(int64_t frame) = 0;
};

/// Decodes the next `frames` frames. Throws Failure.
std::vector<int16_t> DecodeFrames(Decoder& decoder, int64_t frames);

/// Copies PCM data of one of the PcmFormat layouts. Throws Failure.
Sound CopyPcm(const void* pcm, int32_t size, int32_t pcmFormat, int32_t rate);

}  // namespace Vrin::Mixing

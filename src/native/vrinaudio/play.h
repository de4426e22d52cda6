#pragma once

#include <memory>
#include <string>

#include "native/vrinaudio/mixer.h"

namespace Vrin::Mixing {

/// How much of a stream is kept decoded.
struct Paging {
    int32_t pages, preloadPages;
    float pageSeconds;
};

/// A taken play slot. It owns the mixer's voice of the same number and, for a stream, keeps that voice supplied.
class Play {
public:
    /// A play of a buffer, which must outlive it.
    Play(Mixer& mixer, int32_t id, int32_t key, int32_t bufferId, const Sound& buffer);
    /// A stream. Throws Failure.
    Play(Mixer& mixer, int32_t id, int32_t key, std::unique_ptr<Decoder> decoder, Paging paging);
    Play(const Play&) = delete;
    ~Play();

    std::string tag;

    int32_t Id() const { return id_; }
    int32_t Key() const { return key_; }
    /// -1 for a stream.
    int32_t BufferId() const { return bufferId_; }
    bool IsStream() const { return decoder_ != nullptr; }
    const Sound& GetSound() const { return *sound_; }
    Mixer::LockedVoice GetVoice() const { return mixer_.Lock(id_); }
    /// One of the STATE codes, or ERR_STREAMING_NOT_PLAYING before the start.
    int32_t State() const;
    VRINAUDIO_STREAMING_ADVANCED_INFO Pages() const;

    void Start(bool loop, float volume, float offsetSeconds, float panning);
    /// A time past the end wraps around in a loop, and otherwise ends the play.
    void Seek(double seconds);
    /// Tops a stream up by a page, and further if that leaves it below its preload. A damaged stream finishes.
    void Feed();

private:
    int64_t FramesAhead() const;
    bool Decode(int64_t frames);
    void DecodeOrFinish(int64_t frames);

    Mixer& mixer_;
    int32_t id_, key_, bufferId_ = -1;
    const Sound* sound_ = nullptr;

    std::unique_ptr<Decoder> decoder_;
    std::unique_ptr<Sound> ring_;
    Paging paging_{};
    int64_t pageFrames_ = 0;
    int64_t decoderFrame_ = 0;  ///< Where in the sound the decoder stands.
};

/// Clamps a value that a caller gave; one that is not a number counts as 0.
float Clamped(float value, float lowest, float highest);

}  // namespace Vrin::Mixing

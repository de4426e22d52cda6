/*
 * Drives one mixer voice, either over a finished buffer or over a ring that a decoder fills piece
 * by piece. Frame positions count on through every loop pass; the remainder by the sound's length
 * gives the place in the decoder, and the remainder by the ring's capacity the place in the ring.
 * Decode moves decodedUntil forward while the voice's cursor follows it, so a stream needs Feed
 * again and again to stay ahead. The voice is shared with the mixer and is locked only for short
 * steps, never across a decoder call.
 */
#include "native/vrinaudio/play.h"

#include <algorithm>
#include <cmath>

namespace Vrin::Mixing {
namespace {

constexpr int32_t MostPages = 1024;
/// A stream is handed to the voice in pieces this small, so that sound is back right after a seek.
constexpr int64_t ChunkFrames = 2048;

uint8_t AsByte(int64_t count) {
    return static_cast<uint8_t>(std::clamp<int64_t>(count, 0, 255));
}

}  // namespace

float Clamped(float value, float lowest, float highest) {
    // std::clamp would hand a NaN straight back, as every comparison with it is false.
    return std::isnan(value) ? 0 : std::clamp(value, lowest, highest);
}

Play::Play(Mixer& mixer, int32_t id, int32_t key, int32_t bufferId, const Sound& buffer)
    : mixer_(mixer), id_(id), key_(key), bufferId_(bufferId), sound_(&buffer) {
    GetVoice()->sound = sound_;
}

Play::Play(Mixer& mixer, int32_t id, int32_t key, std::unique_ptr<Decoder> decoder, Paging paging)
    : mixer_(mixer), id_(id), key_(key), decoder_(std::move(decoder)), paging_(paging) {
    if (paging.pages < 2 || paging.preloadPages < 0 || !(paging.pageSeconds > 0)) {
        throw Failure{ERR_STREAMING_INVALID_COUNT};
    }
    if (paging.pages > MostPages) throw Failure{ERR_STREAMING_TOO_MANY_COUNT};

    // However the pages are set, a ring holds no less than a few blocks and no more than a minute.
    const SoundFormat format = decoder_->Format();
    // With 4 pages of 20 seconds the limit is 60 / 4, so each page shrinks to 15 seconds, or
    // 661,500 frames at 44,100 Hz.
    const double seconds = std::min<double>(paging.pageSeconds, 60.0 / paging.pages);
    pageFrames_ = std::max(ChunkFrames, static_cast<int64_t>(seconds * format.rate));
    ring_ = std::make_unique<Sound>(format, std::vector<int16_t>(pageFrames_ * paging.pages * format.channels));
    sound_ = ring_.get();

    GetVoice()->decodedUntil = 0;
    // The destructor does not run when a constructor throws, so the voice is reset here by hand.
    // It is given its sound only after the preload has succeeded.
    if (!Decode(pageFrames_ * paging.preloadPages)) {
        *GetVoice() = {};
        throw Failure{ERR_STREAMING_LOAD_FAILED};
    }
    GetVoice()->sound = sound_;
}

// The body runs before the members are destroyed, so the voice is back to its defaults by the time
// the ring is freed.
Play::~Play() {
    *GetVoice() = {};
}

int32_t Play::State() const {
    const auto voice = GetVoice();
    switch (voice->state) {
        case Voice::State::Prepared: return ERR_STREAMING_NOT_PLAYING;
        case Voice::State::Playing: return voice->IsStarved() ? STATE_STREAMING_BUFFER_EMPTY : STATE_PLAYING;
        case Voice::State::Paused: return STATE_PAUSED;
        case Voice::State::Finished: return STATE_STOPPED;
    }
    return STATE_UNKNOWN;
}

VRINAUDIO_STREAMING_ADVANCED_INFO Play::Pages() const {
    // Only whole pages count: two and a half pages ahead give 2, and the half-empty page is then
    // reported as required.
    const int64_t filled = FramesAhead() / pageFrames_;
    return {.fixedCount = AsByte(paging_.pages),
            .bufferCount = AsByte(filled),
            .preloadCount = AsByte(paging_.preloadPages),
            .requireCount = AsByte(paging_.pages - filled),
            .bufferLimit = AsByte(MostPages)};
}

void Play::Start(bool loop, float volume, float offsetSeconds, float panning) {
    {
        // The scope ends before Seek, which locks the same voice itself.
        const auto voice = GetVoice();
        voice->state = Voice::State::Prepared;
        voice->loop = loop;
        voice->volume = Clamped(volume, 0, 1);
        voice->panning = Clamped(panning, -1, 1);
    }
    Seek(offsetSeconds);

    const auto voice = GetVoice();
    // Seek may have marked a damaged stream as finished, and that must not be overwritten.
    if (voice->state == Voice::State::Prepared) voice->state = Voice::State::Playing;
}

void Play::Seek(double seconds) {
    const SoundFormat& format = sound_->format;
    const double wanted = std::isfinite(seconds) ? std::max(0.0, std::round(seconds * format.rate)) : 0;
    const auto length = static_cast<double>(format.frames);
    {
        const auto voice = GetVoice();
        // In a sound of 441,000 frames at 44,100 Hz, 12.5 seconds is frame 551,250. A loop lands
        // on frame 110,250, and a single pass on the last frame, 440,999.
        const auto frame = static_cast<int64_t>(voice->loop ? std::fmod(wanted, length) : std::min(wanted, length - 1));
        // If the voice already stands on the frame, what is decoded stays usable. A first start at
        // 0 thus keeps the constructor's preload instead of decoding it twice.
        if (IsStream() && voice->Cursor() != static_cast<double>(frame))
            voice->decodedFrom = voice->decodedUntil = frame;
        voice->MoveTo(frame);
    }
    // Only the missing part is requested; a count of zero or less makes Decode return at once.
    if (IsStream()) DecodeOrFinish(pageFrames_ * std::max(1, paging_.preloadPages) - FramesAhead());
}

void Play::Feed() {
    if (IsStream()) DecodeOrFinish(std::max(pageFrames_, pageFrames_ * paging_.preloadPages - FramesAhead()));
}

int64_t Play::FramesAhead() const {
    const auto voice = GetVoice();
    return voice->decodedUntil - static_cast<int64_t>(voice->Cursor());
}

/// Appends up to `frames` frames to the ring. It writes only where the voice does not read, so it needs no lock.
bool Play::Decode(int64_t frames) {
    const Voice voice = *GetVoice();
    const SoundFormat& format = ring_->format;
    const int64_t capacity = ring_->Capacity();
    const auto cursor = static_cast<int64_t>(voice.Cursor());

    // Interpolation still reads the frame before the cursor.
    int64_t goal = std::min(voice.decodedUntil + frames, cursor - 1 + capacity);
    // Without a loop, decoding stops at the end of the pass that the cursor is in.
    if (!voice.loop) goal = std::min(goal, (cursor / format.frames + 1) * format.frames);

    for (int64_t next = voice.decodedUntil; next < goal;) {
        const int64_t inSound = next % format.frames, inRing = next % capacity;
        // A piece may cross neither the end of the sound nor the end of the ring. With a ring of
        // 10,000 frames and `next` at 19,000, at most 1,000 frames fit before the ring wraps.
        const int64_t count = std::min({goal - next, format.frames - inSound, capacity - inRing, ChunkFrames});
        const auto chunk = std::span(ring_->samples).subspan(inRing * format.channels, count * format.channels);
        // After the last frame decoderFrame_ equals the length while inSound is 0, so the next
        // pass of a loop starts with a seek.
        if ((inSound != decoderFrame_ && !decoder_->Seek(inSound)) || !decoder_->Read(chunk)) return false;

        decoderFrame_ = inSound + count;
        next += count;
        // Published only after the samples are in place, so the voice never counts on frames that
        // are still being written.
        GetVoice()->decodedUntil = next;
    }
    return true;
}

void Play::DecodeOrFinish(int64_t frames) {
    if (Decode(frames)) return;
    // No frame in a sound is -1, so the next Decode that reads anything has to seek first.
    decoderFrame_ = -1;
    GetVoice()->state = Voice::State::Finished;
}

}  // namespace Vrin::Mixing

#pragma once

#include <limits>

#include "native/vrinaudio/sound.h"

namespace Vrin::Mixing {

/// The output is interleaved stereo floats at this rate, asked for in blocks of this many frames.
inline constexpr int32_t OutputRate = 48000, BlockFrames = 256;

/// The part of a play that the device thread works on. Positions are frames of the sound, and keep counting when a
/// loop starts over.
class Voice {
public:
    enum class State { Prepared, Playing, Paused, Finished };

    static constexpr int64_t Endless = std::numeric_limits<int64_t>::max();

    const Sound* sound = nullptr;  ///< Null while the slot is free.
    State state = State::Prepared;
    bool loop = false;
    float volume = 1, panning = 0;
    int64_t decodedFrom = 0, decodedUntil = Endless;  ///< The frames that `sound` holds.

    double Cursor() const { return cursor_; }
    /// Whether the last block ran out of decoded frames.
    bool IsStarved() const { return starved_; }

    void MoveTo(int64_t frame);
    void Pause();

    /// Adds the next frames to `output`, whose first frame is number `outputFrame` of the device.
    void Mix(std::span<float> output, int64_t outputFrame, float masterVolume);

    /// The second of the sound that is heard at a frame of the device. It only goes back on a seek or a loop.
    double SecondsHeardAt(double outputFrame);

private:
    struct Stereo {
        float left = 0, right = 0;
    };

    double Step() const { return static_cast<double>(sound->format.rate) / OutputRate; }
    int64_t End() const;
    void Render(float* output, int64_t frames, Stereo targetGain, int64_t lastFrame);

    double cursor_ = 0;       ///< The next frame to mix.
    double heard_ = 0;        ///< The latest position reported.
    int64_t mixedUntil_ = 0;  ///< The device frame at which the cursor will be heard.
    Stereo gain_;
    bool sounding_ = false;  ///< While set, a change of gain is eased in, so that it does not click.
    bool starved_ = false;
};

}  // namespace Vrin::Mixing

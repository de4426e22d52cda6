/*
 * Adds the playing voices into one stereo block and counts output frames, so that a clock time can
 * be turned into a position in a voice. Mix notes the first frame of its block and when it is
 * heard, and SecondsHeard reckons from the latest such pair.
 */
#include "native/vrinaudio/mixer.h"

#include <algorithm>
#include <cstring>

namespace Vrin::Mixing {

void Mixer::Mix(std::span<float> output, uint64_t heardAt) {
    std::memset(output.data(), 0, output.size_bytes());

    const std::lock_guard lock(mutex_);
    // Counts on even while held: 960 samples are 480 frames.
    blockFrame_ = std::exchange(nextFrame_, nextFrame_ + std::ssize(output) / 2);
    blockHeardAt_ = heardAt;
    if (held_) return;

    bool audible = false;
    for (Voice& voice : voices_) {
        if (!voice.sound || voice.state != Voice::State::Playing) continue;
        voice.Mix(output, blockFrame_, masterVolume_);
        audible = audible || voice.volume > 0;
    }
    if (!audible) return;
    for (float& sample : output) sample = sample < -1 ? -1 : sample > 1 ? 1 : sample;
}

double Mixer::SecondsHeard(int32_t voice, uint64_t now) {
    const std::lock_guard lock(mutex_);
    // Signed, because the block may lie ahead of now: 5000 microseconds ahead gives -0.005
    // seconds, or 240 frames back at 48 kHz.
    const double sinceBlock = static_cast<double>(static_cast<int64_t>(now - blockHeardAt_)) / 1e6;
    return voices_[voice].SecondsHeardAt(static_cast<double>(blockFrame_) + sinceBlock * OutputRate);
}

void Mixer::SetHeld(bool held) {
    const std::lock_guard lock(mutex_);
    held_ = held;
}

void Mixer::SetMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    masterVolume_ = volume;
}

}  // namespace Vrin::Mixing

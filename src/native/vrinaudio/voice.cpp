/*
 * Mixes one sound into a stereo block, resampling it and gliding between gains. Mix works out how
 * many output frames the decoded samples allow, Render adds them to the block, and the cursor then
 * moves on by as much. The cursor is never wrapped in a loop; the sampler and the reported time
 * take remainders instead. Because mixing runs ahead of the ear, heard_ is tracked apart from
 * cursor_.
 */
#include "native/vrinaudio/voice.h"

#include <algorithm>
#include <cmath>

namespace Vrin::Mixing {
namespace {

constexpr float SampleScale = 1.0F / 32768;
constexpr int64_t GainRampFrames = 128;
/// The frames after the cursor that interpolation reads.
constexpr int64_t LookAhead = 2;

/// Reads a sound between its frames.
struct Sampler {
    const int16_t* samples;
    int64_t channels, capacity, first, last;

    float At(int64_t frame, int channel) const {
        // Frames outside the decoded range repeat its nearest edge, so just after a seek or at the
        // very end no stale ring data is read.
        frame = frame < first ? first : frame > last ? last : frame;
        return samples[frame % capacity * channels + channel];
    }

    /// A Catmull-Rom curve through the four nearest frames.
    float Between(int64_t frame, float t, int channel) const {
        const float b = At(frame, channel);
        if (t == 0) return b;

        const float a = At(frame - 1, channel), c = At(frame + 1, channel), d = At(frame + 2, channel);
        // Halfway, at t = 0.5, the weights of a, b, c and d are -1/16, 9/16, 9/16 and -1/16.
        return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
    }
};

}  // namespace

void Voice::MoveTo(int64_t frame) {
    cursor_ = heard_ = static_cast<double>(frame);
    sounding_ = false;
}

void Voice::Pause() {
    state = State::Paused;
    heard_ = cursor_;
    // The next block then starts at its full gain instead of ramping from an old one.
    sounding_ = false;
}

void Voice::Mix(std::span<float> output, int64_t outputFrame, float masterVolume) {
    const int64_t end = End();
    // Short of the end, the voice stops early enough for interpolation to find its next two
    // frames. At the end the sampler repeats the last frame instead.
    const int64_t playable = decodedUntil >= end ? end : decodedUntil - LookAhead;
    const int64_t wanted = std::ssize(output) / 2;
    // From cursor 10 with 15 playable and a step of 2, 2.5 rounds up to 3 frames, read at 10, 12
    // and 14.
    const double left = std::ceil((static_cast<double>(playable) - cursor_) / Step());
    const auto frames = static_cast<int64_t>(std::clamp(left, 0.0, static_cast<double>(wanted)));

    if (frames > 0) {
        const float level = volume * masterVolume * SampleScale;
        // Panning only lowers the far side: 0.5 gives the left half its level and leaves the right
        // at full.
        const Stereo gain{level * std::min(1.0F, 1 - panning), level * std::min(1.0F, 1 + panning)};
        Render(output.data(), frames, gain, std::min(decodedUntil, end) - 1);
        cursor_ += static_cast<double>(frames) * Step();
        mixedUntil_ = outputFrame + frames;
    }

    starved_ = frames < wanted;
    if (cursor_ >= static_cast<double>(end)) {
        // Standing on `end` itself would count as the next pass in End, so the cursor is held on
        // the last frame.
        cursor_ = static_cast<double>(end - 1);
        state = State::Finished;
    }
}

double Voice::SecondsHeardAt(double outputFrame) {
    const double stillToBeHeard = std::max(0.0, static_cast<double>(mixedUntil_) - outputFrame);
    // With the cursor at 48,000, a step of 1 and 480 mixed frames still to come, 47,520 has been
    // heard. The maximum keeps the time from running backwards, also right after a seek.
    heard_ = std::max(heard_, cursor_ - stillToBeHeard * Step());
    return std::fmod(heard_, static_cast<double>(sound->format.frames)) / sound->format.rate;
}

int64_t Voice::End() const {
    const int64_t length = sound->format.frames;
    // With a length of 1,000 and the cursor at 2,300, the end is 3,000.
    return loop ? Endless : (static_cast<int64_t>(cursor_) / length + 1) * length;
}

void Voice::Render(float* output, int64_t frames, Stereo targetGain, int64_t lastFrame) {
    const Stereo startGain = std::exchange(sounding_, true) ? gain_ : targetGain;
    gain_ = targetGain;
    // Gains are not negative, so a sum of 0 means silence throughout. Mix still moves the cursor
    // on.
    if (startGain.left + startGain.right + targetGain.left + targetGain.right == 0) return;

    const Sampler sampler{sound->samples.data(), sound->format.channels, sound->Capacity(), decodedFrom, lastFrame};
    const double step = Step();
    for (int64_t i = 0; i < frames; ++i) {
        // Computed from the start each time, so rounding errors do not pile up over the block.
        const double position = cursor_ + static_cast<double>(i) * step;
        const auto frame = static_cast<int64_t>(position);
        const auto fraction = static_cast<float>(position - static_cast<double>(frame));
        const float left = sampler.Between(frame, fraction, 0);
        const float right = sampler.channels == 2 ? sampler.Between(frame, fraction, 1) : left;

        const float ramp = i < GainRampFrames ? static_cast<float>(i) / GainRampFrames : 1;
        // Added rather than assigned, so that voices can share a block. A gain change is half done
        // at frame 64 and complete at 128.
        output[2 * i] += left * (startGain.left + (targetGain.left - startGain.left) * ramp);
        output[2 * i + 1] += right * (startGain.right + (targetGain.right - startGain.right) * ramp);
    }
}

}  // namespace Vrin::Mixing

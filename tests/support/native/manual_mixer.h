#pragma once

#include <cstdint>
#include <vector>

namespace Testing {

/// Stands in for the sound device on the manual clock. Make it before the audio engine starts, and call CatchUp
/// whenever the clock has moved.
class ManualMixer {
public:
    /// `speed` is the rate of the device's clock: at 1.001 it runs 0.1% fast.
    explicit ManualMixer(double speed = 1);
    ManualMixer(const ManualMixer&) = delete;
    ~ManualMixer();

    /// Pulls every block that a device would have asked for by now.
    void CatchUp();

    /// Pulls the next frames whatever the time, as interleaved stereo.
    std::vector<float> Take(int frames);

private:
    uint64_t NextFrameTime() const;

    double framesPerMicrosecond_;
    uint64_t startedAt_;
    int64_t framesPulled_ = 0;
};

}  // namespace Testing

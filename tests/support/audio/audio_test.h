#pragma once

#include "audio/charts/context.h"
#include "support/native/manual_mixer.h"
#include "support/native/test_sounds.h"
#include "support/platform/world_test.h"

namespace Testing {

/// Parses a chart's text. The chart library must be open.
Brevant::Result<Brevant::Context> OpenChart(std::string_view text);

/// A world with the chart library open and the audio engine mounted on a manual mixer. A complaint of the audio
/// binding is logged as an error.
class AudioTest : public WorldTest {
protected:
    explicit AudioTest(double deviceSpeed = 1);
    ~AudioTest() override;

    static constexpr float FrameSeconds = 0.02F;

    /// Runs frames, with the audio updates that the application makes in each.
    void Run(double seconds);

    ManualMixer mixer;
    MediaFolder media;
};

}  // namespace Testing

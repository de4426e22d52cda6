/*
 * Mounts the chart library and the audio engine for a test and runs them by hand. The constructor
 * opens the library, then the engine, then the players on the test's media folder, and the
 * destructor closes them in nearly the reverse order. Run supplies the fixed frame time, so no
 * real clock is needed.
 */
#include "support/audio/audio_test.h"

#include "audio/charts/stream.h"
#include "audio/engine/log.h"
#include "audio/players/audio_list.h"
#include "audio/players/bgm_player.h"
#include "audio/players/sound_fx.h"

namespace Testing {

using namespace Vrin;
using namespace Vrin::Wrapper;

Brevant::Result<Brevant::Context> OpenChart(std::string_view text) {
    const auto stream =
        Brevant::Stream::CreateFromMemory(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!stream) return {stream.code};

    auto chart = Brevant::Context::CreateFromStream(stream.obj);
    // The stream is disposed of only after the chart has been created from it, whether or not that
    // succeeded.
    stream.obj->Dispose();
    return chart;
}

AudioTest::AudioTest(double deviceSpeed) : mixer(deviceSpeed) {
    Brevant::Helper::Open();
    VrinAudio::Log::Set(LogType::Error, &Engine::Log::Error);
    VrinAudio::Mount(512, 32, FrameSeconds);

    const std::vector<BasePaths::Element> folders{{media.Uri()}};
    SoundFx::Open(folders);
    BgmPlayer::Open(folders);
    BgmPlayer::SetGetDeltaTimeCallback([] { return FrameSeconds; });
}

AudioTest::~AudioTest() {
    SoundFx::Close();
    BgmPlayer::Close();
    VrinAudio::Unmount();
    VrinAudio::Log::Set(LogType::Error, nullptr);
    Brevant::Helper::Close();
}

void AudioTest::Run(double seconds) {
    // Rounds to whole frames of 0.02 s: Run(1) makes 50 frames, and Run(0.005) makes none.
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) {
        Step();
        // The mixer catches up first, so the updates below see the sound as it stands after this
        // frame's step.
        mixer.CatchUp();
        VrinAudio::Update(FrameSeconds);
        AudioList::Update(FrameSeconds);
        BgmPlayer::Update();
    }
}

}  // namespace Testing

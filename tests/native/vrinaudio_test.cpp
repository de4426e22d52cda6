/*
 * Checks the audio engine by its output: most tests start sounds, take mixed frames by hand and
 * compare samples or the frames at which a click is heard. The fixture starts the engine with four
 * slots and ends it after each test. Streams are refilled by vrin_update, so Listen calls it
 * between blocks, and a test that leaves it out starves them. The last two tests use no fixture:
 * one reads an Ogg file directly, the other runs the engine on its own threads.
 */
#include "native/vrinaudio/vrinaudio.h"

#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "native/vrinaudio/manual_output.h"
#include "platform/runtime/clock.h"
#include "support/native/manual_mixer.h"
#include "support/native/test_sounds.h"
#include "support/platform/allocation_counter.h"

namespace {

using namespace std::chrono_literals;
using namespace Vrin;
using testing::ElementsAre;
using testing::IsEmpty;

// The output rate, at which the frame numbers below are counted.
constexpr int Rate = 48000;

class AudioEngine : public testing::Test {
protected:
    // The mixer and the folder are members, so they exist before the engine starts and are
    // destroyed only after the destructor has ended it.
    AudioEngine() { vrin_init(4, 4, 0.02F); }
    ~AudioEngine() override { vrin_terminate(); }

    static int LoadPcm(const std::vector<int16_t>& samples, int format = FORMAT_MONO16, int rate = Rate) {
        // The size is given in bytes, two for each sample, and stereo samples alternate between
        // left and right.
        return vrin_buffer_load(samples.data(), static_cast<int>(samples.size() * 2), format, rate);
    }

    static int LoadWhole(const std::string& uri) {
        // The length includes the closing zero of the text.
        return vrin_buffer_load_from_ov_oneshot_from_uri(uri.c_str(), static_cast<int>(uri.size()) + 1);
    }

    static int LoadStream(const std::string& uri) {
        return vrin_buffer_load_from_ov_streaming_from_uri(uri.c_str(), static_cast<int>(uri.size()) + 1, 4, 2, 0.05F);
    }

    /// Takes frames as a game would, with an update between small blocks.
    std::vector<float> Listen(int frames) {
        std::vector<float> output;
        // The last block may be shorter than 250 frames, so exactly the requested number is taken.
        for (; frames > 0; frames -= 250) {
            std::ranges::copy(mixer.Take(std::min(frames, 250)), std::back_inserter(output));
            vrin_update(0);
        }
        return output;
    }

    /// Which of the next frames are loud.
    std::vector<int> Clicks(int frames) {
        const auto output = Listen(frames);
        std::vector<int> clicks;
        for (int frame = 0; frame < frames; ++frame) {
            // The output is stereo, so the left sample of a frame is at twice its number. The
            // limit lies well below the click's 0.9, since the encoding does not keep samples
            // exactly. Frames count from the start of this call, not of the sound.
            if (output[2 * frame] > 0.5F) clicks.push_back(frame);
        }
        return clicks;
    }

    Testing::ManualMixer mixer;
    Testing::MediaFolder media;
};

/// Half a second with a click at frame 12000, held whole or streamed.
class Click : public AudioEngine, public testing::WithParamInterface<bool> {
protected:
    int Start(bool loop, float offset = 0) {
        std::vector<float> samples(Rate / 2);
        samples[12000] = 0.9F;
        const std::string uri = media.Write("click.a", Testing::EncodeOgg(samples, 1, Rate));
        return GetParam() ? vrin_streaming_play(LoadStream(uri), loop, 1, offset)
                          : vrin_play_advanced(LoadWhole(uri), loop, 1, offset, 0);
    }
};

INSTANTIATE_TEST_SUITE_P(, Click, testing::Bool(), [](const auto& info) { return info.param ? "Streamed" : "Whole"; });

TEST_P(Click, LandsAtItsFrameAndThenFreesTheSlot) {
    const int play = Start(false);
    // The sound has 24000 frames, so within these 48000 it also ends and gives its slot back.
    EXPECT_THAT(Clicks(Rate), ElementsAre(12000));
    EXPECT_EQ(vrin_get_state(play), ERR_PLAY_NOT_PLAYING);
    EXPECT_EQ(vrin_query_idle_count(), 4);
}

TEST_P(Click, FollowsOffsetsAndSeeks) {
    const int play = Start(false, 0.2F);
    // The offset of 0.2 seconds skips 9600 frames, and the click at 12000 comes after 2400.
    EXPECT_THAT(Clicks(3000), ElementsAre(2400));

    // This seeks back from frame 12600 to 6000, so the click is heard a second time. 0.125 has an
    // exact binary form, which allows the comparison without a tolerance.
    vrin_set_time(play, 0.125F);
    EXPECT_EQ(vrin_get_time(play), 0.125F);
    EXPECT_THAT(Clicks(7000), ElementsAre(6000));
}

TEST_P(Click, WaitsOutPausesAndTheGate) {
    const int play = Start(false);
    Listen(5000);
    vrin_pause(play);
    vrin_pause_all(true);
    // Opening the gate for all must not wake a sound that was paused by itself.
    vrin_pause_all(false);
    EXPECT_THAT(Clicks(Rate), IsEmpty());

    vrin_pause_all(true);
    // The reverse holds too: a resumed sound goes on waiting while the gate is shut.
    vrin_resume(play);
    EXPECT_THAT(Clicks(Rate), IsEmpty());
    vrin_pause_all(false);
    // 5000 frames were heard before the pause and none was lost during it, so 7000 remain until
    // the click.
    EXPECT_THAT(Clicks(Rate), ElementsAre(7000));
}

TEST_P(Click, LoopsWithoutAGapUntilToldToEnd) {
    const int play = Start(true);
    // Clicks exactly 24000 frames apart, the length of the sound, leave no room for a gap at the
    // seam.
    EXPECT_THAT(Clicks(70000), ElementsAre(12000, 36000, 60000));
    // After 70000 frames the third round is at 22000, past its click, so the last 2000 frames are
    // silent and then the play ends.
    vrin_set_repeat(play, false);
    EXPECT_THAT(Clicks(Rate), IsEmpty());
    EXPECT_EQ(vrin_get_play_count(), 0);
}

TEST_F(AudioEngine, AStarvedStreamWaitsAndLosesNothing) {
    // The tone ends between two output frames, so rounding cannot decide how many there are.
    const std::string uri = media.Write("tone.a", Testing::ToneOgg(0.501, 44100));
    // The same tone held whole gives the samples that the stream has to match. It is over before
    // the stream starts, as it lasts only half of the second taken.
    vrin_play(LoadWhole(uri), false, 1);
    const auto expected = Listen(Rate);

    const int play = vrin_streaming_play(LoadStream(uri), false, 1, 0);
    // A whole second is taken in one go, with no update to refill the stream, so it runs dry and
    // the rest of the block is silence.
    auto heard = mixer.Take(Rate);
    EXPECT_EQ(vrin_get_state(play), STATE_STREAMING_BUFFER_EMPTY);

    while (heard.back() == 0) heard.pop_back();
    // With the silence of the wait cut off, the sound after the refill has to join on where the
    // stream stopped.
    vrin_update(0);
    std::ranges::copy(Listen(Rate), std::back_inserter(heard));
    // Pointwise needs two ranges of the same length, so the silence after the tone is cut to
    // match.
    heard.resize(expected.size());
    EXPECT_THAT(heard, testing::Pointwise(testing::FloatNear(1e-4F), expected));
}

TEST_F(AudioEngine, ResamplesAtTheRightPitch) {
    // The same function gives the source at its own rate and the expected output at 48000, so a
    // wrong pitch shows as a growing difference.
    const auto wave = [](int frame, int rate) { return 0.5 * std::sin(2 * std::numbers::pi * 440 * frame / rate); };
    for (const int rate : {11025, 44100, 96000}) {
        std::vector<int16_t> samples(rate / 10);
        for (int i = 0; i < std::ssize(samples); ++i) samples[i] = static_cast<int16_t>(wave(i, rate) * 32768);
        vrin_play(LoadPcm(samples, FORMAT_MONO16, rate), false, 1);

        const auto output = Listen(5000);
        // A tenth of a second is about 4800 output frames. The first ten and the last few are left
        // out, as a sample at the edge lacks neighbours to interpolate between. Listening for 5000
        // frames ends this play before the next rate begins.
        for (int frame = 10; frame < 4780; ++frame) ASSERT_NEAR(output[2 * frame], wave(frame, Rate), 0.001) << rate;
    }
}

TEST_F(AudioEngine, AppliesVolumeAndPanningAndClipsTheSum) {
    const int buffer = LoadPcm({16384, -8192}, FORMAT_STEREO16);
    vrin_play_advanced(buffer, false, 0.5F, 0, 0.5F);
    // 16384 of 32768 is 0.5, halved by the volume to 0.25 and by the panning to 0.125 on the left.
    // The right side, -0.25, is halved by the volume only.
    EXPECT_THAT(Listen(1), ElementsAre(0.125F, -0.125F));

    for (int i = 0; i < 3; ++i) vrin_play(buffer, false, 1);
    // The left sum of 1.5 is clipped to 1, while the right sum of -0.75 is within range and stays.
    EXPECT_THAT(Listen(1), ElementsAre(1, -0.75F));

    vrin_set_volume_master(0.5F);
    vrin_play(buffer, true, 1);
    EXPECT_THAT(Listen(1), ElementsAre(0.25F, -0.125F));
}

TEST_F(AudioEngine, ReportsWhatIsHeardBetweenBlocks) {
    const int play = vrin_play(LoadPcm(std::vector<int16_t>(Rate)), false, 1);
    for (int millisecond = 0; millisecond < 100; ++millisecond) {
        mixer.CatchUp();
        // The time has to follow the clock millisecond by millisecond. One that moved only when a
        // block was mixed would jump by more than the 0.01 milliseconds allowed here.
        ASSERT_NEAR(vrin_get_time(play), millisecond / 1000.0, 1e-5);
        Engine::Clock::Advance(1ms);
    }
}

TEST_F(AudioEngine, MixesWithoutAllocating) {
    vrin_streaming_play(LoadStream(media.Write("tone.a", Testing::ToneOgg(1))), true, 1, 0);
    std::vector<float> block(512);

    // Counting starts here, after the stream and the block have taken their memory, so only the
    // mixing itself is measured.
    const Testing::AllocationCounter allocations;
    Vrin::Mixing::Pull(block, 0);
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(AudioEngine, SlotsRunOutAndKeysTellTheirUsersApart) {
    const int buffer = LoadPcm({1, 2, 3});
    // The key is read while the sound still holds its slot, for comparison once another has taken
    // it.
    const int first = vrin_play(buffer, true, 1), firstKey = vrin_get_unique_key(first);
    for (int i = 0; i < 3; ++i) vrin_play(buffer, true, 1);
    EXPECT_EQ(vrin_play(buffer, true, 1), ERR_PLAY_FULL);

    vrin_stop(first);
    EXPECT_EQ(vrin_play(buffer, true, 1), first);
    // The number of the slot is the same again, and only the key shows that the earlier sound is
    // gone.
    EXPECT_LT(vrin_is_valid(first, firstKey), 0);

    vrin_buffer_release(buffer);
    // Releasing a buffer also stops the four sounds that play from it.
    EXPECT_EQ(vrin_get_play_count(), 0);
    EXPECT_EQ(vrin_play(buffer, true, 1), ERR_PLAY_INVALID_BUFFER);
}

TEST_F(AudioEngine, RefusesBadFiles) {
    const std::string good = Testing::ToneOgg(5, 44100);
    // Both ways of loading must give the same code. The garbage starts with the mark of an Ogg
    // page, so a look at the first bytes would not expose it. One cut falls inside the last page.
    // The other removes that page entirely, so the remaining pages are intact and only the end of
    // the stream is missing.
    const std::pair<std::string, int> cases[] = {
        {media.Uri("missing.a"), ERR_IO_NOT_FOUND},
        {media.Uri(), ERR_IO_NOT_FOUND},
        {media.Write("empty.a", ""), ERR_OV_FAIL},
        {media.Write("garbage.a", "OggS" + std::string(9000, '\x04')), ERR_OV_FAIL},
        {media.Write("cut.a", good.substr(0, good.size() - 10)), ERR_OV_FAIL},
        {media.Write("cut-at-page.a", good.substr(0, good.rfind("OggS"))), ERR_OV_FAIL},
        {"http://localhost/sound.a", ERR_IO_NOT_SUPPORT},
        {"", ERR_IO_BAD_LOCATION},
    };
    for (const auto& [uri, code] : cases) {
        EXPECT_EQ(LoadWhole(uri), code) << uri;
        EXPECT_EQ(LoadStream(uri), code) << uri;
    }
    // A failed load leaves no play behind.
    EXPECT_EQ(vrin_get_play_count(), 0);
}

TEST_F(AudioEngine, FindsNamesInThePackageOnly) {
    media.Write("tone.a", Testing::ToneOgg(0.1));
    // From here on the folder stands for the package, and names without a scheme are looked up in
    // it.
    vrin_aasset_openFromNative(media.Path().c_str(), nullptr);
    EXPECT_GE(LoadWhole("tone.a"), 0);
    // Of such an address, the part after the assets folder is the name.
    EXPECT_GE(LoadWhole("JAR:file:///game.apk!/assets/tone.a"), 0);
    // This path leads to the very same file, but it leaves the folder on the way and is refused
    // for that.
    EXPECT_EQ(LoadWhole("../" + media.Path().filename().string() + "/tone.a"), ERR_IO_BAD_LOCATION);
    vrin_aasset_closeFromNative();
}

TEST(OggReader, GivesPagesUntilItFinishes) {
    const std::string file = Testing::ToneOgg(1);
    VRINAUDIO_OV_DATA ov;
    ASSERT_EQ(vrin_ov_open(&ov, file.data(), static_cast<int>(file.size()), true, 0.75F), OK);
    // The tone has 16000 frames in its one second, so a page of 0.75 seconds holds 12000, the next
    // read gives the remaining 4000, and after that comes a status instead of a count.
    EXPECT_EQ(vrin_ov_read(&ov), 12000);
    EXPECT_EQ(vrin_ov_read(&ov), 4000);
    EXPECT_EQ(vrin_ov_read(&ov), FINISHED);
    EXPECT_EQ(vrin_ov_close(&ov), OK);
}

TEST(SoundDevice, PlaysToTheEndByItselfEvenWithoutHardware) {
    // The driver is read from the environment when the sound device opens, so the name has to be
    // set before the engine starts.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    // The fixture would have started the engine already, and a second start is refused, as the
    // next line shows.
    ASSERT_EQ(vrin_init(1, 1, 0.005F), OK);
    EXPECT_EQ(vrin_init(1, 1, 0.005F), ERR_INIT_ALREADY);
    EXPECT_EQ(vrin_async_start(0), OK);

    const std::string file = Testing::ToneOgg(0.1);
    const int play =
        vrin_buffer_load_from_ov_streaming(file.data(), static_cast<int>(file.size()), nullptr, nullptr, 2, 0, 0.25F);
    // Loading a stream already returns the number of its play, and starting it gives the same
    // number back.
    EXPECT_EQ(vrin_streaming_play(play, false, 1, 0), play);
    EXPECT_EQ(vrin_restore(), OK);
    // Nothing here takes frames or calls for an update, so the count can fall only if the engine
    // runs by itself. The limit on the waits makes a stuck sound fail the check below instead of
    // hanging the test.
    for (int waits = 0; waits < 2000 && vrin_get_play_count() > 0; ++waits) vrin_sleep(10);
    EXPECT_EQ(vrin_get_play_count(), 0);

    vrin_terminate();
    // The environment belongs to the whole process, so later tests would otherwise meet the
    // unusable driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

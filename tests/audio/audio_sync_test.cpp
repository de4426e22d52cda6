/*
 * Tests the controller that keeps playing music at the time of a chart by seeking when the two
 * drift apart. The short tests feed it chosen times while the music stands at a known position,
 * and count seeks through its history. The long test lets a chart and the music run side by side
 * for ten minutes, with a device clock that is exact, slow or fast. The sound and the play are set
 * up once in the shared base.
 */
#include "audio/charts/player.h"
#include "audio/engine/vrin_audio.h"
#include "audio/players/audio_sync_controller.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Vrin;
using Wrapper::AudioSyncController;
using Priority = AudioSyncController::Priority;

class AudioSync : public Testing::AudioTest {
protected:
    explicit AudioSync(double deviceSpeed = 1) : AudioTest(deviceSpeed) {
        constexpr int rate = 4000;
        // One byte per sample makes 610 seconds, so the music outlasts the ten minutes of the long
        // test.
        const std::vector<uint8_t> samples(610 * rate);
        music.OpenByNativeBuffer(samples.data(), static_cast<int>(samples.size()), FORMAT_MONO8, rate);
        play = music.Play(0);
        // Seeks are counted from the history, so it has to be on before the first update.
        sync.SetUseHistory(true);
    }

    size_t Seeks() const { return sync.GetHistory()->size(); }

    VrinAudio music;
    int play = -1;
    AudioSyncController sync;
};

TEST_F(AudioSync, SeeksOnlyWhenADriftLasts) {
    for (int check = 0; check < 20; ++check) EXPECT_TRUE(sync.Update(play, 0.0334F, false));
    // A check within the limit starts the count afresh. Twenty further drifting checks are
    // therefore still too few, and the next one seeks.
    EXPECT_FALSE(sync.Update(play, 0.0333F, true));
    for (int check = 0; check < 20; ++check) sync.Update(play, 0.04F, false);
    EXPECT_EQ(Seeks(), 0U);

    EXPECT_TRUE(sync.Update(play, 0.04F, false));
    EXPECT_EQ(VrinAudio::GetTime(play), 0.04F);

    sync.SetIsHighLatency(true);
    sync.Update(play, 1.04F, true);
    // With high latency the seek aims ahead: for 1.04 it lands at 1.54.
    EXPECT_FLOAT_EQ(VrinAudio::GetTime(play), 1.54F);

    VrinAudio::Pause(play);
    EXPECT_FALSE(sync.Update(play, 9, true));
}

// Ten calm checks in a row bring the priority down. The drift of 0.025 after the first nine breaks
// the row, so the count begins again.
TEST_F(AudioSync, APriorityLapsesAfterCalmChecksInARow) {
    sync.SetPriority(Priority::High);
    for (int check = 0; check < 9; ++check) sync.Update(play, 0, false);
    EXPECT_TRUE(sync.Update(play, 0.025F, false));
    for (int check = 0; check < 9; ++check) sync.Update(play, 0, false);
    EXPECT_EQ(sync.CurrentPriority(), Priority::High);
    sync.Update(play, 0, false);
    EXPECT_EQ(sync.CurrentPriority(), Priority::Low);
}

TEST_F(AudioSync, TheToleranceTightensAndThenLoosens) {
    sync.SetPriority(Priority::High);
    sync.Update(play, 0.025F, true);
    for (int seek = 1; seek <= 4; ++seek) {
        // A drift of 0.027 still calls for a correction before each of these four forced seeks;
        // after the last one it is tolerated.
        EXPECT_GT(sync.GetDeltaTime(0.027F, 0, sync.CheckTimeLow()), 0);
        sync.Update(play, static_cast<float>(seek), true);
    }
    EXPECT_EQ(sync.GetDeltaTime(0.027F, 0, sync.CheckTimeLow()), 0);
}

/// The parameter is the speed of the device's clock.
class TenMinutes : public testing::WithParamInterface<double>, public AudioSync {
protected:
    TenMinutes() : AudioSync(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, TenMinutes, testing::Values(0.999, 1.0, 1.001));

// A clock that is off by a thousandth gains or loses 0.6 seconds in ten minutes, far more than the
// 0.040 allowed, so it takes seeks to pass.
TEST_P(TenMinutes, KeepTheMusicWithTheChart) {
    const auto chart = Brevant::Player::Create(Testing::OpenChart("brevant-chart 1\nlength 460800\nend").obj).obj;
    chart->Play();
    sync.SetPriority(Priority::High);

    double worst = 0;
    while (!chart->Ended()) {
        Engine::Clock::Advance(std::chrono::microseconds(16'667));
        // The mixer has to follow the clock before the times are compared.
        mixer.CatchUp();
        chart->Update();
        // Measured before the update, so that a drift counts in full before it is corrected.
        worst = std::max(worst, std::abs(VrinAudio::GetTime(play) - chart->Time()));
        sync.Update(play, static_cast<float>(chart->Time()), false);
    }

    RecordProperty("worst_microseconds", static_cast<int>(worst * 1e6));
    EXPECT_LT(worst, 0.040);
    // An exact clock must need no seek at all, and an inexact one at least one.
    EXPECT_EQ(Seeks() == 0, GetParam() == 1) << Seeks() << " seeks";
}

}  // namespace

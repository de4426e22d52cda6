/*
 * Drives the background music player with four-second tones and checks volumes, play positions and
 * play counts after exact stretches of time. Single starts a piece that fades out whatever else
 * plays, Play loops a region, and PauseAll and ResumeAll act on the pieces through fades. Run
 * moves time forward, so each expected value follows from the seconds run so far.
 */
#include "audio/players/bgm_data.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Vrin;
using namespace Vrin::Wrapper;

class Bgm : public Testing::AudioTest {
protected:
    Bgm() {
        const std::string tone = Testing::ToneOgg(4);
        media.Write("a", tone);
        media.Write("b", tone);
    }

    static BgmPlayer::Entry Single(const std::string& name, bool streaming = true) {
        return BgmPlayer::PlaySingle(0, name, true, streaming, false, 1, 0, 0, 0, 0, 0, 1, false);
    }

    static float VolumeOf(const BgmPlayer::Entry& entry) { return VrinAudio::GetVolume(entry->PlayId()); }
};

TEST_F(Bgm, ASingleMusicFadesTheOthersOutAndIsNotRestarted) {
    const auto a = Single("a");
    Run(0.2);
    const auto b = Single("b");
    Run(0.5);
    EXPECT_NEAR(VolumeOf(a), 0.5, 0.02);

    // Asking for the music that is already playing returns the same entry at its old position. A
    // different streaming flag, as below, makes a new one.
    EXPECT_EQ(Single("b"), b);
    EXPECT_NEAR(b->Time(), 0.5, 0.02);
    Run(0.6);
    EXPECT_FALSE(BgmPlayer::IsPlaying(0, "a"));

    EXPECT_NE(Single("b", false), b);
    Run(4.1);
    EXPECT_EQ(BgmPlayer::Count(), 0);
    EXPECT_EQ(VrinAudio::GetPlayCount(), 0);
}

TEST_F(Bgm, ARegionFadesWaitsAndLoopsOnOnePlay) {
    for (const bool streaming : {true, false}) {
        // Loops from second 1 to 2 with 0.4 s fades and a 0.5 s wait. At 0.9 s, 0.1 s of the
        // region is left, so the volume is 0.8 * 0.1 / 0.4 = 0.2; at 1.8 s the second pass is 0.3
        // s in.
        const auto entry = BgmPlayer::Play(0, "a", true, streaming, true, 0.8F, 1, 2, 0.4F, 0.4F, 0.5F);
        EXPECT_EQ(VolumeOf(entry), 0);
        Run(0.2);
        EXPECT_NEAR(VolumeOf(entry), 0.4, 0.03);
        Run(0.7);
        EXPECT_NEAR(VolumeOf(entry), 0.2, 0.03);
        Run(0.5);
        EXPECT_EQ(VolumeOf(entry), 0);
        Run(0.4);
        EXPECT_NEAR(entry->Time(), 1.3, 0.05);
        EXPECT_EQ(VrinAudio::GetPlayCount(), 1);
    }
}

TEST_F(Bgm, PausesAndResumesThroughFades) {
    ASSERT_TRUE(BgmPlayer::Preload(0, "a", true, true));
    const auto entry = Single("a");
    BgmPlayer::PauseAll(0.5F);
    Run(1);
    EXPECT_TRUE(entry->IsPaused());
    // The music keeps moving until its pause fade ends.
    EXPECT_NEAR(entry->Time(), 0.5, 0.04);

    BgmPlayer::ResumeAll(1);
    Run(0.5);
    EXPECT_NEAR(VolumeOf(entry), 0.5, 0.03);
    Run(0.6);
    EXPECT_EQ(VolumeOf(entry), 1);
}

TEST_F(Bgm, AReplacedMusicStaysGoneThroughAPauseAndAResume) {
    Single("a");
    Run(0.2);
    const auto b = Single("b");
    BgmPlayer::PauseAll(0.2F);
    Run(0.4);
    BgmPlayer::ResumeAll(0.2F);
    Run(0.8);
    EXPECT_FALSE(BgmPlayer::IsPlaying(0, "a"));
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(Bgm, APausedMusicThatASingleOneReplacesStopsAtOnce) {
    const auto a = Single("a");
    Run(0.2);
    BgmPlayer::PauseAll(0);
    const auto b = Single("b");
    EXPECT_FALSE(BgmPlayer::IsPlaying(0, "a"));
    EXPECT_FALSE(a->IsValid());

    BgmPlayer::ResumeAll(0);
    Run(2);
    EXPECT_EQ(BgmPlayer::Count(), 1);
    EXPECT_EQ(VrinAudio::GetPlayCount(), 1);
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(Bgm, APauseTakesEffectWhenItsFadeMeetsTheEndOfALoop) {
    const auto entry = BgmPlayer::Play(0, "a", true, true, true, 1, 1, 2, 0, 0, 0);
    // The position is now 1.8, so the half-second fade would end at 2.3, beyond the region's end
    // at 2.
    Run(0.8);
    BgmPlayer::PauseAll(0.5F);
    Run(0.6);
    EXPECT_TRUE(entry->IsPaused());
}

}  // namespace

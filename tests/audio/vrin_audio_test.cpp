/*
 * Checks the sound layer from single plays up to effect lists and buttons, using a half-second
 * tone. Opening a file gives a sound, and playing it gives a number by which the play is later
 * asked about or stopped. Plays occupy a limited set of slots, so several tests check that slots
 * come back after a sound ends, closes or is reopened. The last two tests cover plain
 * calculations: stream buffer sizes and file paths.
 */
#include "audio/engine/error.h"
#include "audio/engine/streaming_config.h"
#include "audio/players/audio_list.h"
#include "audio/players/sound_fx.h"
#include "audio/players/sound_fx_button.h"
#include "platform/engine/controls/button.h"
#include "platform/engine/scene/node.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Vrin;
using namespace Vrin::Wrapper;

class Sounds : public Testing::AudioTest {
protected:
    const std::string tone = media.Write("tone.a", Testing::ToneOgg(0.5));
};

TEST_F(Sounds, IsRepeatIsTrueOnlyForALoop) {
    const auto sound = VrinAudio::OpenOneshot(tone, false);
    EXPECT_FALSE(VrinAudio::IsRepeat(sound->Play(1, 0, 0, false)));
    EXPECT_TRUE(VrinAudio::IsRepeat(sound->Play(1, 0, 0, true)));
}

TEST_F(Sounds, AnEndedPlayIsAskedAboutInSilence) {
    const int play = VrinAudio::OpenOneshot(tone, false)->Play(1, -1);
    EXPECT_TRUE(VrinAudio::SetTag(play, "né"));
    // The accented letter takes two bytes in UTF-8 but becomes one question mark.
    EXPECT_EQ(VrinAudio::GetTag(play), "n?");
    EXPECT_EQ(VrinAudio::GetPanning(play), -1);

    Run(0.6);
    EXPECT_EQ(VrinAudio::GetTime(play), 0);
    EXPECT_FALSE(VrinAudio::Stop(play));
    EXPECT_FALSE(VrinAudio::Stop(99));
    // Both stops return false, but the failure is logged for 99, a number that this test got from
    // no play.
    EXPECT_EQ(log.Take("VRIN:SET_STOP_FAILED:-10203, PID:99"), 1);
}

TEST_F(Sounds, AStreamIsReusedRewoundAndReopened) {
    using enum VrinAudio::REWIND_STREAMING_RESULT;
    const auto stream = VrinAudio::OpenOneshot(tone, true);
    EXPECT_EQ(stream->RewindStreaming(true), Succeed_Initial);

    const int play = stream->Play();
    Run(0.3);
    // A stream has one play, so playing it again keeps the number and moves it to the given start
    // of 0.125 s.
    EXPECT_EQ(stream->Play(0.5F, 0, 0.125F), play);
    EXPECT_EQ(VrinAudio::GetTime(play), 0.125F);
    EXPECT_EQ(VrinAudio::GetState(play), VrinAudio::STATE_PLAYING);

    // From 0.125 s the half-second tone ends within this run, so the rewind has to open the stream
    // again instead of seeking.
    Run(0.6);
    EXPECT_EQ(stream->RewindStreaming(true), Succeed_Open);
    EXPECT_EQ(stream->Uri(), tone);

    stream->Close();
    EXPECT_EQ(VrinAudio::GetPlayCount(), 0) << "a stream that never started gives its slot back too";
}

TEST_F(Sounds, ResetKeepsBuffersButARemountMakesThemInert) {
    const auto old = VrinAudio::OpenOneshot(tone, false);
    VrinAudio::Reset();
    EXPECT_TRUE(old->IsValid());

    VrinAudio::Unmount();
    VrinAudio::Mount(1, 1, 0);
    const auto fresh = VrinAudio::OpenOneshot(tone, false);
    EXPECT_EQ(old->Play(), -1);
    EXPECT_EQ(log.Take("VRIN:PLAY:INVALID_HANDLE"), 1);
    // Closing a handle from before the remount must leave the newly opened sound alone, even
    // though both were opened from the same file.
    old->Close();
    EXPECT_TRUE(fresh->IsValid());
}

TEST_F(Sounds, AFailedOpenIsReported) {
    VrinAudio::Error::SetEnabled(true);
    EXPECT_FALSE(VrinAudio::OpenOneshot(media.Uri("missing.a"), false));
    VrinAudio::Error::SetEnabled(false);

    EXPECT_EQ(log.Take("VRIN:OPEN:FAILED:-10606"), 1);
    EXPECT_TRUE(VrinAudio::Error::Get(0).msg.ends_with("TYPE:PCMFull, HANDLE:-1, UKEY:-1"));
}

TEST_F(Sounds, EffectsGiveTheirSlotsBack) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 32; ++i) ASSERT_GE(SoundFx::Play(0, "tone.a", 0), 0);
        // With 32 effects sounding, the next is refused with -1. The second round succeeds just
        // because the first round's slots were freed when its tones ended.
        EXPECT_EQ(SoundFx::Play(0, "tone.a"), -1);
        Run(0.6);
    }
    EXPECT_EQ(VrinAudio::StopOneshotStreamings(), 0);
}

TEST_F(Sounds, AListedEffectCoolsDown) {
    AudioList list(2);
    list.Add(nullptr);
    list.Add(0, "tone.a");
    EXPECT_EQ(list.Play(0), -1);
    EXPECT_GE(list.Play(1), 0);
    Run(0.04);
    // The refusal comes from a cooldown, not from the half-second tone still sounding: 0.04 s
    // after the last start is too soon, 0.06 s is enough.
    EXPECT_EQ(list.Play(1), -1);
    Run(0.02);
    EXPECT_GE(list.Play(1), 0);

    const auto sound = list[1];
    list.Close(true);
    EXPECT_FALSE(sound->IsOpened());
}

TEST_F(Sounds, AButtonClicksOnceWhileItsSoundIsEnabled) {
    auto& node = Engine::Node::Create("Ok");
    auto& button = node.Add<Engine::Button>();
    auto& sound = node.Add<Quelt3D::UI::SoundFxButton>();
    sound.file = "tone.a";
    button.clicked();
    EXPECT_EQ(VrinAudio::GetPlayCount(), 1);

    // Setting the button it already serves must not connect the sound twice, or the next click
    // would add two plays. The click after disabling adds none, which leaves 1 + 1 = 2.
    sound.SetButton(&button);
    button.clicked();
    sound.SetIsEnabled(false);
    button.clicked();
    EXPECT_EQ(VrinAudio::GetPlayCount(), 2);
}

TEST(StreamingConfig, GrowsWithTheSound) {
    using Config = VrinAudio::StreamingConfig;
    const auto sizeFor = [](float seconds) {
        const float t = Config::GetT01(seconds);
        return std::tuple(Config::GetBuffer(t), Config::GetPreload(t), Config::GetSeconds(t));
    };
    EXPECT_EQ(sizeFor(30), std::tuple(6, 2, 0.375F));
    EXPECT_EQ(sizeFor(90), std::tuple(8, 3, 0.5F));
}

TEST(BasePaths, NormaliseFoldersAndAddExtensions) {
    const BasePaths paths(std::vector<BasePaths::Element>{{"a\\b", ".ogg"}, {"res:"}, {""}});
    EXPECT_EQ(paths.ToFilename(0, "x"), "a/b/x.ogg");
    EXPECT_EQ(paths.ToFilename(0, "x", ".a"), "a/b/x.a");
    EXPECT_EQ(paths.ToFilename(1, "x"), "res:x");
    // Find turns backslashes round before it compares. In the next line "a/c" shares just its
    // first folder with "a/b", which is no match.
    EXPECT_EQ(paths.Find("\\x"), 2);
    EXPECT_EQ(paths.Find("a/c"), -1);
}

}  // namespace

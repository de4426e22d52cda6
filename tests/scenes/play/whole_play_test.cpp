/*
 * Plays whole published pieces on a simulated stage and checks the record at the end. An
 * AutoPlayer gives the touches or keys, or the player plays by itself, or nobody touches anything;
 * the first two must end flawless and the last with misses only. Two more tests watch the play
 * frame by frame, one for the room left in the render pools and one for allocations and file
 * reads.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "audio/engine/vrin_audio.h"
#include "platform/engine/render/frame_builder.h"
#include "play/track/game_track.h"
#include "support/platform/allocation_counter.h"
#include "support/scenes/play_stage.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using Testing::AutoPlayer;
using Testing::PlayStage;
using Vrin::VrinAudio;

/// The shortest piece at its hardest, with notes of every kind.
constexpr int PATTERN = 1082;

void ExpectFlawless(const GameRecorder& record) {
    EXPECT_EQ(record.Score(), 1'000'000u);
    EXPECT_EQ(record.MaxCombo(), static_cast<uint32_t>(record.GetTotalNoteCount()));
    EXPECT_EQ(record.StarCount(), 5u);
}

/// The read calls that this thread has made of the system.
long ReadCalls() {
    std::ifstream counters("/proc/thread-self/io");
    std::string name;
    // The file holds pairs of a name and a number, and the loop ends at the first pair that cannot
    // be read. Where the file cannot be opened the result is 0 every time, so differences of it
    // are 0 too.
    for (long value; counters >> name >> value;) {
        if (name == "syscr:") return value;
    }
    return 0;
}

class AtFrameRate : public testing::TestWithParam<int> {};

TEST_P(AtFrameRate, ExactTouchesScoreAMillionInTimeWithTheMusic) {
    PlayStage stage;
    stage.framesPerSecond = GetParam();
    stage.Start({PlayStage::Published(PATTERN)});
    const AutoPlayer pianist(stage, stage.Player());

    stage.PlayUntil(50);
    const GameSequencer& sequencer = *stage.Player().GetGameSequencerCurrent();
    EXPECT_NEAR(VrinAudio::GetTime(sequencer.AudioHandle()), sequencer.Sec(), 0.02f);
    EXPECT_EQ(VrinAudio::GetVolume(sequencer.AudioHandle()), 1);

    stage.PlayToEnd();
    EXPECT_TRUE(stage.Player().IsEnded());
    ExpectFlawless(stage.Record());
    // These two make sure that the flawless score really covered long and chain notes.
    EXPECT_GT(stage.Record().SucceedLongNote(), 0u);
    EXPECT_GT(stage.Record().SucceedChainNote(), 0u);
    EXPECT_EQ(VrinAudio::GetPlayCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(WholePlay, AtFrameRate, testing::Values(30, 60, 144));

TEST(WholePlay, TheKeyboardPlaysItOnAnyScreenAtTopSpeedWithOffsets) {
    PlayStage stage(1024, 768);
    stage.Start({PlayStage::Published(PATTERN, false)}, {.speed = 5});
    stage.Player().SetSync(0.15f, 0.1f);
    const AutoPlayer pianist(stage, stage.Player(), [](auto&) { return AutoPlayer::Stroke{.onKey = true}; });

    stage.PlayToEnd();
    ExpectFlawless(stage.Record());
}

TEST(WholePlay, ThePlayerCanPlayByItself) {
    PlayStage stage;
    stage.Start({PlayStage::Published(1081, false)});
    stage.Player().SetIsAutoPlay(true);

    stage.PlayToEnd();
    ExpectFlawless(stage.Record());
}

TEST(WholePlay, WithoutATouchEveryNoteIsMissed) {
    PlayStage stage;
    stage.Start({PlayStage::Published(PATTERN)});
    stage.PlayToEnd();

    const GameRecorder& record = stage.Record();
    EXPECT_EQ(record.GetTotalJudgementCount(Judgement::Miss), static_cast<uint32_t>(record.GetTotalNoteCount()));
    EXPECT_EQ(record.Score(), 0u);
}

TEST(WholePlay, ThePoolsHoldEveryHardChartAtTheLowestSpeed) {
    PlayStage stage;
    stage.framesPerSecond = 4;
    const GameTrack& track = *stage.Player().track;

    // The numbers run from 1012 to 1122 in steps of ten. At the lowest speed notes stay on their
    // way longest, so the pools are at their fullest. One player opens all twelve charts in turn,
    // so anything not given back by one would be missing for the next.
    for (int piece = 101; piece <= 112; ++piece) {
        stage.Start({PlayStage::Published(piece * 10 + 2, false)}, {.speed = 1});
        while (stage.Player().IsPlaying()) {
            stage.PlayUntil(stage.Player().CurrentSeconds() + 0.1f);
            ASSERT_GT(track.NoteRenderPool()->RemainCount(), 8) << piece;
            ASSERT_GT(track.LineRenderPool()->RemainCount(), 4) << piece;
        }
    }
}

TEST(WholePlay, AFrameAllocatesNothingAndReadsNoFile) {
    PlayStage stage;
    stage.TapAt({640, 700});  // A play is never where the game is first touched.
    stage.Start({PlayStage::Published(PATTERN)});
    stage.Player().SetItems(0, 2);
    const AutoPlayer pianist(stage, stage.Player(), AutoPlayer::MissingEvery(9));

    Engine::FrameBuilder frames;
    const auto playUntil = [&](float seconds) {
        while (stage.Player().IsPlaying() && stage.Player().CurrentSeconds() < seconds) {
            stage.Step();
            frames.Build();
        }
    };
    // The first second is left out of the count, so that what is set up only once at the start
    // does not matter.
    playUntil(1);

    // Asking for the count takes a read call itself.
    const long readsAtFirst = ReadCalls();
    const long readsBefore = ReadCalls();
    // The counter is created after both readings and asked before the last one, because opening a
    // file may allocate as well.
    const Testing::AllocationCounter allocations;
    playUntil(25);
    EXPECT_EQ(allocations.Count(), 0u);
    // The first two readings tell what one reading costs. If they are 10 and 12, the last must be
    // 14: anything above that was read during the play.
    EXPECT_EQ(ReadCalls() - readsBefore, readsBefore - readsAtFirst);
    EXPECT_GT(stage.Record().GetTotalJudgementCount(Judgement::Miss), 0u);
}

}  // namespace

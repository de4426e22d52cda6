/*
 * Plays previews with a real player and steps the game to observe its volumes, its moves between
 * pieces and its end. Reset supplies the signal, the fade time and the list before Play starts the
 * sound.
 */
#include "flow/preview_audio_player.h"

#include "foundation/async/cancellable_signal.h"
#include "support/models/models_test.h"

namespace Testing {
namespace {

using Ext::Async::CancellableSignal;
using Program::Model::Service::Content::Music;

struct Previews : ModelsTest {
    Previews() { OpenContent(); }

    Program::Presents::Helper::PreviewAudioPlayer player;
    Engine::Shared<CancellableSignal> signal = Engine::MakeShared<CancellableSignal>();
};

TEST_F(Previews, NeighboursCrossFadeAndTheClosingFadeLeavesSilence) {
    const auto music = Music::GetMusicAtCollectableIndex(0, 0);
    player.Reset(signal, 0.5f, {nullptr, music, music});
    // Index 3 is one past the end of the list, and the entry at 0 is null, so the sound starts at
    // 1.
    player.Play(3);
    game.Step(10);
    ASSERT_EQ(player.CurrentIndex(), 1) << "a piece without sound is passed over";
    EXPECT_GT(player.GetVolume(1), 0);
    EXPECT_LT(player.GetVolume(1), 1);

    game.WaitUntil([&] { return player.CurrentIndex() == 2; }, 60s);
    // The current index changes about halfway through the cross-fade, when the outgoing piece is
    // near half volume.
    EXPECT_NEAR(player.GetVolume(1), 0.5f, 0.1f);
    game.WaitUntil([&] { return !player.IsReallyPlaying(1); });
    EXPECT_TRUE(player.IsReallyPlaying(2));

    player.CloseWithFO(0.5f);
    // Runs a little longer than the fade of half a second, so it has finished.
    game.Run(600ms);
    EXPECT_FALSE(player.IsAvailable());
    EXPECT_EQ(player.MasterVolume(), 0);
}

TEST_F(Previews, TheOnlyPieceRepeatsUntilTheSignalIsCancelled) {
    player.Reset(signal, 0, {Music::GetMusicAtCollectableIndex(0, 0)});
    player.Play(0);
    game.WaitUntil([&] { return !player.IsReallyPlaying(0); }, 60s);
    // Waits out the gap that the player reports before the repeat, with 0.1 seconds to spare.
    game.Run(Driver::Duration(player.GetNextWait(0) + 0.1));
    EXPECT_TRUE(player.IsReallyPlaying(0));
    // A small playing time shows that the piece began again from its start.
    EXPECT_LT(player.GetLocalTime(0), 0.3f);

    CancellableSignal::Cancel(signal);
    game.Step();
    EXPECT_FALSE(player.IsAvailable());
}

}  // namespace
}  // namespace Testing

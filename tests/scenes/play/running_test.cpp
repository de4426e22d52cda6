/*
 * Takes the game player through pauses, rollbacks, step changes and restarts, and checks that its
 * position, the music and the record still agree afterwards. Start opens the pieces and begins to
 * play, while Open leaves the first Play to the test, so that intro and wait can be set before it.
 * An AutoPlayer, where there is one, touches the notes as long as it lives; without it they go
 * untouched. PlayUntil and Step move the play on, and many tests write a short chart whose times
 * give the expected numbers.
 */
#include <gmock/gmock.h>

#include "audio/engine/vrin_audio.h"
#include "play/hud/game_ui.h"
#include "play/judging/game_touches.h"
#include "play/track/game_track.h"
#include "play/views/game_intro.h"
#include "support/scenes/play_stage.h"
#include "toolkit/engine/box2d.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using namespace std::chrono_literals;
using Testing::AutoPlayer;
using testing::ElementsAre;
using Testing::PlayStage;
using Vrin::VrinAudio;

class Running : public testing::Test {
protected:
    /// A step of a medley: two seconds of fade-in, notes from 3 s to 6 s, and two seconds of fade-out.
    static PlayStage::Piece MedleyStep() {
        // Each group of four starts with a time and a length in milliseconds. The third number is
        // 20 for the fade-in and 21 for the fade-out, and otherwise tells where the note lies. So
        // "1000 2000 20 0" is a fade-in from 1 s to 3 s.
        return PlayStage::Written("1000 2000 20 0  3000 0 2 0  5500 0 5 0  6000 0 8 0  6000 2000 21 0");
    }

    void TapPause() {
        // Taps the button's own place on the screen instead of calling Pause, so the touch
        // handling is tested too. The centre goes from graphics to screen coordinates and is then
        // scaled and shifted to those of the stage.
        const Engine::Vec2 point = player.touches->GraphicsPosToScreenPos(player.ui->Pause()->LocalCenter());
        stage.TapAt(point * player.touches->ToScreen() + player.touches->ToAreaOffset());
    }

    float MusicTime() const { return VrinAudio::GetTime(player.GetGameSequencerCurrent()->AudioHandle()); }
    uint32_t Count(Judgement judge) const { return stage.Record().GetTotalJudgementCount(judge); }

    PlayStage stage;
    GamePlayer& player = stage.Player();
};

TEST_F(Running, APauseRollsBackTheMusicAndLosesNoNote) {
    stage.Start({PlayStage::Published(1082)});
    const AutoPlayer pianist(stage, player);

    int pauses = 0;
    GamePlayer::RollbackResult rollback;
    player.OnPause = [&] {
        ++pauses;
        rollback = player.Rollback(3, false);
    };

    stage.PlayUntil(20);
    TapPause();
    TapPause();
    stage.Run(2s);
    ASSERT_TRUE(player.IsPaused());
    EXPECT_EQ(pauses, 1);
    // The position may lie more than 3 s back, because a rollback counts from the start of a note
    // that is being held. The second tap must not pause again, as that would roll back twice.
    EXPECT_LE(rollback.position, rollback.positionPrev - 3);
    EXPECT_NEAR(player.CurrentSeconds(), rollback.position, 0.01f);
    EXPECT_NEAR(MusicTime(), rollback.position, 0.02f);

    ASSERT_TRUE(player.Play(false));
    stage.PlayUntil(25);
    EXPECT_NEAR(MusicTime(), player.CurrentSeconds(), 0.02f);

    stage.PlayToEnd();
    EXPECT_EQ(stage.Record().Score(), 1'000'000u);
    EXPECT_EQ(stage.Record().MaxCombo(), static_cast<uint32_t>(stage.Record().GetTotalNoteCount()));
}

TEST_F(Running, ARollbackCountsFromAHeldNoteAndLeavesTheMissedOnesBehind) {
    stage.Start({PlayStage::Written("5000 3000 5 0  5700 0 2 0  6500 0 8 0")});
    const AutoPlayer pianist(stage, player, [](auto& note) { return AutoPlayer::Stroke{.skip = note.noteId == 1}; });
    stage.PlayUntil(6);

    EXPECT_FALSE(player.Rollback(0, true).valid);
    // The rollback counts from the held note, which began at 5 s, and not from the present 6 s: 5
    // - 3 = 2. That note loses its judgement and can be played again, while the skipped one at 5.7
    // s stays ended.
    EXPECT_EQ(player.Rollback(3, false).position, 2);
    EXPECT_EQ(player.GetNoteJudgement(0, 0), Judgement::None);
    EXPECT_TRUE(player.GetNote(0, 1)->IsEnded());

    // From 2 s, going back 3 s would lead to -1 s. The position stops at 0 and the missing second
    // is returned as additional waiting time.
    const GamePlayer::RollbackResult early = player.Rollback(3, true);
    EXPECT_EQ(early.position, 0);
    EXPECT_NEAR(early.additionalWaitTime, 1, 0.01f);
    player.Pause();
    stage.Step();
    player.Play(false);

    stage.PlayToEnd();
    EXPECT_EQ(Count(Judgement::Tier4), 2u);
    EXPECT_EQ(Count(Judgement::Miss), 1u);
}

TEST_F(Running, TheIntroAndTheWaitComeFirstAndAPauseFreezesTheIntro) {
    stage.Open({PlayStage::Written("5000 0 5 0")});
    player.SetUseIntro(true);
    player.SetWaitMs(1000);
    int starts = 0;
    player.onStartPlaying = [&](int32_t) { ++starts; };

    ASSERT_TRUE(player.Play(true));
    stage.Step(5);
    ASSERT_TRUE(player.Pause());
    stage.Run(10s);
    EXPECT_TRUE(player.IsIntro());

    player.Play(false);
    stage.WaitUntil([&] { return player.IsWaiting(); });
    EXPECT_FALSE(player.intro->IsVisibled());
    // 900 ms of the 1000 ms wait are over, so the start has not been announced yet. The pause that
    // follows cuts the wait short: onStartPlaying is called, and the player is paused right after.
    stage.Run(900ms);
    EXPECT_EQ(starts, 0);

    EXPECT_TRUE(player.Pause());
    EXPECT_TRUE(player.IsPaused());
    EXPECT_EQ(starts, 1);
}

TEST_F(Running, AStagedCollectionHoldsBackAllButTwoOfItsFrames) {
    stage.Start({PlayStage::Written("")});
    player.SetRequestGC(true);
    stage.Step(4);
    EXPECT_EQ(player.CurrentSeconds(), 0);

    // Four frames go by with the position at 0. The fifth clears the request and jumps to 5/60 =
    // 0.083 s, so the time of the held frames is made up and not lost.
    stage.Step();
    EXPECT_FALSE(player.RequestGC());
    EXPECT_NEAR(player.CurrentSeconds(), 5 / 60.0f, 0.002f);
}

TEST_F(Running, TwoPiecesMakeAFlawlessMedley) {
    stage.framesPerSecond = 30;
    std::vector<int32_t> steps;
    player.onNextStep = [&](int32_t step) { steps.push_back(step); };
    stage.Start({PlayStage::Published(1083), PlayStage::Published(1023)});
    const AutoPlayer pianist(stage, player);

    while (!player.GetGameSequencer(1)->IsPlayingAudio()) stage.PlayUntil(player.CurrentSeconds() + 0.01f);
    // The loop above ends as soon as the second piece sounds. The first is still the current step
    // then, and still playing, which shows that the two overlap.
    EXPECT_EQ(player.Step(), 0);
    EXPECT_TRUE(player.GetGameSequencer(0)->IsPlaying());

    stage.PlayToEnd();
    EXPECT_THAT(steps, ElementsAre(0, 1));
    EXPECT_EQ(stage.Record().Score(), 1'000'000u);
    EXPECT_EQ(stage.Record().MaxCombo(), static_cast<uint32_t>(stage.Record().GetTotalNoteCount()));
}

TEST_F(Running, TheNextStepFadesInWhileThisOneFadesOut) {
    stage.Start({MedleyStep(), MedleyStep()});
    const GameSequencer &first = *player.GetGameSequencer(0), &second = *player.GetGameSequencer(1);

    stage.PlayUntil(6.35f);
    EXPECT_FALSE(second.IsPlaying());

    stage.PlayUntil(7);
    // The second step starts at its 1 s when the first is at 6.4 s, so at 7 s it has reached 1.6
    // s. The first is then 1 s into its fade-out of 2 s, a share of 0.5, and the second 0.6 s into
    // its fade-in, a share of 0.3.
    EXPECT_NEAR(second.Sec(), 1.6f, 0.05f);
    EXPECT_NEAR(first.AudioVolume(), player.medleyFadeOut.Interpolate(0.5f), 0.03f);
    EXPECT_NEAR(second.AudioVolume(), player.medleyFadeIn.Interpolate(0.3f), 0.03f);
}

TEST_F(Running, ARollbackInTheCrossingMovesOnAndMissesWhatTheOldStepStillShowed) {
    PlayStage::Piece holding = PlayStage::Written("1000 2000 20 0  5000 2500 5 0  6000 2000 21 0");
    stage.Start({holding, MedleyStep()});
    const AutoPlayer pianist(stage, player);
    stage.PlayUntil(7);

    // At 7 s the long note of the first step, from 5 s to 7.5 s, is still held. The rollback does
    // not return to that step but ends it and judges the note as missed, which logs the error
    // taken below.
    EXPECT_TRUE(player.Rollback(3, false).valid);
    EXPECT_EQ(player.Step(), 1);
    EXPECT_TRUE(player.GetGameSequencer(0)->IsEnded());
    EXPECT_EQ(stage.Record().GetJudgement(0, 0), Judgement::Miss);
    EXPECT_TRUE(stage.Log().Take("GAMEPLAYER_ERROR:BAD_LOGIC:USED_LONG_NOTE:NOTE:STEP:0, ID:0"));
}

TEST_F(Running, AnOffsetIsCarriedIntoTheNextStep) {
    stage.Start({MedleyStep(), MedleyStep()});
    // The offset counts from the start of the step: 1 + 7.4 = 8.4 s. The change is at 6.4 s, so 2
    // s are left for the next step. The three misses are the notes of the first step that were
    // jumped over.
    player.SetOffset(7.4f, true);

    EXPECT_EQ(player.Step(), 1);
    EXPECT_NEAR(player.CurrentSeconds(), 3, 0.01f) << "8.4 s is 2 s after the change, and the step starts at 1 s";
    EXPECT_EQ(Count(Judgement::Miss), 3u);
}

TEST_F(Running, ARewindStartsOverWithAnEmptyRecord) {
    stage.Start({PlayStage::Written("3000 0 2 0  3500 3000 5 0")});
    const AutoPlayer pianist(stage, player);
    stage.PlayUntil(4);

    // At 4 s the long note, from 3.5 s to 6.5 s, is being held, so there are shown objects and a
    // score for the rewind to clear.
    player.Stop();
    player.Rewind();
    EXPECT_EQ(stage.Record().Score(), 0u);
    EXPECT_EQ(player.LineRenderPool()->VisibledCount(), 0);
    EXPECT_EQ(player.track->hitLongPool->VisibledCount(), 0);
    stage.Step();

    player.Play(true);
    stage.PlayToEnd();
    EXPECT_EQ(stage.Record().Score(), 1'000'000u);
    EXPECT_FALSE(player.Play(false));
}

TEST_F(Running, AStutterDucksTheMusicAndBringsItBack) {
    stage.Start({PlayStage::Published(1083)});
    player.SetMusicStutterUpDelay(0.5f);
    stage.PlayUntil(1);
    const int32_t music = player.GetGameSequencerCurrent()->AudioHandle();

    player.PlayMusicStutter();
    for (const auto& [seconds, volume] : {std::pair{1.3f, 0.5f}, {1.8f, 0.75f}, {2.1f, 1.0f}}) {
        stage.PlayUntil(seconds);
        EXPECT_NEAR(VrinAudio::GetVolume(music), volume, 0.04f) << seconds;
    }
    EXPECT_FALSE(player.IsPlayingMusicSutter());
}

TEST_F(Running, BlindShowsOnlyTheWayOfTheFirstNote) {
    stage.Start({PlayStage::Written("4000 0 2 0  5000 0 5 0")}, {.visible = NoteVisibleOption::Blind});

    // The way is shown shortly before the first note, at 4 s, and is gone once that note has
    // passed. The second note stays fully transparent even 0.9 s before its time.
    for (const auto& [seconds, shown] : {std::pair{1.5f, false}, {3.5f, true}, {4.1f, false}}) {
        stage.PlayUntil(seconds);
        EXPECT_EQ(player.track->BlindStartVisible(), shown) << seconds;
    }
    EXPECT_EQ(player.GetNote(0, 1)->renderObj->graphic->GetColor().a, 0);
}

TEST_F(Running, WithoutARecorderThePlayerStaysClosed) {
    stage.Open({PlayStage::Written("")});
    // Opening without a recorder also undoes the valid opening just before it, and from then on
    // Play and Rollback refuse.
    player.Open(player.GetGameContext(), nullptr, {}, 1, player.NoteDropTimes(), NoteVisibleOption::None, {});

    EXPECT_FALSE(player.IsOpened());
    EXPECT_FALSE(player.Play(true));
    EXPECT_FALSE(player.Rollback(3, false).valid);
}

}  // namespace

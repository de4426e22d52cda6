/*
 * Plays small written charts with simulated fingers and checks how each note is judged. A test
 * starts a chart through the fixture, lets either an AutoPlayer or a gliding finger play it, and
 * then collects the judgements in the order of the notes. The written numbers are a note's start
 * and length in milliseconds, its lane, and a last one that is 0 except for chain notes. Other
 * tests look at what surrounds the judging: effect pools, key beams, shields, and stopping in the
 * middle of a chord.
 */
#include <gmock/gmock.h>

#include "play/beams/pressbeam.h"
#include "play/track/game_track.h"
#include "support/scenes/play_stage.h"

namespace {

using namespace Program::View::Content::Ingame::Play;
using enum Judgement;
using Testing::AutoPlayer;
using testing::ElementsAre;
using Testing::PlayStage;

class Judging : public testing::Test {
protected:
    // At 200 frames a second a frame lasts 5 ms, so a stroke lands close to the time a case asks
    // for.
    Judging() { stage.framesPerSecond = 200; }

    /// Starts a chart shortly before its third second.
    void Start(std::string_view events, PlayStage::Options options = {}) {
        stage.Start({PlayStage::Written(events, 5)}, options);
        // Jumping to 2.3 s skips the empty lead-in but leaves 0.7 s before a note at 3 s, more
        // than the 0.5 s by which the earliest stroke comes ahead.
        player.SetOffset(2.3f, true);
    }

    std::vector<Judgement> Finish() {
        // The latest note in these charts ends at 4.2 s, so by 4.4 s all have been judged,
        // including those nobody touched.
        stage.PlayUntil(4.4f);

        std::vector<Judgement> judges;
        for (const auto& note : player.GetNotes(0)) judges.push_back(stage.Record().GetJudgement(0, note.noteId));
        return judges;
    }

    /// A finger that is down from `from` on and glides between two lanes until `to`.
    void Glide(float from, float fromLane, float to, float toLane) {
        stage.PlayUntil(from);
        stage.FingerDown(0, AutoPlayer::PointOf(player, fromLane));
        while (player.CurrentSeconds() < to) {
            // One millisecond is less than a frame at 200 a second, so each pass moves the finger
            // once per frame.
            stage.PlayUntil(player.CurrentSeconds() + 0.001f);
            const float share = Engine::InverseLerp(from, to, player.CurrentSeconds());
            stage.FingerMove(0, AutoPlayer::PointOf(player, Engine::Lerp(fromLane, toLane, share)));
        }
        stage.FingerUp(0);
    }

    PlayStage stage;
    GamePlayer& player = stage.Player();
};

TEST_F(Judging, EachStrokeEarnsItsTier) {
    constexpr std::string_view BASIC = "3000 0 5 0", CHAIN = "3000 0 5 99", LONG = "3000 1000 5 0";
    struct Case {
        std::string_view note;
        AutoPlayer::Stroke stroke;
        Judgement expected;
    };
    // The windows are lopsided: a stroke 0.4 s early still earns the lowest tier, while one 0.21 s
    // late is a miss. A chain note gives full marks even 0.2 s late. A long note of 1 s may be let
    // go at 0.7 s without loss, drops to Tier1 at 0.6 s and is a miss at 0.4 s.
    const std::vector<Case> cases{
        {BASIC, {.late = -0.05f}, Tier4},
        {BASIC, {.late = -0.1f}, Tier3},
        {BASIC, {.late = -0.17f}, Tier2},
        {BASIC, {.late = -0.4f}, Tier1},
        {BASIC, {.late = -0.5f}, Miss},
        {BASIC, {.late = 0.05f}, Tier4},
        {BASIC, {.late = 0.1f}, Tier3},
        {BASIC, {.late = 0.17f}, Tier2},
        {BASIC, {.late = 0.19f}, Tier1},
        {BASIC, {.late = 0.21f}, Miss},
        {BASIC, {.late = 0.05f, .offLanes = 1}, Tier4},
        {BASIC, {.offLanes = -1.4f}, Tier4},
        {BASIC, {.offLanes = 3}, Miss},
        // Past the line the outermost lane leans away from its key, and its note's box with it.
        {"3000 0 10 0", {.late = 0.05f, .offLanes = 1.64f}, Tier3},
        {CHAIN, {.late = 0.2f}, Tier4},
        {CHAIN, {.late = -0.15f}, Miss},
        {LONG, {.late = 0.1f, .held = 1.1f}, Tier3},
        {LONG, {.held = 0.7f}, Tier4},
        {LONG, {.held = 0.6f}, Tier1},
        {LONG, {.held = 0.4f}, Miss},
    };

    for (const Case& c : cases) {
        Start(c.note);
        // The pianist is made after the chart has started and lives for one case, so the next case
        // gets its own with its own stroke.
        const AutoPlayer pianist(stage, player, [&c](auto&) { return c.stroke; });

        // The difference of the addresses is the index of the case, which works because the loop
        // takes it by reference.
        SCOPED_TRACE(&c - cases.data());
        EXPECT_THAT(Finish(), ElementsAre(c.expected));
        EXPECT_EQ(stage.Record().GetTotalJudgementCount(c.expected), 1u);
        EXPECT_LE(stage.Record().MaxCombo(), 1u) << "a long note counts once";
    }
}

// At 60 frames a second a key held back by a frame would fall out of the best window.
TEST_F(Judging, KeysStruckInOneFrameAreJudgedAlikeAndLikeAKeyAlone) {
    stage.framesPerSecond = 60;
    for (const float late : {0.05f, -0.05f}) {
        // The last chord holds a long note beside a basic one, as most chords of the charts do.
        Start(
            "3000 0 4 0  3000 0 5 0  3200 0 0 0  3200 0 10 0  3400 0 7 0  3600 0 2 0  3600 0 3 0  3600 0 9 0  "
            "3800 400 1 0  3800 0 6 0");
        const AutoPlayer pianist(stage, player,
                                 [late](auto&) { return AutoPlayer::Stroke{.late = late, .onKey = true}; });

        SCOPED_TRACE(late);
        EXPECT_THAT(Finish(), testing::Each(Tier4));
        std::vector<float> deltas;
        for (const auto& note : player.GetNotes(0)) deltas.push_back(note.judgedDeltaSec);
        // Notes of one chord must share one delta exactly, not nearly. The groups are notes 0 and
        // 1, 2 and 3, 5 to 7, and 8 and 9; note 4 stands alone and may differ.
        EXPECT_THAT(deltas, ElementsAre(deltas[0], deltas[0], deltas[2], deltas[2], testing::_, deltas[5], deltas[5],
                                        deltas[5], deltas[8], deltas[8]));
        // A late stroke has a negative delta. 1/120 s is half a frame at 60 frames a second, the
        // most that rounding to a frame may cost.
        for (const float delta : deltas) EXPECT_NEAR(delta, -late, 1 / 120.0f);
    }
}

TEST_F(Judging, AFingerSweepsChainNotesUnlessItCameDownOnAnotherNote) {
    Start("3100 0 3 99  3200 0 4 98  3300 0 5 99  3400 0 6 0");
    // The finger moves ten lanes a second and so meets each note on time: lane 3 at 3.1 s, lane 6
    // at 3.4 s. It came down on nothing, so it sweeps the chain notes, but gliding doesn't strike
    // the basic one.
    Glide(2.8f, 0, 3.45f, 6.5f);
    EXPECT_THAT(Finish(), ElementsAre(Tier4, Tier4, Tier4, Miss));

    Start("3000 0 2 0  3100 0 3 99  3200 0 4 99");
    // This finger lands on the note in lane 2 and is bound to it, so the chain notes it crosses on
    // time are missed.
    Glide(3, 2, 3.25f, 4.5f);
    EXPECT_THAT(Finish(), ElementsAre(Tier4, Miss, Miss));
}

TEST_F(Judging, OneTouchStrikesOneNote) {
    Start("3000 0 4 0  3000 0 5 0");
    // Lane 4.6 is 0.4 from the note in lane 5 and 0.6 from the one in lane 4.
    Glide(3, 4.6f, 3.1f, 4.6f);
    EXPECT_THAT(Finish(), ElementsAre(Miss, Tier4)) << "the nearer one";

    Start("3000 0 5 0  3040 0 5 0");
    // 3.02 s is equally far from both notes, so the order in time decides.
    Glide(3.02f, 5, 3.2f, 5);
    EXPECT_THAT(Finish(), ElementsAre(Tier4, Miss)) << "the earlier one";
}

TEST_F(Judging, AHoldingFingerMayStrayButNotFar) {
    Start("3000 1000 5 0");
    // The finger ends three lanes off and keeps the note; the next one wanders nine lanes and
    // loses it.
    Glide(3, 5, 4.1f, 8);
    EXPECT_THAT(Finish(), ElementsAre(Tier4));

    Start("3000 1000 1 0");
    Glide(3, 1, 4, 10);
    EXPECT_THAT(Finish(), ElementsAre(Miss));
}

TEST_F(Judging, ShieldsForgiveMissesAndEarlyReleasesWhileTheyLast) {
    Start("3000 0 2 0  3200 800 5 0  3800 0 8 0");
    player.SetItems(0, 2);
    // Short notes are left out and the long one is let go after 0.3 s of its 0.8 s.
    const AutoPlayer pianist(stage, player, [](auto& note) { return AutoPlayer::Stroke{!note.IsLong(), 0, 0, 0.3f}; });

    // The first shield went to the missed note at 3 s. The second goes to the early release, and
    // each turns a miss into Tier2, so nothing is left for the third note.
    stage.PlayUntil(3.3f);
    EXPECT_EQ(player.Shield(), 1u);
    EXPECT_EQ(player.track->guardPool->VisibledCount(), 1);
    EXPECT_THAT(Finish(), ElementsAre(Tier2, Tier2, Miss));
}

TEST_F(Judging, AnEffectBeyondItsPoolTakesOverTheOldest) {
    Start("");
    GameTrack& track = *player.track;
    // Eleven effects meet a pool of ten: the last, for lane 10, reuses item 0, which had been
    // showing lane 0.
    for (int lane = 0; lane <= 10; ++lane) track.PlayGuardEffect(lane);

    EXPECT_EQ(track.guardPool->VisibledCount(), 10);
    EXPECT_EQ(track.guardPool->Item(0)->GetRectTransform().AnchoredPosition(), track.GetTrackInfo(10).Pos());
    stage.PlayUntil(3.2f);
    EXPECT_EQ(track.guardPool->VisibledCount(), 0);
}

// Emptying only the lists would keep the effects taken in their pools, with nothing left to give them back.
TEST_F(Judging, ClearingTheTrackGivesItsHitEffectsBack) {
    Start("");
    GameTrack& track = *player.track;
    track.PlayHitEffect(3);
    track.PlayLongHitEffect(4);

    track.Clear();
    EXPECT_EQ(track.hitPool->VisibledCount(), 0);
    EXPECT_EQ(track.hitLongPool->VisibledCount(), 0);
}

TEST_F(Judging, ABeamStandsWhileItsKeyIsDownAndThenSinks) {
    Start("");
    const Unit::Pressbeam& beam = *player.track->pressbeams[3];
    EXPECT_EQ(beam.poly->GetColor().a, 0);

    // The beam is at full height, 640, and opaque while the key is held. It is already below 600 a
    // moment after the release, and at the end it has to be transparent again.
    stage.KeyFingerDown(3);
    stage.PlayUntil(3);
    EXPECT_EQ(beam.poly->GetColor().a, 1);
    EXPECT_EQ(beam.poly->quad.LT.position, Engine::Vec2(0, 640));

    stage.KeyFingerUp(3);
    stage.PlayUntil(3.15f);
    EXPECT_TRUE(beam.IsPlaying());
    EXPECT_LT(beam.poly->quad.LT.position.y, 600);

    stage.PlayUntil(3.5f);
    EXPECT_FALSE(beam.IsPlaying());
    EXPECT_EQ(beam.poly->GetColor().a, 0);
}

/// A game over stops the play while keys are down; their releases never reach the stopped lanes.
TEST_F(Judging, AStoppedPlayLetsTheHeldKeysGo) {
    Start("");
    const Unit::Pressbeam& beam = *player.track->pressbeams[4];
    stage.KeyFingerDown(4);
    stage.PlayUntil(3);
    ASSERT_EQ(beam.poly->GetColor().a, 1);

    // The key is never lifted here, so stopping itself has to clear the press and let the beam
    // fade.
    player.Stop();
    stage.Run(std::chrono::milliseconds(500));
    EXPECT_FALSE(player.track->GetTrackInfo(4).IsPress());
    EXPECT_FALSE(beam.IsPlaying());
    EXPECT_EQ(beam.poly->GetColor().a, 0);
}

TEST_F(Judging, AListenerMayStopOrCloseThePlayInTheMiddleOfAChord) {
    // Close has to come last, because the checks after the loop expect a closed player with no
    // notes shown.
    for (const auto end : {&GamePlayer::Stop, &GamePlayer::Close}) {
        int heard = 0;
        Start("3000 0 2 0  3000 500 5 0  3000 0 8 0");
        player.onJudgementListener = [&](int32_t, Judgement) {
            ++heard;
            (player.*end)();
        };

        stage.Run(std::chrono::seconds(2));
        // The other two notes of the chord are due at the same moment, yet after the listener has
        // ended the play neither may be reported.
        EXPECT_EQ(heard, 1);
    }
    EXPECT_FALSE(player.IsOpened());
    EXPECT_EQ(player.NoteRenderPool()->VisibledCount(), 0);
}

TEST_F(Judging, FillingJudgesWhatIsLeftUnheard) {
    Start("3000 0 2 0  3500 0 5 99  4000 200 8 0");
    int heard = 0;
    player.onJudgementListener = [&](int32_t, Judgement) { ++heard; };

    // The share of 0.75 gives the basic and the long note Tier3, while a chain note gets Tier4.
    // The listener isn't called for them.
    player.FillMissingNotes(0.75f, 0);
    EXPECT_THAT(Finish(), ElementsAre(Tier3, Tier4, Tier3));
    EXPECT_EQ(heard, 0);
}

TEST_F(Judging, ASpeedOutsideTheTableIsHeldWithinIt) {
    // Speeds run from 1 to 5. What is asked beyond that takes the nearest end, and the chart must
    // still be playable at it.
    for (const auto& [asked, held] : {std::pair{0, 1}, {-3, 1}, {6, 5}}) {
        Start("3000 0 5 0", {.speed = asked});
        player.SetSync(0.05f, 0);
        const AutoPlayer pianist(stage, player);

        EXPECT_EQ(player.Speed(), held);
        EXPECT_THAT(Finish(), ElementsAre(Tier4));
    }
}

}  // namespace

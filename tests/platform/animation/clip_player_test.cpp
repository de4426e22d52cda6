/*
 * Plays a one-second clip in steps of a quarter second and checks the value it sets and the marks
 * it calls. The track writes to `value` and the marks append to `marks`, so together they show
 * where the clip is and what it passed on the way. Speed, position and play state are kept in the
 * ClipState, which tests change while the clip plays.
 */
#include "platform/engine/animation/clip_player.h"

#include <gtest/gtest.h>

#include "support/platform/allocation_counter.h"
#include "support/platform/driver.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// One clip of a second, in which `value` runs from 0 to 100 past the marks a, b and c.
class Clips : public testing::Test {
protected:
    Clips() {
        clip.Track([this](float next) { value = next; }, {{0, 0}, {1, 100, Easing::Linear}});
        // The marks are added out of order on purpose: they are called by their time, not by when
        // they were added.
        clip.Mark(1, [this] { marks += 'c'; }).Mark(0, [this] { marks += 'a'; }).Mark(0.5f, [this] { marks += 'b'; });
        game.Step();
    }

    // At normal speed a quarter moves `value` by 25.
    void Quarters(int count) {
        while (count-- > 0) game.StepBy(250ms);
    }

    Testing::Driver game;
    Node& node = Node::Create("Animated");
    ClipPlayer& player = node.Add<ClipPlayer>();
    Clip& clip = player.Add("Run");
    const Shared<ClipState> state = player.DefaultState();
    float value = -1;
    std::string marks;
};

TEST_F(Clips, PlaysOutOnceAndThenAfresh) {
    player.Play();
    Quarters(1);
    EXPECT_EQ(value, 25);

    // Six quarters in total run past the end; the clip stops on its last value and does not go
    // beyond it.
    Quarters(5);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(marks, "abc");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(state->NormalizedTime(), 1);

    player.Play();
    Quarters(1);
    EXPECT_EQ(value, 25);
}

TEST_F(Clips, RunsBackwardsAndStandsStill) {
    state->SetSpeed(0);
    player.Play();
    // Moving the position by hand and sampling sets the value but calls no mark, not even the one
    // at the end.
    state->SetNormalizedTime(1);
    player.Sample();
    EXPECT_EQ(value, 100);
    Quarters(2);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(marks, "");

    // Half a second at -2 covers the whole clip from 1 back to 0, with the marks at both ends
    // included.
    state->SetSpeed(-2);
    Quarters(2);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(marks, "cba");
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(Clips, ALoopCallsEveryMarkOfEveryTurn) {
    clip.Loop();
    // One quarter at speed 9 is 2.25 turns: two full rounds of abc, then the a of the third and a
    // value of 25.
    state->SetSpeed(9);
    player.Play();
    Quarters(1);
    EXPECT_EQ(marks, "abcabca");
    EXPECT_EQ(value, 25);

    // Counts from here on, so that memory taken when the clip started is left out; a frame in
    // mid-play must take none.
    const Testing::AllocationCounter allocations;
    game.Step();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(Clips, DisablingFreezesButDeactivatingStops) {
    player.Play();
    Quarters(1);
    player.SetEnabled(false);
    // Two seconds pass unseen, and the clip goes on from 25 to 50 afterwards.
    Quarters(8);
    EXPECT_TRUE(player.IsPlaying());

    player.SetEnabled(true);
    Quarters(1);
    EXPECT_EQ(value, 50);

    node.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    player.SetPlaysAutomatically(true);
    node.SetActive(true);
    // Activating plays from the start and sets the first value at once, before any frame.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(player.IsPlaying());
}

TEST_F(Clips, AMarkMayDestroyItsPlayer) {
    // One step at speed 3 reaches 0.75 and so passes the marks at 0, 0.25 and 0.5. The node goes
    // at 0.25, so b must not be called. The references to node, player and clip dangle afterwards,
    // and `marks` is what can still be read.
    clip.Mark(0.25f, [this] { node.DestroyNow(); });
    state->SetSpeed(3);
    player.Play();
    Quarters(2);
    EXPECT_EQ(marks, "a");
}

TEST_F(Clips, PlayingAnotherClipStopsTheFirst) {
    player.Add("Grow").Scale(node, {{0, 1}, {0.25f, 2, Easing::Back}}).MoveX(node, {{0, 0}, {0.25f, 40}});
    player.Play();
    // An unknown name gives false.
    EXPECT_FALSE(player.Play("Missing"));
    EXPECT_TRUE(player.Play("Grow"));
    Quarters(1);

    // Run was replaced before its first frame, so not even its mark at 0 was called.
    EXPECT_EQ(marks, "");
    // The Back easing overshoots on its way but ends exactly on the last key.
    EXPECT_EQ(node.GetTransform().LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(node.GetRectTransform().AnchoredPosition(), Vec2(40, 0));
}

}  // namespace

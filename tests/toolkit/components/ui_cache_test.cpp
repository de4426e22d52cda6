/*
 * Drives handles that cache the parts of a node: playback, hiding and sampling through the
 * animated handle, forced playing and stopping through the helper functions, and part lookup
 * through the button handle. Two one-second clips, one rising to 10 and one falling to -10, write
 * their pose into a shared number, so a test can read which clip was sampled and at what time. A
 * step lasts a fiftieth of a second, so 25 steps are half a clip.
 */
#include "support/platform/world_test.h"
#include "toolkit/components/button_cache.h"
#include "toolkit/engine/clip_helpers.h"

namespace Ext::Quelt3D::UI {
namespace {

using namespace Engine;

class UICacheTest : public Testing::WorldTest {
protected:
    UICacheTest() {
        Builder::Build("Effect", nullptr, [this](Builder root) {
            auto& player = root.Add<ClipPlayer>();
            cache = root;
            const auto pose = [this](float value) { shown = value; };
            player.Add("Rise").Track(pose, {{0, 0}, {1, 10, Easing::Linear}});
            player.Add("Fall").Track(pose, {{0, 0}, {1, -10, Easing::Linear}});
        });
    }

    UICache cache;
    // Neither clip can produce 99, so this value means that nothing has been sampled yet.
    float shown = 99;
};

TEST_F(UICacheTest, PlaysShowsAndHidesItselfWhenTheClipEnds) {
    cache.SetVisible(false);
    cache.AnimationPlayAndShow(true, false);
    EXPECT_TRUE(cache.IsVisibled());
    EXPECT_EQ(shown, 0);

    Step(25);
    // Without the rewind flag, a running clip goes on: after 25 steps it stands at 0.5 s and shows
    // 5. With the flag, the later call starts again at 0.
    cache.AnimationPlayAndShow(true, false);
    EXPECT_NEAR(shown, 5, 0.01);
    EXPECT_FALSE(cache.AnimationAutoHide());

    cache.AnimationPlayAndShow(true, true);
    EXPECT_EQ(shown, 0);

    // 60 steps are 1.2 s, past the end of the clip. AnimationAutoHide hides and reports true once,
    // then false, as there is nothing left to hide.
    Step(60);
    EXPECT_TRUE(cache.AnimationAutoHide());
    EXPECT_FALSE(cache.IsVisibled());
    EXPECT_FALSE(cache.AnimationAutoHide());
}

TEST_F(UICacheTest, PlayingFromATimeHoldsAfterTheClipHasPlayedOut) {
    cache.AnimationPlayAndShow(true, true);
    Step(60);

    // A float here is a start time, not the rewind flag. The clip starts at 0.5 s although the
    // player had finished, and one step of 0.02 s brings it to 5.2.
    cache.AnimationPlayAndShow(true, 0.5f);
    Step();
    EXPECT_NEAR(shown, 5.2, 0.01);
}

TEST_F(UICacheTest, SamplesAChosenClipByHand) {
    EXPECT_FALSE(cache.AnimationSample(0.5f));
    EXPECT_FALSE(cache.SetCurrentAnimPair(2));

    // Picks Fall and returns the former speed, which AnimationSampleClear needs to restore it. In
    // between, the five steps do not move the pose from -5.
    const float speed = cache.AnimationSampleInit(1);
    EXPECT_TRUE(cache.AnimationSample(0.5f));
    Step(5);
    EXPECT_FLOAT_EQ(shown, -5);

    cache.AnimationSampleClear(speed);
    EXPECT_FALSE(cache.Animation()->IsPlaying());
    EXPECT_EQ(cache.CurrentAnimState()->Speed(), 1);
}

TEST_F(UICacheTest, ForcedStopsRestOnTheFirstOrLastFrameUntilForcedToPlay) {
    QueltExtension::ForceStopWithFF(cache.Animation());
    EXPECT_EQ(shown, 10);
    QueltExtension::ForceStop(cache.Animation(), true);
    Step(5);
    EXPECT_EQ(shown, 0);

    // Five steps are 0.1 s, so a clip that starts from the beginning shows 1.
    QueltExtension::ForcePlay(cache.Animation(), true);
    Step(5);
    EXPECT_NEAR(shown, 1, 0.01);
}

// Our player samples the clip that plays, so each helper plays the clip before it samples.
TEST_F(UICacheTest, AForcedClipShowsItsOwnPoseAndNotThatOfTheClipItReplaces) {
    const Ref<ClipPlayer> player = cache.Animation();
    player->Play("Fall");
    Step(10);
    // Fall stands at -2 by now. Without a named clip the helper goes back to Rise, whose pose at
    // 0.5 s is 5; sampling Fall would give -5.
    QueltExtension::ForcePlay(player, 0.5f);
    EXPECT_NEAR(shown, 5, 0.01);

    player->Play("Fall");
    QueltExtension::ForceStopWithFF(player, player->State("Fall"));
    EXPECT_EQ(shown, -10);

    player->SetPlaysAutomatically(true);
    QueltExtension::RewindAndSample(player);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(player->PlaysAutomatically());
}

TEST_F(UICacheTest, AButtonHandleFindsItsPartsAndLosesThemWithItsNode) {
    ButtonCache ok;
    Builder::Build("Ok", nullptr, [&](Builder root) {
        root.Add<Button>();
        root.Child("Label").Add<Text>().SetText("Yes");
        ok = root;
    });
    EXPECT_TRUE(ok.ToString().starts_with("{BUTTON:Empty, TEXT:Yes, SFX:null,")) << ok.ToString();

    UICache::Destroy(ok);
    Step();
    // A destroyed node leaves the handle holding stale parts, so it is rebuilt after the step. It
    // then tests false and still prints, with null for each part.
    ok.Rebuild(true);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ok.ToString(),
              "{BUTTON:null, TEXT:null, SFX:null, "
              "BASE:{STATUS:null, NAME:null, TRANS:null, GH:null, ANIM:null, ANIM_S:null}}");
}

}  // namespace
}  // namespace Ext::Quelt3D::UI

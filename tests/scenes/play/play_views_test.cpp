/*
 * Works the views of the play screen by hand, without a piece running, and checks the events they
 * raise and how their effects move with time. The fixture loads the Ingame scene for each of its
 * tests and hands out the root view and the player; the test of SwitchDisplayGroup builds a small
 * page instead. Time passes only when a test moves the stage on, so each expected value belongs to
 * a known moment.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "play/player/game_player.h"
#include "play/views/game_background.h"
#include "play/views/game_intro.h"
#include "play/views/gameover_view.h"
#include "play/views/ingame_view.h"
#include "play/views/pause_menu_view.h"
#include "play/views/play_view.h"
#include "play/views/switch_display_group.h"
#include "support/scenes/stage.h"
#include "toolkit/animation/color_animation.h"

namespace Program::View::Content::Ingame {
namespace {

using namespace std::chrono_literals;

class PlayViews : public testing::Test {
protected:
    // The order of these members matters: the view is loaded from the stage and the player is
    // taken from the view, and both are references that need the stage alive.
    Testing::Stage stage;
    IngameView& view = stage.Load<IngameView>("Ingame");
    Play::GamePlayer& player = *view.PlayView()->GamePlayer();
};

TEST_F(PlayViews, TheRootPassesOnWhatThePlayerChose) {
    using enum IngameView::Event;
    std::vector<IngameView::Event> raised;
    for (const auto event : {Pause, Continue, Retry, Leave}) {
        view.BindEvent(event, [&raised, event](int32_t, const Value&) { raised.push_back(event); });
    }

    player.OnPause();
    view.PauseMenuView()->SetActive(true);
    stage.Tap("PauseMenu/Continue");
    stage.Tap("PauseMenu/Leave");
    view.PauseMenuView()->SetActive(false);

    // The button of the game over view cannot be tapped until its clip has run out. It raises
    // Leave, like the pause menu's button, which is why Leave is expected twice; Retry is bound to
    // show that nothing raises it.
    view.GameoverView()->SetActive(true);
    view.GameoverView()->SetPlay(true);
    EXPECT_FALSE(stage.CanTap("Gameover/Next"));
    stage.WaitUntil([&] { return !view.GameoverView()->Play(); });
    stage.Tap("Gameover/Next");

    EXPECT_EQ(raised, (std::vector{Pause, Continue, Leave, Leave}));
}

TEST_F(PlayViews, AMissFlashesAndDangerFadesOutAsAFlash) {
    Play::GameBackground& background = *player.bg;
    const Ref<Engine::Graphic> overlay = background.missEffect.Graphic();
    const auto run = [&](auto time) {
        stage.StepBy(time);
        background.UpdateMissEffect();
    };
    const float full = background.missEffectAlphaMax;
    // With a flash of 0.5 s, the 200 ms below use up two fifths of it, which leaves 0.6 of the
    // full alpha. Starting again puts it back to full at once, before any update.
    background.missEffectAnimSec = 0.5f;

    background.SetPlayMissEffect(true);
    run(200ms);
    EXPECT_NEAR(overlay->GetColor().a, full * 0.6f, 1e-3f);
    background.SetPlayMissEffect(true);
    EXPECT_EQ(overlay->GetColor().a, full);
    background.SetPlayMissEffect(false);

    background.SetDanger(true);
    background.SetPlayMissEffect(true);
    EXPECT_FALSE(background.PlayMissEffect());

    // When danger ends, the alpha of the overlay is taken as the share of a flash still to run. So
    // 0.4 becomes 0.4 of the full alpha and lasts 0.4 * 0.5 s = 200 ms, and 210 ms are enough to
    // reach zero.
    overlay->SetColor(overlay->GetColor().WithAlpha(0.4f));
    background.SetDanger(false);
    EXPECT_FLOAT_EQ(overlay->GetColor().a, full * 0.4f);
    run(210ms);
    EXPECT_EQ(overlay->GetColor().a, 0);
    EXPECT_FALSE(background.PlayMissEffect());
}

TEST_F(PlayViews, TheIntroCanBeFrozenAndSkipped) {
    Play::GameIntro& intro = *player.Intro();
    EXPECT_FALSE(intro.PlayAnimation(true));

    intro.SetLayout(Play::GameIntro::Layout::Solo);
    EXPECT_GT(intro.GetAnimTime(0), intro.GetAnimTime(1));
    EXPECT_EQ(intro.GetAnimTime(2), 0);

    ASSERT_TRUE(intro.PlayAnimation(true));
    stage.Run(1s);
    intro.SetDisabled(true);
    stage.Run(3s);
    EXPECT_TRUE(intro.IsPlaying() && stage.IsShown("Intro/Medallion/Disc"));

    intro.ForceDoneAnimation();
    EXPECT_FALSE(intro.IsPlaying() || stage.IsShown("Intro/Medallion/Disc"));

    // Nothing calls SetDisabled(false), so this second run also shows that the freeze does not
    // outlast the skip. Without the flag the animation ends within GetAnimTime(1).
    ASSERT_TRUE(intro.PlayAnimation(false));
    stage.Run(std::chrono::duration<double>(intro.GetAnimTime(1) + 0.05));
    EXPECT_FALSE(intro.IsPlaying());
}

TEST(SwitchDisplayGroups, TakeTurnsByThemselvesButWaitAfterSetup) {
    Testing::Stage stage;
    Ref<SwitchDisplayGroup> cycle;
    stage.Build([&](Engine::Builder page) {
        cycle = page.Add<SwitchDisplayGroup>();
        for (int i = 0; i < 3; ++i) {
            const Engine::Builder node = page.Child("Group");
            auto& fader = node.Add<Ext::Quelt3D::UI::ColorAnimation>();
            fader.graphic = node.Add<Engine::Image>();
            cycle->group.emplace_back(fader);
        }
    });
    const auto alpha = [&](int index) { return cycle->group[index].colorAnim->Alpha(); };

    // The first change is half done after 250 ms, with one group fading out and the next fading
    // in. The two longer runs then each move on by one turn, and the index wraps from 2 to 0.
    stage.Run(250ms);
    EXPECT_NEAR(alpha(0), 0.5f, 0.1f);
    EXPECT_NEAR(alpha(1), 0.5f, 0.1f);
    stage.Run(2600ms);
    EXPECT_EQ(cycle->Index(), 2);
    stage.Run(2600ms);
    EXPECT_EQ(cycle->Index(), 0);

    // Setup shows group 1 and stops the turns: 3 s is longer than the 2.6 s that moved the index
    // before. Only SetPlay(true) sets them going again.
    cycle->Setup(1);
    stage.Run(3s);
    EXPECT_EQ(alpha(1), 1);
    cycle->SetPlay(true);
    stage.Run(2100ms);
    EXPECT_EQ(cycle->Index(), 2);
}

}  // namespace
}  // namespace Program::View::Content::Ingame

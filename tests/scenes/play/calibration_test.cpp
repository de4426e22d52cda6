/*
 * Drives the calibration screens on a stage without a player: taps, drags and fingers go in, and
 * texts, slider values and raised events are checked. The fixture loads one scene and takes the
 * advanced view and its touch slider from it, so each test begins with a fresh scene. The last
 * test switches from the advanced view to the tapping view of the same root.
 */
#include <gtest/gtest.h>

#include "platform/engine/controls/slider.h"
#include "screens/calibration/advanced_setting_slider.h"
#include "screens/calibration/advanced_setting_view.h"
#include "screens/calibration/simple_play_view.h"
#include "screens/calibration/sync_setting_view.h"
#include "support/scenes/stage.h"

namespace Program::View::Content::Sync {
namespace {

class Calibration : public testing::Test {
protected:
    // The members initialise in this order, each from the one before, so they can't be reordered.
    Testing::Stage stage;
    SyncSettingView& root = stage.Load<SyncSettingView>("SyncSetting");
    AdvancedSettingView& view = *root.AdvancedView();
    AdvancedSettingSlider& touch = *view.TouchSlider();
};

TEST_F(Calibration, AStepShowsItsSecondsAndTheArrowsThatLeadOn) {
    const struct {
        int step;
        const char* text;
        bool left, right;
    } cases[] = {
        {20, "0.200", true, false}, {-20, "-0.200", false, true}, {0, "0.000", true, true}, {7, "0.070", true, true}};
    // Setting the value from code must stay silent, so this listener fails the test if it is
    // called.
    touch.SetOnChangedListener([] { ADD_FAILURE() << "Only the player's moves are reported"; });

    for (const auto& expected : cases) {
        touch.SetValue(expected.step);
        EXPECT_EQ(touch.GetStatus(), expected.text);
        EXPECT_EQ(stage.CanTap("Touch/Less"), expected.left) << expected.step;
        EXPECT_EQ(stage.CanTap("Touch/More"), expected.right) << expected.step;
    }
}

TEST_F(Calibration, TheSliderSnapsToAStepAndReportsIt) {
    std::vector<int> steps;
    touch.SetOnOptionChanged([&](int step) { steps.push_back(step); });

    // The steps -20 to 20 lie on 0 to 1: 0.5124 * 40 is 20.496, which snaps to 20 and so to step
    // 0, while 0.55 gives 22, step 2.
    touch.slider->SetValue(0.5124f);
    EXPECT_EQ(touch.slider->GetValue(), 0.5f);
    touch.slider->SetValue(0.55f);
    EXPECT_EQ(steps, (std::vector{0, 2}));

    stage.Drag("Touch/Slider", {-400, 0});
    EXPECT_EQ(touch.Value(), -20);
}

TEST_F(Calibration, EachButtonRaisesItsEvent) {
    // In the order of the events.
    const char* const buttons[] = {"Sliders/Apply", "Default",    "Header/Back", "Touch/Less",
                                   "Touch/More",    "Music/Less", "Music/More"};

    // The index is the event's number, so a new event has to be added at its own place in the
    // list.
    for (int event = 0; event < std::ssize(buttons); ++event) {
        int raised = 0;
        view.BindEvent(event, [&](int32_t, const Value&) { ++raised; });
        stage.Tap(buttons[event]);
        EXPECT_EQ(raised, 1) << buttons[event];
        view.RemoveEvent(event);
    }
}

TEST_F(Calibration, OneTapAFrameCountsOnThePadAndOnlyInPlay) {
    constexpr Engine::Vec2 PAD{640, 320};
    SimplePlayView& tapping = *root.GetNode().GetInChildren<SimplePlayView>();
    view.SetActive(false);
    tapping.SetActive(true);
    int taps = 0, starts = 0;
    tapping.SetOnTouch([&] { ++taps; });
    tapping.SetOnStart([&] { ++starts; });

    tapping.SetState(SimplePlayView::State::Ready);
    stage.TapAt(PAD);
    stage.Tap("Tapping/Start");

    tapping.SetState(SimplePlayView::State::Play);
    // This touch lies beside the pad, and the two fingers after it land in one frame, so a single
    // tap counts.
    stage.TapAt({40, 320});
    stage.FingerDown(1, PAD);
    stage.FingerDown(2, PAD);
    stage.Step(3);

    EXPECT_EQ(taps, 1);
    EXPECT_EQ(starts, 1);
}

}  // namespace
}  // namespace Program::View::Content::Sync

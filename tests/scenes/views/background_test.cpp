/*
 * Checks three background pieces: the animated background with its static selection, the bars
 * around the design area, and the blur effect that several users share. Each test builds what it
 * needs on its own stage, changes the inputs and reads the state back. The bars are compared as
 * rectangles in their parent's space, which PlaceOf works out.
 */
#include <gtest/gtest.h>

#include "scenes/kit/kit.h"
#include "support/scenes/stage.h"
#include "views/background/background_animate_image.h"
#include "views/background/bezel.h"
#include "views/background/blur_control.h"

namespace Program::View {
namespace {

using Background = BackgroundAnimateImage::Background;
using Engine::Builder;

// GetRect is relative to the pivot, so adding the local position moves both corners into the
// parent's space. Rotation and scale are not taken into account.
Engine::Rect PlaceOf(const Engine::RectTransform& bar) {
    const Engine::Vec2 pivot(bar.LocalPosition());
    return Engine::Rect::FromCorners(pivot + bar.GetRect().Min(), pivot + bar.GetRect().Max());
}

TEST(AnimatedBackground, KnowsItsSelectionOnlyWhileItShowsIt) {
    Testing::Stage stage;
    BackgroundAnimateImage::SetBackground(Background::League);
    // Unknown is no selection of its own: the League background set before it must stay.
    BackgroundAnimateImage::SetBackground(Background::Unknown);
    stage.Shoot("background-league");
    EXPECT_EQ(BackgroundAnimateImage::GetBackground(), Background::League);
    EXPECT_GT(BackgroundAnimateImage::GetProgress(), 0);

    const auto selected = BackgroundAnimateImage::GetCurrentSprite();
    // A picture from elsewhere makes the selection Unknown, and putting the former sprite back
    // restores League, so the answer depends on the sprite being shown.
    BackgroundAnimateImage::SetCurrentSprite(Kit::LoadPicture("tutorial/hold"));
    EXPECT_EQ(BackgroundAnimateImage::GetBackground(), Background::Unknown);
    BackgroundAnimateImage::SetCurrentSprite(selected);
    EXPECT_EQ(BackgroundAnimateImage::GetBackground(), Background::League);

    BackgroundAnimateImage::Play(false);
    EXPECT_TRUE(BackgroundAnimateImage::GetAnimate() && !BackgroundAnimateImage::IsPlaying());
    // A value that is expected to have no background falls back to Basic, and setting it also
    // resumes the playback stopped above.
    BackgroundAnimateImage::SetBackground(static_cast<Background>(9));
    EXPECT_EQ(BackgroundAnimateImage::GetBackground(), Background::Basic);
    EXPECT_TRUE(BackgroundAnimateImage::IsPlaying());
}

TEST(Bezel, CoversWhatLiesOutsideTheDesignArea) {
    Testing::Stage stage(1680, 720);
    Bezel& bezel = *stage.Build(&Kit::Bezels).GetInChildren<Bezel>();
    stage.Shoot("bezels");

    bezel.screenSize = {-320, -240, 640, 480};
    bezel.UpdateActualScreenSize(2400, 1080);
    // A height of 480 at 2400x1080 shows a width of 1066.67, which leaves 213.33 on each side of
    // the 640. The bar is 217 wide, so it reaches a little past the screen edge, and it overlaps
    // the design area's height by 2 at both ends.
    EXPECT_EQ(PlaceOf(*bezel.left), (Engine::Rect{-537, -242, 217, 484}));
    EXPECT_FALSE(bezel.top->GetNode().IsActive());

    bezel.UpdateActualScreenSize(1080, 2400);
    // The same sum upright: 640 wide shows 1422.22 in height, leaving 471.11 above and below, and
    // the bar is 475 high.
    EXPECT_EQ(PlaceOf(*bezel.top), (Engine::Rect{-322, 240, 644, 475}));

    bezel.UpdateActualScreenSize(640, 480);
    // The screen has the shape of the design area here, so nothing is left to cover, and the bar
    // is 10 high.
    EXPECT_EQ(bezel.bottom->Size().y, 10);
}

TEST(BlurControl, TheSharedBlurIsOnWhileAnyoneUsesIt) {
    Testing::Stage stage;
    // Fetched before the page is built, so that the linker and the expectations work on the very
    // effect that the two users switch.
    const auto effect = BackdropBlurAutoManager::GetInstance(Kit::SHARED_BLUR)->Target();
    Engine::Node& page = stage.Build([&](Builder root) {
        for (const char* name : {"First", "Second"})
            root.Child(name).Add<BackdropBlurAutoObject>().target = Kit::SHARED_BLUR;

        auto& linker = root.Add<BackdropBlurLinker>();
        linker.target = effect;
        linker.radius = 6;
        linker.iterations = 4;
    });
    EXPECT_EQ(effect->settings.radius, 6);
    EXPECT_EQ(effect->settings.iterations, 1) << "it is not in the manual mode";

    // One user is deactivated and the other destroyed, as both ways of leaving must count. The
    // effect goes off only with the second.
    page.Find("First")->SetActive(false);
    EXPECT_TRUE(effect->IsEnabled());
    page.Find("Second")->DestroyNow();
    EXPECT_FALSE(effect->IsEnabled());
}

}  // namespace
}  // namespace Program::View

/*
 * Tests the overlays that lie above the pages: wait, fade, loading indicator and toast. They are
 * used through static calls, so their state belongs to no single test object. The fixture puts a
 * Play button on the page as a probe, since whether it can be tapped tells whether an overlay
 * blocks input. Watch records each change of a screen lock, which shows that overlapping uses lock
 * and unlock just once.
 */
#include <gmock/gmock.h>

#include "scenes/kit/kit.h"
#include "scenes/system/system_canvases.h"
#include "support/scenes/stage.h"
#include "views/overlays/fade.h"
#include "views/overlays/loading_indicator.h"
#include "views/overlays/screen_lock.h"
#include "views/overlays/system_canvases.h"
#include "views/overlays/toast.h"
#include "views/overlays/wait.h"
#include "views/popups/view_helper.h"

namespace Program::View {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Overlays : public testing::Test {
protected:
    Overlays() {
        stage.Build([](Engine::Builder page) { Kit::BrassButton(page.Child("Play").Bottom(48), "PLAY"); });
    }

    // The channel is static and its callbacks capture this fixture, so they must be gone before
    // `locks` is.
    ~Overlays() override { ScreenLockChannel::RemoveAll(); }

    void Watch(int32_t lock) {
        ScreenLockChannel::Add(lock, [this](bool locked) { locks.push_back(locked); });
    }

    std::vector<bool> locks;
    Testing::Stage stage;
};

TEST_F(Overlays, TheScreenIsLockedFromTheFirstLockedWaitToTheLast) {
    Watch(Wait::SCREEN_LOCK);
    int completed = 0;
    const auto count = [&](Wait::Handle&) { ++completed; };
    const auto first = Wait::Active(999999, true, count), second = Wait::Active(999999, true, count);

    EXPECT_TRUE(Wait::Stop(first, false, true));
    // The first wait has already ended, so stopping it again returns false and runs no callback,
    // even though completion is asked for.
    EXPECT_FALSE(Wait::Stop(first, true, true));
    // The second wait still holds the lock.
    EXPECT_FALSE(stage.CanTap("Play"));

    Wait::Stop(second, true, false);
    EXPECT_TRUE(Wait::IsActive()) << "until its next update";
    EXPECT_TRUE(stage.CanTap("Play"));
    // Of the three calls, only the last both ends a wait and asks for its completion.
    EXPECT_EQ(completed, 1);
    EXPECT_THAT(locks, ElementsAre(true, false));
}

TEST_F(Overlays, AWaitRunsInRealTimeEvenDuringAPlayAndMayStopAnother) {
    // Scaled time stands still from here on, so the waits can only advance in real time.
    Engine::Time::SetScale(0);
    ForemostGroundSystemCanvas::Instance()->SetActive(false);

    std::vector<float> progress;
    Shared<Wait::Handle> other;
    // `other` is captured by reference because it gets its handle only on the next line. Both
    // waits are due in the same update, and the one stopped here must not complete.
    Wait::Active(0, false, [&](Wait::Handle&) { Wait::Stop(other, false, false); });
    other = Wait::Active(0, false, [](Wait::Handle&) { ADD_FAILURE() << "it was stopped"; });
    Wait::ActiveWithProgress(0.1f, false, [&](Wait::Handle& handle) { progress.push_back(handle.Progress()); });

    stage.StepBy(50ms);
    stage.StepBy(60ms);
    // 50 of 100 ms give 0.5. After 110 ms the progress is limited to 1.
    EXPECT_THAT(progress, ElementsAre(testing::FloatNear(0.5f, 0.01f), 1));
    EXPECT_FALSE(Wait::IsActive());
}

TEST_F(Overlays, AFadeCoversUntilItIsTakenAway) {
    Watch(Fade::SCREEN_LOCK);
    std::string calls;
    // Nothing is covered yet, but the callback still has to run. It must not touch the lock, as
    // the recorded changes show at the end.
    Fade::In(1, [&] { calls += "idle "; });
    Fade::Out(Engine::Color::Black(), 1, [&] { calls += "dropped "; });
    // Replaces the fade of one second before that can finish, so its callback is dropped.
    Fade::Out(Engine::Color::Black(), 0, [&] { calls += "out "; });
    stage.Run(2s);
    EXPECT_EQ(Fade::Color().a, 1);
    EXPECT_FALSE(stage.CanTap("Play"));

    Fade::In(1, [&] { calls += "in"; });
    stage.Shoot("overlay-fade", 250ms);
    // A quarter of the second has passed, so three quarters of the cover remain.
    EXPECT_NEAR(Fade::Color().a, 0.75f, 0.03f);
    stage.Run(1s);
    EXPECT_EQ(calls, "idle out in");
    EXPECT_THAT(locks, ElementsAre(true, false));
}

TEST_F(Overlays, TheIndicatorNeverShowsForWorkThatEndsWithinItsDelay) {
    Watch(LoadingIndicator::SCREEN_LOCK);
    bool done = false;
    LoadingIndicator::On([&] { return done; }, 0.5f);
    stage.Run(300ms);
    // The work ends at 300 ms, before the delay of 500 ms is over, so the lock must never change.
    done = true;
    stage.Run(1s);
    EXPECT_THAT(locks, IsEmpty());
    EXPECT_THROW(LoadingIndicator::On(nullptr), Engine::ArgumentError);
}

TEST_F(Overlays, TheIndicatorTakesTheShorterDelayAndStaysForAllWork) {
    bool slowDone = false, quickDone = false;
    LoadingIndicator::On([&] { return slowDone; }, 0.75f);
    stage.Run(200ms);
    // Due at 200 + 100 = 300 ms, well before the 750 ms of the first request. The checks at 250
    // and 350 ms lie on either side of it.
    LoadingIndicator::On([&] { return quickDone; }, 0.1f);
    stage.Run(50ms);
    EXPECT_FALSE(LoadingIndicator::IsActive());
    stage.Run(100ms);
    EXPECT_TRUE(LoadingIndicator::IsActive());

    // The slow work goes on, so the indicator has to stay and keep blocking.
    quickDone = true;
    stage.Shoot("overlay-indicator", 400ms);
    EXPECT_FALSE(stage.CanTap("Play"));

    slowDone = true;
    stage.Run(300ms);
    EXPECT_TRUE(stage.CanTap("Play"));
}

TEST_F(Overlays, TheIndicatorReversesFromTheMirroredPoint) {
    std::string calls;
    LoadingIndicator::SetIntroDone([&] { calls += "intro "; });
    LoadingIndicator::SetOutroDone([&] { calls += "outro"; });
    auto& clips = LoadingIndicator::Instance()->introOutro;

    LoadingIndicator::On([] { return false; });
    stage.StepBy(60ms);
    const float reached = clips.GetAnimationSample();
    LoadingIndicator::Close(true);
    EXPECT_GT(reached, 0);
    // The outro starts at the mirrored point of the intro: had the intro reached 0.3, the outro
    // would begin at 0.7.
    EXPECT_NEAR(clips.GetAnimationSample(), 1 - reached, 1e-4f);
    // The intro's callback must have run by the time Close returns, and the outro's must not.
    EXPECT_EQ(calls, "intro ");

    stage.Run(100ms);
    EXPECT_EQ(calls, "intro outro");
}

TEST_F(Overlays, OutliveScenesButNotARestart) {
    Fade::Out(Engine::Color::Black(), 0);
    Wait::Active(999999, true);
    Common::ViewHelper::OpenErrorPopup("Lost", nullptr);
    Engine::Scenes::LoadNow("Next");
    stage.Step();
    // An ordinary scene change leaves the cover, the wait and the popup in place.
    EXPECT_TRUE(Fade::IsActive() && Wait::IsActive() && Pop::Popup::IsShownPop());

    Engine::Scenes::Register("Again", &BuildSystemCanvases);
    // This scene builds the system canvases anew, so the instances exist again but carry nothing
    // over.
    Engine::Scenes::LoadNow("Again");
    EXPECT_TRUE(Fade::Instance() && Wait::Instance());
    EXPECT_FALSE(Fade::IsActive() || Wait::IsActive() || Pop::Popup::IsShownPop());
}

TEST_F(Overlays, OnlyAContinuousToastOutstaysItsClip) {
    for (const Toast::Type type : {Toast::Type::Short, Toast::Type::Continuous, Toast::Type::TestPlay}) {
        Toast::Load(type, "Test song", "Touch each note as it meets the line,\nand check your timing.",
                    type == Toast::Type::Continuous);
        Toast::Show();
        stage.Shoot(Engine::Format("overlay-toast-{0}", type));
        // A toast must not block the page below it.
        EXPECT_TRUE(Toast::IsActive() && stage.CanTap("Play"));

        stage.Run(Testing::Driver::Duration(Toast::GetToastAnimTime()));
        // The continuous toast is still up when the next pass loads the last type, which has to
        // take its place and then end by itself.
        EXPECT_EQ(Toast::IsActive(), type == Toast::Type::Continuous);
    }
}

}  // namespace
}  // namespace Program::View

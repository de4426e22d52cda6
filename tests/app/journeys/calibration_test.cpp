/*
 * Takes a returning player through the calibration of touch and music timing, from the lobby by
 * way of the info popup. An edit shows on the page at once, is stored by Apply, and then holds in
 * the test play and in a later play. The tests compare the label on the page with the stored
 * option, which counts steps of 0.01 s, to tell an edit from a saved change. Others cover the
 * question on leaving, a full disk and a quit in mid-play.
 */
#include <filesystem>

#include "content/game/game.h"
#include "flow/calibration/sync_ingame.h"
#include "flow/calibration/sync_setting.h"
#include "flow/lobby/lobby.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/preferences.h"
#include "screens/calibration/synced_play_view.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/tour_steps.h"
#include "views/overlays/toast.h"

namespace Testing {
namespace {

using Program::Core::Present;
using Program::Model::Service::Content::Game;
using Program::Presents::SyncIngame;
using Program::Presents::SyncSetting;
using Program::View::Toast;

// Every test begins on the setting page, with nothing edited yet.
class CalibrationJourney : public Journey {
protected:
    void SetUp() override {
        game.StartAsReturningPlayer();
        game.Tap("TaskBar/Info");
        game.WaitForPopup("MyInfoPopup");
        game.Tap("Menu/1");
        game.WaitFor<SyncSetting>();
    }

    /// In long frames, to keep the journey short.
    void RunUntil(SyncIngame::State state) {
        // Looks the current present up again on each call, because the page changes while the
        // frames run. A present that is still opening does not count.
        const auto isReached = [state] {
            const auto test = Present::CurrentPresent().As<SyncIngame>();
            return test && test->IsPresentOpened() && test->IsCurrentState(state);
        };
        // At most 2000 frames of 50 ms, which is 100 seconds of game time, before the wait is
        // given up.
        for (int frame = 0; frame < 2000 && !isReached(); ++frame) game.StepBy(50ms);
        // On a failure this leaves only the helper, and the calling test goes on.
        ASSERT_TRUE(isReached());
    }

    // Applies the edits, accepts the test play that is then offered, and hands out the player once
    // the chart runs. The reference belongs to the view of the test play, so it is good only while
    // that page is open.
    AutoPlayer::GamePlayer& StartTestPlay() {
        game.Tap("Foot/Apply");
        game.Tap("NoticePopup2Btn/BtnOk");
        RunUntil(SyncIngame::State::Playing);
        return *Present::CurrentPresent().As<SyncIngame>()->View()->SyncedView()->GamePlayer();
    }
};

TEST_F(CalibrationJourney, AppliedOffsetsHoldInTheTestPlayAndInTheNextPlay) {
    // One tap is 0.01 s, so three up give +0.03 s and one down gives -0.01 s.
    for (int step = 0; step < 3; ++step) game.Tap("Touch/Row/More");
    game.Tap("Music/Row/Less");
    EXPECT_EQ(game.TextOf("Touch/Status"), "+0.03 s");
    EXPECT_EQ(game.TextOf("Music/Status"), "-0.01 s");
    game.Shoot("journey_calibration");

    auto& player = StartTestPlay();
    EXPECT_FLOAT_EQ(player.GetTouchSync(), 0.03f);
    EXPECT_FLOAT_EQ(player.GetMusicSync(), -0.01f);
    {
        // The block limits the automatic playing to the first 6 seconds, and the notes after it go
        // unplayed.
        const AutoPlayer pianist(game, player);
        while (player.IsPlaying() && player.CurrentSeconds() < 6) game.StepBy(50ms);
        game.Shoot("journey_calibration_test_play", 0ms);
    }
    RunUntil(SyncIngame::State::Done);  // Missing all the rest does not end it early.
    game.Shoot("journey_calibration_done");

    game.Tap("Retry/BtnCancel");
    game.Shoot("journey_calibration_toast", 1s);
    RunUntil(SyncIngame::State::Playing);
    // The first run went to its end, so a time below one second shows that the chart began again.
    // The same player serves both runs.
    EXPECT_LT(player.CurrentSeconds(), 1);
    RunUntil(SyncIngame::State::Done);

    // Noted before the page is left, to show below that going back to the settings keeps the same
    // chart.
    const std::string chart = Game::SyncSeqUri();
    game.Tap("Retry/BtnOk");
    game.WaitFor<SyncSetting>();
    EXPECT_EQ(game.TextOf("Touch/Status"), "+0.03 s");
    EXPECT_EQ(Game::SyncSeqUri(), chart);

    game.Back();
    game.WaitForPopup("MyInfoPopup");
    game.WaitUntilSettled();
    game.Back();
    // An ordinary stage has a player of its own, so the offsets found there come from the stored
    // settings and not from the test play.
    StartTourStage(game, 1);
    WaitForChart(game);
    EXPECT_FLOAT_EQ(CurrentPlayer().GetTouchSync(), 0.03f);
    EXPECT_FLOAT_EQ(CurrentPlayer().GetMusicSync(), -0.01f);
}

TEST_F(CalibrationJourney, AResetThatIsNotAppliedStoresNothing) {
    EXPECT_EQ(Game::TouchSyncValue(), 0) << "an untouched game follows the music as it is heard";
    EXPECT_EQ(Game::MusicSyncValue(), 0);

    game.Tap("Touch/Row/More");
    game.Tap("Foot/Apply");
    game.Shoot("journey_calibration_question");
    // Cancel turns down only the test play. The step was stored by Apply before the question came,
    // as the last check shows.
    game.Tap("NoticePopup2Btn/BtnCancel");

    game.Tap("Foot/Default");
    game.Tap("NoticePopup2Btn/BtnOk");
    EXPECT_EQ(game.TextOf("Touch/Status"), "0.00 s");

    game.Back();
    game.Tap("NoticePopup2Btn/BtnOk");
    game.WaitForPopup("MyInfoPopup");
    game.WaitUntilSettled();
    // Still the one step that was applied, although the page read 0.00 s when it was left.
    EXPECT_EQ(Game::TouchSyncOption(), 1);
}

TEST_F(CalibrationJourney, LeavingAsksOnlyWhenTheTimingsDifferFromTheSavedOnes) {
    // A step taken back, and a reset to the saved defaults, leave nothing to lose.
    game.Tap("Touch/Row/More");
    game.Tap("Touch/Row/Less");
    game.Tap("Foot/Default");
    game.Tap("NoticePopup2Btn/BtnOk");
    // No question is answered here, so Back has to lead straight to the popup.
    game.Back();
    game.WaitForPopup("MyInfoPopup");
    EXPECT_EQ(Game::TouchSyncOption(), 0);
}

TEST_F(CalibrationJourney, TheBackKeyAnswersTheLeaveQuestionAsItsCancel) {
    game.Tap("Touch/Row/More");
    game.Back();
    ASSERT_TRUE(game.IsShown("NoticePopup2Btn"));
    EXPECT_EQ(game.TextOf("NoticePopup2Btn/Message"), "Leave without saving your changes?");
    game.Shoot("journey_calibration_leave_question");

    // The second Back closes only the question, and the page stays in its state with the edit.
    game.Back();
    EXPECT_FALSE(game.IsShown("NoticePopup2Btn"));
    EXPECT_EQ(game.TextOf("Touch/Status"), "+0.01 s") << "the edit is kept";
    EXPECT_TRUE(Present::CurrentPresent().As<SyncSetting>()->IsCurrentState(SyncSetting::State::AdvancedSetting));

    game.Back();
    game.Tap("NoticePopup2Btn/BtnOk");
    game.WaitForPopup("MyInfoPopup");
    game.WaitUntilSettled();
    // Leaving by OK drops the edit, so the stored option is what it was at the start.
    EXPECT_EQ(Game::TouchSyncOption(), 0);
}

TEST_F(CalibrationJourney, AnOffsetThatCannotBeSavedIsToldAtOnceAndSavedOnceThereIsRoom) {
    // A full disk, until the failed write takes its staged file with it. A write still under way from reaching the page
    // would stage its own file first, so it ends before.
    Engine::Preferences::Save();
    // Each write to this device fails for lack of space, so the save fails as on a full disk
    // without one being filled.
    std::filesystem::create_symlink("/dev/full", Engine::Folders::State() + "/preferences.json.new");
    game.Tap("Touch/Row/More");
    game.Tap("Foot/Apply");

    // On the page still, behind the question that follows the change.
    game.WaitUntil(&Toast::IsActive, 1s, "the notice");
    EXPECT_EQ(Toast::Title(), "Settings not saved");
    EXPECT_EQ(Toast::Message(), "The disk is full. Your change is kept, and the game saves it as soon as it can.");
    EXPECT_TRUE(Present::CurrentPresent().As<SyncSetting>());
    game.Shoot("journey_calibration_unsaved");
    EXPECT_EQ(game.Log().Take("cannot write"), 1);

    game.Tap("NoticePopup2Btn/BtnCancel");
    // The error clears once a later attempt has written the file; the two seconds after it let the
    // notice go.
    game.WaitUntil([] { return !Engine::Preferences::SaveError(); });
    game.Run(2s);
    EXPECT_FALSE(Toast::IsActive());
    // Reads the file again, so that the 1 below comes from the disk and not from memory.
    Engine::Preferences::Reload();
    EXPECT_EQ(Game::TouchSyncOption(), 1);
}

TEST_F(CalibrationJourney, QuittingDuringTheTestPlayClosesThePlayerBeforeItsChart) {
    StartTestPlay();
    game.Run(1s);
    // Nothing is checked afterwards: the test is that the game closes and starts again while the
    // chart is playing.
    game.Relaunch();
}

}  // namespace
}  // namespace Testing

/*
 * Drives the loading screens of PlaySettings inside a running game and checks the gauge of
 * LoadingView and the visibility of Present around them. The generic screen is shown, paced and
 * hidden first, so that the outgame screen is then tested from a state with no loading screen up.
 */
#include "flow/ingame/play_settings.h"

#include "core/present/present.h"
#include "foundation/time/sub_progress.h"
#include "screens/loading/loading_view.h"
#include "support/app/journey.h"
#include "toolkit/tasks/sub_progress_quelt_timer.h"

using namespace Testing;
using Program::Core::Present;
using Program::Presents::Helper::PlaySettings;
using Program::View::Common::LoadingView;

namespace {

TEST_F(Journey, ThePlaysLoadingScreensPaceTheirGaugeAndGiveThePresentBack) {
    game.StartAsReturningPlayer();
    PlaySettings::ShowGenericLoading();
    PlaySettings::SetLoadingSubProgressInstance(
        Engine::MakeShared<Ext::SubProgress>(std::make_shared<Ext::Quelt3D::SubProgressQueltTimer>()));
    PlaySettings::SetLoadingDestination(0.1f);
    PlaySettings::SetLoadingDestination(0.2f);
    // Half of the stretch between the two destinations gives 0.1 + 0.5 * (0.2 - 0.1) = 0.15. The
    // gauge gets there as frames run, and the later 0.25, which would mean 0.125, does not pull it
    // back.
    PlaySettings::SetLoadingSubProgress(0.5f);
    EXPECT_EQ(LoadingView::Progress(), 0);

    game.Run(200ms);
    PlaySettings::SetLoadingSubProgress(0.25f);
    EXPECT_FLOAT_EQ(LoadingView::Progress(), 0.15f);
    game.Shoot("loading_play", 0s);
    PlaySettings::SetLoadingSubProgressInstance(nullptr);
    PlaySettings::HideGenericLoading();

    // With no loading screen up there is no Hide of its own to take back.
    Present::Hide();
    PlaySettings::HideOutgameLoading(true);
    EXPECT_FALSE(Present::IsShown());
    Present::Show();

    PlaySettings::ShowOutgameLoading();
    EXPECT_FALSE(Present::IsShown());
    game.Run(300ms);
    PlaySettings::HideOutgameLoading(true);
    game.WaitUntil([] { return !LoadingView::IsActive(); });
    EXPECT_TRUE(game.CanTap("TaskBar/Shop"));
}

}  // namespace

/*
 * Follows a returning player through the tour: the row of stage cards, the detail page with its
 * options and items, the play and the way back. The tests set the server's progress and belongings
 * first, then steer by helpers that open the tour or a stage. What was chosen on the page is
 * checked twice, in the game's own play settings and in what the server has charged. The last test
 * opens the detail page directly, without the tour.
 */
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "content/music/music.h"
#include "controllers/detail/play_detail_page_controller.h"
#include "flow/lobby/lobby.h"
#include "flow/tour/tour_play.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using Program::Model::Service::Content::BgmManager;
using Program::Model::Service::Content::Game;
using Program::Presents::Lobby;
using Program::Presents::TourPlay;
using Program::Presents::Helper::PlayDetailPageController;

constexpr int64_t SMALL_SHIELD = 11;

// Waits for the chart before pausing, so it can be called at any moment after the start, and
// returns when the tour scene is back.
void LeavePlay(GameDriver& game) {
    WaitForChart(game);
    PausePlay(game);
    game.Tap("PauseMenu/Leave");
    game.WaitFor<TourPlay>();
}

// With stages 1 and 2 cleared, the tour opens on stage 3. Cards count from zero, so that is card
// 2, and the next one, card 3, is still locked.
TEST_F(Journey, EachDifficultyKeepsItsOwnStageInFocus) {
    game.StartAsReturningPlayer([&] {
        for (int stage = 1; stage <= 2; ++stage) server.ClearStage(stage);
    });
    OpenTour(game);
    game.Shoot("journey_tour");
    EXPECT_TRUE(game.CanTap("Cards/2/Play"));

    game.Tap("Cards/Next");
    game.Shoot("journey_tour_locked");
    EXPECT_EQ(game.TextOf("Cards/3/Notice/Condition"), "Clear stage 3 first");
    EXPECT_EQ(BgmManager::MusicTitle(), game.TextOf("Cards/3/Piece/Title"));

    FocusTourStage(game, 6);
    game.Shoot("journey_tour_piano_reward");
    // Leaves stage 4 in focus on Easy. Master is then moved to stage 6, and returning to Easy must
    // show card 3 again.
    FocusTourStage(game, 4);

    FocusTourStage(game, 6, "Master");
    game.Shoot("journey_tour_master");
    game.Tap("Tabs/Easy");
    game.WaitUntilShown("Cards/3/Face/Composer");
    // Gives the cards time to glide into place before the tap is tried.
    game.Run(400ms);
    EXPECT_TRUE(game.CanTap("Cards/3/Face/Composer"));

    game.Back();
    game.WaitFor<Lobby>();
}

// Visits the page twice: the first visit is left by the back key with a speed and an item chosen,
// the second one is played.
TEST_F(Journey, TheDetailPageTakesOptionsAndItemsIntoThePlay) {
    game.StartAsReturningPlayer([&] {
        server.SetGold(1000);
        server.Grant(SMALL_SHIELD, 2);
    });
    // Read before the play, since the start costs one ticket.
    const int64_t tickets = server.Tickets();

    OpenTourStage(game, 1);
    game.Tap("Speed/Right");
    game.Tap("Item1");
    game.Back();
    EXPECT_FALSE(PlayDetailPageController::IsShown());

    // The options are kept, and the items are not.
    OpenTourStage(game, 1);
    EXPECT_EQ(game.TextOf("Speed/Value"), "2×");
    EXPECT_FALSE(game.IsShown("Item1/Bought"));

    game.Tap("Ranking/Tabs/Song");
    game.WaitUntilSettled();
    game.Tap("Item0");
    game.Tap("Item1");
    game.Shoot("journey_detail_page");
    StartFromDetailPage(game);
    WaitForChart(game);
    EXPECT_EQ(Game::Speed(), 2);
    EXPECT_EQ(Game::Shield(), 3);
    EXPECT_EQ(Game::IncreaseEnergy(), 20);
    // From 1000 gold 200 are gone, although the second item was chosen on both visits: the visit
    // that was broken off costs nothing.
    EXPECT_EQ(server.Gold(), 800);
    EXPECT_EQ(server.Tickets(), tickets - 1);

    LeavePlay(game);
    game.Run(400ms);
    EXPECT_TRUE(game.CanTap("Cards/0/Play"));
}

TEST_F(Journey, OnMasterTheSecondButtonIsTheStagesFirstItem) {
    game.StartAsReturningPlayer([&] {
        // Both lower difficulties are cleared on all six stages before Master is opened.
        for (int stage = 1; stage <= 6; ++stage) server.ClearStage(stage, Server::Difficulty::Normal);
        for (int stage = 1; stage <= 6; ++stage) server.ClearStage(stage, Server::Difficulty::Hard);
    });

    OpenTourStage(game, 1, "Master");
    game.Tap("Ranking/Tabs/Song");
    game.Tap("Item1");
    game.Shoot("journey_detail_master");
    // The first button is barred on Master, so the tap on the second one has to supply the shield
    // that the play starts with.
    EXPECT_TRUE(game.IsShown("Item0/Unavailable"));

    StartFromDetailPage(game);
    WaitForChart(game);
    EXPECT_EQ(Game::Shield(), 5);
    LeavePlay(game);
}

TEST_F(Journey, APieceOfNoPackLeavesTheTourRankingEmpty) {
    using namespace Program::Model::Service::Content;

    game.StartAsReturningPlayer();
    const auto music = Music::Musics().front();
    // Changes the piece in the game's memory to a pack number that is meant to match no tour.
    music->SetPackId(999);

    PlayDetailPageController::Open(PlayDetailPageController::Situation::Collection, {});
    game.WaitUntilSettled();
    PlayDetailPageController::ShowCollection(nullptr, music->Item(PatternType::Easy));
    game.Tap("Ranking/Tabs/Tour");
    game.WaitUntilSettled();
    // The ranking has settled by now, so a missing first row means an empty list and not one still
    // loading.
    EXPECT_FALSE(game.IsShown("Detail/Ranking/Row0"));
    PlayDetailPageController::Close();
}

}  // namespace
}  // namespace Testing

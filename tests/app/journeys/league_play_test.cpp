/*
 * Drives the league as a player would, by tapping on-screen paths, and then compares what the page
 * shows with what the models hold. The fixture starts a returning player, the tests enter the
 * league, and TurnToPiece turns to a piece and returns the path of its row, from which button
 * state and score are read. Paths are built from piece codes because the schedule decides which
 * pieces are on offer.
 */
#include "flow/league/league_play.h"

#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/league/league_schedule.h"
#include "core/observer/observer.h"
#include "flow/lobby/lobby.h"
#include "screens/collection/music_button.h"
#include "support/app/composer_steps.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using namespace Program::Model::Service::Content;
using Program::Presents::LeaguePlay;
using Program::View::Content::CollectionPlay::ComposerPageUnit::MusicButton;

/// Null when all of today's pieces can be played.
Engine::Shared<Music> FindLockedPiece(GameDriver& game) {
    // The lock is read from the button on screen, so each piece has to be turned to before it can
    // be judged. The search therefore moves the list and leaves it at the last piece looked at.
    const auto schedule = LeagueSchedule::CurrentSchedule();
    for (int page = 0; page < schedule->ComposerCount(); ++page) {
        for (const auto& music : schedule->GetComposerAtIndex(page)->CollectableMusics()) {
            const std::string row = TurnToPiece(game, music->Code());
            if (game.Get<MusicButton>(row).GetState() == MusicButton::State::Locked) return music;
        }
    }
    return nullptr;
}

class LeagueJourney : public Journey {
protected:
    void SetUp() override { game.StartAsReturningPlayer(); }
};

TEST_F(LeagueJourney, APieceInRotationIsPlayedAgainstARivalAndItsScoreIsListed) {
    game.Tap("NoLeague/Composer1");
    game.WaitFor<LeaguePlay>();
    EXPECT_TRUE(game.IsShown("Menu/Tab1/Marker"));
    game.Tap("Tabs/Easy");
    game.Shoot("journey_league");

    const int64_t piece = RotationPiece(1);
    OpenPiece(game, piece);
    game.Shoot("journey_league_detail");
    StartFromDetailPage(game);
    // The chart is played in two parts, so that the rival's rank can be checked while the play is
    // still running.
    PlayChartUntil(game, 12s);
    EXPECT_TRUE(game.IsShown("League/RivalRank"));
    game.Shoot("journey_league_play", 0ms);
    PlayChart(game);
    ReachResult(game);
    game.Shoot("journey_league_result");
    LeaveResult(game, "journey_league");

    game.WaitFor<LeaguePlay>();
    EXPECT_EQ(Game::MusicCode(), piece);
    game.Shoot("journey_league_played");
    const std::string row = TurnToPiece(game, piece);
    EXPECT_EQ(game.Get<MusicButton>(row).GetState(), MusicButton::State::Golden);
    EXPECT_NE(game.TextOf(row + "/Score/Value"), "0");
    // Only one piece has been played here, so the score on the tab and the score in the row must
    // agree.
    EXPECT_EQ(game.TextOf("Menu/Tab1/Score"), game.TextOf(row + "/Score/Value"));
}

TEST_F(LeagueJourney, LeavingAPlayReturnsToItsDetailPageOverItsComposersCard) {
    OpenLeague(game);
    OpenPiece(game, RotationPiece(2));
    StartFromDetailPage(game);
    WaitForChart(game);
    PausePlay(game);
    game.Tap("PauseMenu/Leave");
    game.WaitUntilShown("Detail/Play", 30s);
    game.WaitUntilSettled();
    EXPECT_EQ(Game::MusicCode(), RotationPiece(2));

    game.Back();
    // Back closes the detail page, and the card beneath must be the second composer's, since the
    // piece came from RotationPiece(2).
    EXPECT_TRUE(game.IsShown("Menu/Tab2/Marker"));
}

TEST_F(LeagueJourney, ALockedPieceShowsItsPopupUnlessItsPackIsUnknown) {
    OpenLeague(game);
    const auto locked = FindLockedPiece(game);
    // An assertion that ends the test, because the next line dereferences the piece.
    ASSERT_TRUE(locked);
    const std::string button = TurnToPiece(game, locked->Code()) + "/Piece";

    game.Tap(button);
    game.WaitForPopup("NoticePopup2Btn");
    game.Tap("NoticePopup2Btn/BtnCancel");
    game.WaitUntilSettled();

    locked->SetPackId(99);
    game.Tap(button);
    // The absence of a popup gives nothing to wait for, so the game runs on long enough for one to
    // appear.
    game.Run(200ms);
    EXPECT_FALSE(game.IsShown("NoticePopup2Btn"));
}

TEST_F(LeagueJourney, AChangeOfMembershipKeepsTheChosenPieceAndTheLeaguesEndLeadsToTheLobby) {
    OpenLeague(game);
    for (const auto& music : LeagueSchedule::CurrentSchedule()->Composer3()->CollectableMusics()) {
        game.Tap(TurnToPiece(game, music->Code()) + "/Speaker");
        // The notification is sent directly after each choice, so a page that rebuilt itself and
        // lost the choice would fail on that piece.
        Program::Core::Observer::Notify("account.subscribing", false);
        EXPECT_EQ(Game::MusicCode(), music->Code());
    }
    EXPECT_FALSE(game.CanTap("Cards/Next"));

    PassMidnight(game);
    game.WaitUntilShown("BtnOk");
    game.Shoot("journey_league_ended");
    game.Tap("BtnOk");
    game.ReachLobby();
}

}  // namespace

}  // namespace Testing

/*
 * Opens the ranking popup from a piece or a tour stage and checks which page of rows it holds and
 * where the list stands. Scrolling is done with real drags and wheel turns, after which the
 * fixture lets the list settle before its state is read from the view. Two of the tests play a
 * chart first, because the player's own place, and the climb that the rank-up popup reports,
 * depend on a score sent beforehand.
 */
#include "content/game/game.h"
#include "content/ranking/ranking_group.h"
#include "controllers/ranking/ranking_controller.h"
#include "screens/ranking/ranking_view.h"
#include "support/app/composer_steps.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using Program::Presents::Helper::RankingController;
using Program::View::Content::Ranking::RankingLabel;
using Program::View::Content::Ranking::RankingView;

/// Its ranking runs past the first page of a hundred.
constexpr int64_t FIRST_PIECE = 101;

class RankingJourney : public Journey {
protected:
    void ShowRanking() {
        game.Tap("Ranking/More");
        game.WaitForPopup("RankingPopup");
        Settle();
    }

    /// Also lets a glide end.
    void Settle() {
        game.WaitUntilSettled();
        // Twelve steps of 100ms give the list 1.2s of game time after the game has settled; a
        // position read earlier could still be moving.
        for (int step = 0; step < 12; ++step) game.StepBy(100ms);
    }

    /// Upwards for a positive distance.
    void Pull(float distance) {
        game.Drag("RankingPopup/Rows/Scroller", {0, distance}, 100ms, 100ms);
        Settle();
    }

    RankingView& Page() { return game.Get<RankingView>("RankingPopup"); }
    // The rank in the first row tells which page is loaded: with pages of a hundred, 1 means the
    // first page and 101 the second. It needs a list with at least one row.
    int64_t FirstRank() { return Page().ViewDatasReference()->Item(0)->rank; }
    float Position() { return Page().ListView()->Position(); }
    float End() { return Page().ListView()->GetScrollSize(); }
};

TEST_F(RankingJourney, APiecesRankingTurnsItsPagesWhenPulledPastAnEnd) {
    game.StartAsReturningPlayer([&] { server.ClearStage(1); });
    OpenCollection(game);
    game.Tap("Tabs/Easy");
    OpenPiece(game, FIRST_PIECE);
    ShowRanking();
    EXPECT_FALSE(game.IsShown("TopBar/Gold"));
    game.Shoot("journey_ranking_mine");

    game.Tap("RankingPopup/TopRank");
    Settle();
    EXPECT_EQ(FirstRank(), 1);
    EXPECT_NEAR(Position(), 0, 1);
    EXPECT_FALSE(game.IsShown("RankingPopup/TopRank"));
    game.Shoot("journey_ranking_top");

    Pull(-300);
    EXPECT_EQ(FirstRank(), 1) << "there is no page before the first";

    // The wheel brings the list to its lower end, since a pull turns the page only from there.
    // From the same end, 60 is too short and 300 is enough.
    game.TurnWheel("RankingPopup/Rows/Scroller", -100);
    Settle();
    Pull(60);
    EXPECT_EQ(FirstRank(), 1) << "a short pull springs back";
    Pull(300);
    EXPECT_EQ(FirstRank(), 101);
    EXPECT_NEAR(Position(), 0, 1);
    game.Shoot("journey_ranking_second_page");

    Pull(-300);
    EXPECT_EQ(FirstRank(), 1);
    // Going back lands at the end of the earlier page, next to the rows just left, whereas going
    // forward lands at the start of the next one.
    EXPECT_NEAR(Position(), End(), 1);

    Pull(300);
    // Leaves the second page scrolled down, so that the button has to change both the page and the
    // position.
    game.TurnWheel("RankingPopup/Rows/Scroller", -100);
    Settle();
    game.Tap("RankingPopup/TopRank");
    Settle();
    EXPECT_EQ(FirstRank(), 1);
    EXPECT_NEAR(Position(), 0, 1);

    game.Back();
    EXPECT_FALSE(RankingController::IsShown());
    game.WaitUntilShown("Detail/Play");
    EXPECT_TRUE(game.IsShown("TopBar/Gold"));
}

TEST_F(RankingJourney, APlayerOnALaterPageOpensThereAndFindsTheWayBack) {
    game.StartAsReturningPlayer([&] { server.ClearStage(1); });
    OpenCollection(game);
    game.Tap("Tabs/Easy");
    OpenPiece(game, FIRST_PIECE);
    StartFromDetailPage(game);
    // Every other note is far too early, for about half the score.
    PlayChart(game, [](const AutoPlayer::GamePlayer::Note& note) {
        // Notes that are slidable or have an even id are struck on time; the others come 0.25
        // early, as a negative lateness. Note 7, if not slidable, gets -0.25 and note 8 gets 0.
        return AutoPlayer::Stroke{.late = note.isSlidable || note.noteId % 2 == 0 ? 0 : -0.25f};
    });
    ReachResult(game);
    LeaveResult(game);

    OpenPiece(game, FIRST_PIECE);
    ShowRanking();
    // Page and position are kept from the first opening, to be compared after the trip to the top
    // and back. Both must differ from the top's values, or the comparison would prove nothing.
    const int64_t firstOfOwnPage = FirstRank();
    const float ownPosition = Position();
    EXPECT_GT(firstOfOwnPage, 100);
    EXPECT_GT(ownPosition, 0);
    game.Shoot("journey_ranking_ranked");

    game.Tap("RankingPopup/TopRank");
    Settle();
    EXPECT_EQ(FirstRank(), 1);

    game.Tap("RankingPopup/MyRank");
    Settle();
    EXPECT_EQ(FirstRank(), firstOfOwnPage);
    EXPECT_NEAR(Position(), ownPosition, 1);

    game.Back();
    game.WaitUntilShown("Detail/Play");
}

TEST_F(RankingJourney, TheTourShowsItsPacksTotalRanking) {
    game.StartAsReturningPlayer();
    OpenTour(game);
    OpenTourStage(game, 1);
    ShowRanking();

    EXPECT_TRUE(game.IsShown("RankingPopup/Subject/Total"));
    const auto rows = Page().ViewDatasReference();
    EXPECT_EQ(rows->Item(rows->Count() - 1)->userType, RankingLabel::UserType::You) << "unranked, so an extra row";
    EXPECT_NEAR(Position(), End(), 1);
    game.Shoot("journey_ranking_total");

    game.Tap("RankingPopup/Header/Back");
    game.WaitUntilShown("Detail/Play");
}

TEST_F(RankingJourney, ATourRankUpMeasuresTheTourRankingThoughThePiecesWasShownLast) {
    using Program::Model::Service::Content::Game;

    // Records of the pack's other stages put the player among the rivals of its total ranking.
    game.StartAsReturningPlayer([&] {
        // Stage 1 gets no record here, so the two plays below are what changes its score.
        for (int stage = 2; stage <= 6; ++stage) server.SetBestScore(stage, 860'000);
    });
    StartTourStage(game, 1);
    // Missing every third note leaves room for the second play to score higher and climb.
    PlayChart(game, AutoPlayer::MissingEvery(3));
    ReachResult(game);
    LeaveResult(game);

    OpenTourStage(game, 1);
    const int64_t before = Game::ShortRankingGroup()->GetMyRank()->Rank();
    EXPECT_EQ(game.TextOf("Ranking/Title"), "Tour ranking");
    // The piece ranking is opened last on purpose: the rank-up after the next play must still
    // compare places in the tour ranking, not in the one shown most recently.
    game.Tap("Ranking/Tabs/Song");
    game.WaitUntilSettled();
    EXPECT_EQ(game.TextOf("Ranking/Title"), "Piece ranking");
    ShowRanking();
    EXPECT_TRUE(game.IsShown("RankingPopup/Subject/Music"));
    game.Tap("RankingPopup/Header/Back");
    game.WaitUntilShown("Detail/Play");

    StartFromDetailPage(game);
    PlayChart(game);
    ReachResult(game);
    std::string rise;
    // The callback gets the name of a popup while its texts can still be read, so the line is
    // copied here for the check after leaving.
    LeaveResult(game, {}, [&](const std::string& name) {
        // Without a change to show, the popup has no such line.
        if (name == "RankUpPopup") rise = game.TextOf("Gains/Rank/Text");
    });
    const int64_t after = Game::GetRankingGroup()->GetMyRank()->Rank();
    // A smaller number is a better place. Climbing from 50 to 40, for example, must read as a rise
    // of 10.
    ASSERT_LT(after, before) << "the play should have climbed the tour ranking";
    EXPECT_EQ(rise, "RANK  " + std::to_string(before - after));
}

}  // namespace
}  // namespace Testing

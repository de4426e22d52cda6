/*
 * Follows a returning player through the collection: previewing pieces, opening their detail
 * pages, playing them and coming back. Locked pieces lead to a stage, to the lobby or nowhere,
 * depending on their pack. The steps that several journeys share come from the helpers, and many
 * of them check by waiting, so a page that fails to appear fails the test. What is chosen is read
 * back from Game, which holds the current piece and composer.
 */
#include "content/composers/composer.h"
#include "content/game/game.h"
#include "content/music/bgm_manager.h"
#include "core/app/app.h"
#include "core/observer/observer.h"
#include "flow/collection/collection_play.h"
#include "flow/lobby/lobby.h"
#include "flow/tour/tour_play.h"
#include "screens/collection/music_button.h"
#include "support/app/composer_steps.h"
#include "support/app/journey.h"
#include "support/app/play_steps.h"
#include "support/app/result_steps.h"
#include "support/app/tour_steps.h"

namespace Testing {
namespace {

using namespace Program::Model::Service::Content;
using Program::Presents::CollectionPlay;
using Program::Presents::Lobby;
using Program::Presents::TourPlay;
using Program::View::Content::CollectionPlay::ComposerPageUnit::MusicButton;

// The pieces of the built-in pack's first and last stage, and of a pack that has to be bought.
constexpr int64_t FIRST_PIECE = 101, LAST_PIECE = 106, SALON_PIECE = 107;

// Starts every test in the collection, on its Easy tab.
class CollectionJourney : public Journey {
protected:
    void SetUp() override {
        // With stage 1 cleared the first piece can be played while the last one stays locked, and
        // the tests need both.
        game.StartAsReturningPlayer([&] { server.ClearStage(1); });
        OpenCollection(game);
        game.Tap("Tabs/Easy");
    }

    /// From a paused play, back through its detail page to the collection.
    void LeaveThePlayThroughItsDetailPage() {
        game.Tap("PauseMenu/Leave");
        game.WaitUntilShown("Detail/Play", 30s);
        // Back is pressed only on a page that has come to rest, and then closes the detail page
        // alone.
        game.WaitUntilSettled();
        game.Back();
        game.WaitFor<CollectionPlay>();
    }
};

TEST_F(CollectionJourney, BrowsingPreviewsPiecesAndALockedOneLeadsToItsStage) {
    const std::string row = TurnToPiece(game, LAST_PIECE);
    game.Tap(row + "/Speaker");
    // A locked piece can still be heard: the speaker makes it the background music.
    EXPECT_EQ(BgmManager::MusicTitle(), Music::GetMusic(LAST_PIECE)->Title());
    EXPECT_TRUE(game.IsShown(row + "/Playing"));
    game.Shoot("journey_collection");

    game.Tap(Engine::Format("Cards/{0}/Face/Composer", Game::ComposerIndex()));
    game.Shoot("journey_collection_composer");
    // The composer's portrait leads to another page, and Back returns from it to the same row.
    EXPECT_FALSE(CollectionPlay::IsShown());
    game.Back();

    game.Tap(row + "/Piece");
    game.WaitForPopup("NoticePopup2Btn");
    game.Shoot("journey_collection_locked");
    game.Tap("NoticePopup2Btn/BtnOk");
    game.WaitFor<TourPlay>();
    // The entries count from 0, so this is the sixth one, the stage of the last piece.
    EXPECT_TRUE(game.IsShown("TourPlay/Progress/5/Selection"));
}

TEST_F(CollectionJourney, APieceOfALockedPackLeadsToTheLobbyAndOneWithoutAStageNowhere) {
    // In pack 99 the piece has no stage to lead to, so its tap is to do nothing.
    Music::GetMusic(LAST_PIECE)->SetPackId(99);
    game.Tap(TurnToPiece(game, LAST_PIECE) + "/Piece");
    // Gives a question time to appear, since its absence right after the tap would prove nothing.
    game.Run(200ms);
    EXPECT_FALSE(game.IsShown("NoticePopup2Btn"));

    game.Tap(TurnToPiece(game, SALON_PIECE) + "/Piece");
    game.Tap("NoticePopup2Btn/BtnOk");
    // The pack of this piece has to be bought, so the question leads to the lobby, on the page
    // where a pack is chosen.
    EXPECT_TRUE(game.WaitFor<Lobby>().IsCurrentState(Lobby::State::SelectPage));
}

TEST_F(CollectionJourney, APlayEarnsARankAndReturnsToItsPieceInGold) {
    OpenPiece(game, FIRST_PIECE);
    game.Shoot("journey_collection_detail");
    StartFromDetailPage(game);
    PlayChart(game);
    ReachResult(game);
    game.Shoot("journey_collection_result");

    // Leaving the result passes through a number of popups, and their names are gathered on the
    // way. The rank has to be among them, at whatever place.
    const std::vector<std::string> popups = LeaveResult(game, "journey_collection");
    EXPECT_TRUE(std::ranges::any_of(popups, [](const std::string& name) { return name.ends_with("RankUpPopup"); }))
        << ::testing::PrintToString(popups);

    game.WaitFor<CollectionPlay>();
    EXPECT_EQ(Game::MusicCode(), FIRST_PIECE);
    game.Shoot("journey_collection_played");
    // The row is looked up again, because the play has replaced the page that showed it before.
    EXPECT_EQ(game.Get<MusicButton>(TurnToPiece(game, FIRST_PIECE)).GetState(), MusicButton::State::Golden);
}

TEST_F(CollectionJourney, LeavingAPlayReturnsToItsDetailPageAndBackLeadsOut) {
    OpenPiece(game, FIRST_PIECE);
    StartFromDetailPage(game);
    WaitForChart(game);
    PausePlay(game);
    // The play was left unfinished, yet its piece is still the chosen one, and a second Back leads
    // from the collection to the lobby.
    LeaveThePlayThroughItsDetailPage();
    EXPECT_EQ(Game::MusicCode(), FIRST_PIECE);
    game.Tap("CollectionPlay/Back");
    game.WaitFor<Lobby>();
}

TEST_F(CollectionJourney, TheDetailPageAfterAPlayReturnsToThePiecesComposer) {
    const int composer = Music::GetMusic(FIRST_PIECE)->GetComposer()->Index();
    // Any index but the composer's own will do: 1 if that is 0, and otherwise 0.
    const int elsewhere = composer == 0 ? 1 : 0;
    OpenPiece(game, FIRST_PIECE);
    StartFromDetailPage(game);
    WaitForChart(game);

    // Whatever composer was last looked at, the page under the detail page is that of the piece just played.
    Game::SetComposerIndex(elsewhere);
    PausePlay(game);
    LeaveThePlayThroughItsDetailPage();
    const std::string card = Engine::Format("Cards/{0}/Face/Composer", composer);
    // The cards may still be turning when the collection opens, so the right one is waited for
    // until it can be tapped.
    game.WaitUntil([&] { return game.CanTap(card); }, 3s, "the piece's composer");

    EXPECT_EQ(Game::ComposerIndex(), composer);
    // With the other card out of reach, the page itself has turned and not only the stored index.
    EXPECT_FALSE(game.CanTap(Engine::Format("Cards/{0}/Face/Composer", elsewhere)));
}

TEST_F(CollectionJourney, AChangeOfMembershipKeepsTheChosenPiece) {
    const auto composer = Music::GetMusic(LAST_PIECE)->GetComposer();

    // Each piece of the composer is chosen in turn, so that a reset to the first one cannot pass
    // for the right choice.
    for (const auto& music : composer->CollectableMusics()) {
        game.Tap(TurnToPiece(game, music->Code()) + "/Speaker");
        // Sent straight to the observers, as if the membership had just changed.
        Program::Core::Observer::Notify("account.subscribing", false);
        EXPECT_EQ(Game::MusicCode(), music->Code());
    }
}

TEST_F(CollectionJourney, ASoftRestartUnderThePopupLeavesTheCollectionUsable) {
    game.Tap(TurnToPiece(game, LAST_PIECE) + "/Piece");
    game.WaitForPopup("NoticePopup2Btn");
    // The restart comes while the question is open, and the popup must not outlive it in a way
    // that blocks the page.
    Program::Model::Service::App::Reset();
    game.WaitForRestart();
    game.ReachLobby();

    OpenCollection(game);
    // Opening a piece is the check, since the helper gets there only if the collection answers to
    // taps.
    OpenPiece(game, FIRST_PIECE);
}

}  // namespace

}  // namespace Testing

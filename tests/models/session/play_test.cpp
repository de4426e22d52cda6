/*
 * Takes collection, tour and league plays from start to completion without a real performance. The
 * Start helpers wait for the mode's answer, Perform puts a stage result in place, Complete reports
 * it, and CreditEarnings applies the gold and rewards. The order matters: a completion needs a
 * started session and a stage result, and after it the balances are compared with a fresh login
 * only once the earnings are credited. Other tests check refusals by the client and by the server,
 * the unlocking of stages, and what a completion sends.
 */
#include <gmock/gmock.h>

#include "account/economy/reward.h"
#include "content/composers/composer.h"
#include "content/game/game_bonuses.h"
#include "content/game/game_result.h"
#include "content/league/league.h"
#include "content/league/league_schedule.h"
#include "content/music/music_status.h"
#include "content/piano/piano.h"
#include "content/piano/piano_item.h"
#include "content/session/collection_game.h"
#include "content/session/league_game.h"
#include "content/session/tour_game.h"
#include "content/stage/stage.h"
#include "content/tour/tour_package.h"
#include "foundation/models/model.h"
#include "support/core/silent_provider.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Engine::MakeShared;
using Engine::Shared;
using Program::Model::Domain::Asset::ItemData;
using Program::Model::Service::Implement::Analyst;
using testing::ElementsAre;
using Testing::Fault;

namespace {

constexpr int64_t FIRST_PIECE = 101, SECOND_PIECE = 102;
constexpr int64_t SHIELD = 11;          // 300 gold
constexpr int64_t ENERGY = 12;          // 200 gold
constexpr int64_t DIAMOND_SHIELD = 13;  // 5 diamonds
constexpr int64_t WEEK_MEMBERSHIP = 21;
constexpr int64_t ROSEWOOD_PIANO = 202;

// An item that is not the account's own is paid for when the play starts, while an owned one is
// taken from stock.
Shared<Account::GameItem> ToBuy(int64_t item) {
    return MakeShared<Account::GameItem>(MVC::Model<int64_t, ItemData>::Get(item), /*isAccountItem=*/false);
}

// The same codes are used on every difficulty's list, so a stage is found by its type and code
// together.
Shared<Tour> StageAt(int64_t code, PatternType type) {
    return Tour::GetPackageAtTourCode(type, code)->GetTour(type, code);
}

class Plays : public Testing::PlayerTest {
protected:
    // The provider list is global, so a provider added by a test would otherwise stay on for the
    // tests after it.
    ~Plays() override { Analyst::Providers().clear(); }

    CollectionGame::PlayResult StartCollection(int64_t piece, const GameItems& items = {}) {
        return Answer<CollectionGame::PlayResult>(
            [&](auto done) { CollectionGame::Start(Music::GetMusic(piece), PatternType::Normal, items, done); });
    }

    TourGame::PlayResult StartTour(int64_t stage, PatternType type) {
        return Answer<TourGame::PlayResult>([&](auto done) { TourGame::Start(StageAt(stage, type), {}, done); });
    }

    LeagueGame::PlayResult StartLeague(const Shared<Music>& piece) {
        return Answer<LeagueGame::PlayResult>(
            [&](auto done) { LeagueGame::Start(piece, PatternType::Easy, {}, done); });
    }

    /// Stands in for the play itself: every note but two gets the best judgement.
    static void Perform(bool cleared = true) {
        // Needs the stage that a successful Start leaves behind. The count is unsigned, so the
        // chart must have at least two notes for the subtraction below.
        const auto notes = static_cast<uint32_t>(Game::GetStage()->GetPattern(0)->NoteCount());
        const auto result = MakeShared<Game::Result>();
        result->judges = {MakeShared<Game::JudgeResult>()};
        // The last slot is the best judgement. A chart of 100 notes gets 1, 0, 0, 1 and 98, which
        // adds up to 100, with a combo of 99.
        result->judges[0]->judgeCounts = {1, 0, 0, 1, notes - 2};
        result->maxCombo = notes - 1;
        result->isCleared = cleared;
        Game::SetStageResult(result);
    }

    template <class Mode>
    Mode::PlayResult Complete() {
        return Answer<typename Mode::PlayResult>([](auto done) { Mode::Complete(false, done); });
    }

    /// Stands in for the result screen.
    static void CreditEarnings() {
        // The stage's gold is read from its own total; everything else waits in the reward queue,
        // which is emptied one by one.
        Store::ApplyProvide(ItemData::CODE_GOLD, Game::StageGoldResult()->total);
        while (Reward::HasReward()) Store::ApplyProvide(Reward::PopFirst());
    }

    static void CreditFirstClear(const Tour& tour) {
        // A stage without a reward of this kind credits zero.
        Store::ApplyProvide(ItemData::CODE_GOLD, tour.GoldRewardQuantity().value_or(0));
        Store::ApplyProvide(ItemData::CODE_DIAMOND, tour.JewelRewardQuantity().value_or(0));
    }

    void ClearTourStage(int64_t stage, PatternType type, bool cleared = true) {
        ASSERT_EQ(StartTour(stage, type), TourGame::PlayResult::Ok);
        // Taken before Complete, since completing the play changes which stages are still to be
        // cleared. Easier lists can be on it too, as their stage is cleared along with this one. A
        // failed play clears none, so there is nothing to credit.
        const std::vector<PatternType> firstClears =
            cleared ? TourGame::ClearPatternList() : std::vector<PatternType>();
        Perform(cleared);
        ASSERT_EQ(Complete<TourGame>(), TourGame::PlayResult::Ok);

        CreditEarnings();
        // The stage number is the same on each list, but every difficulty has rewards of its own.
        for (const PatternType first : firstClears) CreditFirstClear(*StageAt(stage, first));
    }

    void JoinLeague() {
        League::Join({});
        League::GetStatus({});
        WaitForReplies();
        // Asked for only once the join and status requests are answered. The wait then lasts until
        // there is a current league, which the league tests rely on.
        League::GetPlayers(/*forceWrite=*/true, {});
        game.WaitUntil([] { return League::CurrentLeague() != nullptr; });
    }
};

TEST_F(Plays, ACollectionPlayPaysForItsItemsAndEarnsItsRecord) {
    SignUp();
    server.Grant(SHIELD, 2);
    LogIn();
    const auto owned = Account::GetGameItemByType(Account::ItemCategoryType::Shield);
    const int tickets = Account::Ticket(), gold = Account::GameMoney();

    // The owned shield comes from stock, the null slot is passed over and only the energy is
    // bought, hence 200 gold and one shield fewer.
    ASSERT_EQ(StartCollection(FIRST_PIECE, {owned, nullptr, ToBuy(ENERGY)}), CollectionGame::PlayResult::Ok);
    EXPECT_EQ(Account::Ticket(), tickets - 1);
    EXPECT_EQ(Account::GameMoney(), gold - 200);
    EXPECT_EQ(owned->quantity, 1);
    EXPECT_EQ(Account::PlayCount(), 1);
    ExpectBalancesOfFreshLogin();

    Perform();
    ASSERT_EQ(Complete<CollectionGame>(), CollectionGame::PlayResult::Ok);
    EXPECT_FALSE(CollectionGame::IsStarted());
    EXPECT_EQ(Account::ClearCount(), 1);
    EXPECT_GT(Game::StageExpResult()->total, 0);
    EXPECT_EQ(Game::StageResult()->star, 5u);

    // The chart's code is captured now, but the status is looked up on every call, so the second
    // check reads the records held at that moment and not an old copy.
    const auto bestScore = [code = Game::GetStage()->GetPattern(0)->Code()] {
        return Account::GetMyMusicStatus()->GetStdRecordBundle().GetRecordByType(code, PatternType::Normal)->Score();
    };
    const auto score = static_cast<int>(Game::StageResult()->TotalScore());
    EXPECT_EQ(bestScore(), score);
    // The server has counted these earnings already, so the client has to as well before the two
    // are compared.
    CreditEarnings();
    ExpectBalancesOfFreshLogin();
    EXPECT_EQ(bestScore(), score);
    EXPECT_EQ(Account::ClearCount(), 1);
}

TEST_F(Plays, AStartThatCannotSucceedIsRefusedWithoutARequest) {
    using enum CollectionGame::PlayResult;
    OpenContent();
    EXPECT_EQ(StartCollection(FIRST_PIECE), NotLoggedInExcept);
    EXPECT_EQ(Complete<CollectionGame>(), NotLoggedInExcept);

    SignUp();
    // 499 gold is one short of a shield and an energy, 300 + 200, and 4 diamonds are one short of
    // the diamond shield.
    server.SetGold(499);
    server.SetDiamonds(4);
    LogIn();
    EXPECT_EQ(StartCollection(999), NullReferenceMusicExcept);
    EXPECT_EQ(StartCollection(SECOND_PIECE), LockedPattern);
    // A piano is not an item that can be taken into a play.
    EXPECT_EQ(StartCollection(FIRST_PIECE, {ToBuy(SHIELD), ToBuy(ROSEWOOD_PIANO)}), InvalidGameItemExcept);
    // Both currencies fall short here, and gold is the one reported. Without the shield the gold
    // covers the 200 for the energy, so only the diamonds are missing.
    EXPECT_EQ(StartCollection(FIRST_PIECE, {ToBuy(DIAMOND_SHIELD), ToBuy(SHIELD), ToBuy(ENERGY)}), NotEnoughGameMoney);
    EXPECT_EQ(StartCollection(FIRST_PIECE, {ToBuy(DIAMOND_SHIELD), ToBuy(ENERGY)}), NotEnoughCash);
    EXPECT_EQ(StartTour(2, PatternType::Easy), TourGame::PlayResult::LockedTour);
    // No start has succeeded so far, so there is no session to complete.
    EXPECT_EQ(Complete<CollectionGame>(), NullReferenceSessionExcept);

    server.SetTickets(0);
    LogIn();
    // The piano alone would be refused as an invalid item, but the ticket is checked first.
    EXPECT_EQ(StartCollection(FIRST_PIECE, {ToBuy(ROSEWOOD_PIANO)}), NotEnoughTicket);
    EXPECT_EQ(server.Requests().Count("start") + server.Requests().Count("complete"), 0);

    server.Grant(WEEK_MEMBERSHIP);
    // The membership has to be fetched before it counts. With it a play starts even on zero
    // tickets.
    Answer<Account::GetSubscriptionResult>([](auto done) { Account::GetSubscription(done); });
    EXPECT_EQ(StartCollection(FIRST_PIECE), Ok);
    // This time there is a session; what is missing is the stage result, as Perform was not
    // called.
    EXPECT_EQ(Complete<CollectionGame>(), NullReferenceResultExcept);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Plays, TheServersRefusalIsTheModesOwnResultAndChargesNothing) {
    using enum CollectionGame::PlayResult;
    SignUp();

    // Each server code with the result it turns into. The success code 100 belongs here too,
    // because a start whose reply has no result must count as failed.
    for (const auto& [code, result] : {std::pair{-401, LockedPattern},
                                       {-211, NotEnoughTicket},
                                       {-210, NotEnoughGameMoney},
                                       {-209, NotEnoughCash},
                                       {100, Except}}) {
        server.Faults().Set("CollectionGame/start", Fault::Code(code).Once());
        EXPECT_EQ(StartCollection(FIRST_PIECE, {ToBuy(SHIELD)}), result) << code;
    }
    server.Faults().Set("TourGame/start", Fault::Code(-403));
    EXPECT_EQ(StartTour(1, PatternType::Easy), TourGame::PlayResult::LockedTour);

    EXPECT_FALSE(CollectionGame::IsStarted() || TourGame::IsStarted());
    EXPECT_EQ(Account::PlayCount(), 0);
    ExpectBalancesOfFreshLogin();
}

TEST_F(Plays, AFailedCompletionCanBeSentAgainAndALateReplyIsDropped) {
    SignUp();
    ASSERT_EQ(StartCollection(FIRST_PIECE), CollectionGame::PlayResult::Ok);
    Perform();

    server.Faults().Set("CollectionGame/complete", Fault::Code(100).Once());
    EXPECT_EQ(Complete<CollectionGame>(), CollectionGame::PlayResult::Except);
    // A failed completion keeps the session and the stage result, so the same play can be sent
    // again, and it is counted as one clear.
    EXPECT_EQ(Complete<CollectionGame>(), CollectionGame::PlayResult::Ok);
    EXPECT_EQ(Account::ClearCount(), 1);

    CollectionGame::Start(Music::GetMusic(FIRST_PIECE), PatternType::Normal, {}, [](auto) { ADD_FAILURE(); });
    // Opening the mode again comes before the reply, which must then neither call back nor mark a
    // play as started.
    CollectionGame::Open();
    WaitForReplies();
    EXPECT_FALSE(CollectionGame::IsStarted());
}

TEST_F(Plays, ATourClearMovesOnItsOwnListAndTheEasierOnes) {
    using enum PatternType;
    // Notes the tag and the state of each reported play, in order.
    struct Clears : Testing::SilentProvider {
        std::vector<std::string> heard;
        void ClearGame(const PlayTexts& play, int, int, int64_t, Text state) override {
            heard.push_back(play.tag + ' ' + state);
        }
    };
    const auto clears = MakeShared<Clears>();
    Analyst::Providers() = {clears};
    SignUp();

    // A failed play opens no further stage and leaves the server without a clear.
    ClearTourStage(1, Normal, /*cleared=*/false);
    EXPECT_EQ(StageAt(2, Normal)->GetState(), Tour::State::Locked);
    EXPECT_FALSE(server.HasCleared(1));
    ExpectBalancesOfFreshLogin();

    ClearTourStage(1, Normal);
    EXPECT_EQ(StageAt(1, Normal)->Star(), 5);
    // Clearing stage 1 on Normal clears it on Easy too, so stage 2 opens on both lists. The Hard
    // list is harder than the play and stays as it was.
    EXPECT_EQ(StageAt(2, Easy)->GetState(), Tour::State::Challenge);
    EXPECT_EQ(StageAt(2, Normal)->GetState(), Tour::State::Challenge);
    EXPECT_EQ(StageAt(2, Hard)->GetState(), Tour::State::Locked);
    // Stage 1 is already cleared on the two easier lists, so only Hard is left to clear. Stage 2
    // is cleared on none, so all three are listed.
    EXPECT_THAT(TourGame::MakeUnlockPatternList(StageAt(1, Hard)->GetPattern()), ElementsAre(Hard));
    EXPECT_THAT(TourGame::MakeUnlockPatternList(StageAt(2, Hard)->GetPattern()), ElementsAre(Easy, Normal, Hard));
    EXPECT_EQ(Account::LastPlayedPackageCode(), 0);
    ExpectBalancesOfFreshLogin();

    ClearTourStage(1, Normal);
    ClearTourStage(1, Hard);
    ExpectBalancesOfFreshLogin();
    // Four plays make four reports: the Easy stage cleared along with Normal gets none of its own,
    // and the repeated play is a Clear and no longer a FirstClear.
    EXPECT_THAT(clears->heard,
                ElementsAre("Normal.1 Fail", "Normal.1 FirstClear", "Normal.1 Clear", "Technical.1 FirstClear"));
}

TEST_F(Plays, ABoughtPackIsPlayedWithoutTicketsAndInAnyOrder) {
    SignUp();
    server.SetTickets(0);
    LogIn();
    // Stage 9 is also out of turn at this point, but the missing ticket is what gets reported.
    EXPECT_EQ(StartTour(9, PatternType::Easy), TourGame::PlayResult::NotEnoughTicket);

    const auto buy = [](auto done) { Store::PurchaseTourPack(Tour::GetPackage(1), done); };
    ASSERT_EQ(Answer<Store::PurchaseResult>(buy), Store::PurchaseResult::Ok);
    ExpectBalancesOfFreshLogin();

    ClearTourStage(9, PatternType::Easy);
    ExpectBalancesOfFreshLogin();
    // The pack makes stage 8 playable, but clearing stage 9 does not clear the stages before it.
    EXPECT_EQ(StageAt(8, PatternType::Easy)->GetState(), Tour::State::Challenge);
    EXPECT_EQ(StageAt(9, PatternType::Easy)->GetState(), Tour::State::Cleared);
}

TEST_F(Plays, ASpeedMissionReportsItsOwnSpeed) {
    SignUp();
    // Stage 5 opens only after the four before it, so they are cleared on the server and picked up
    // by the login.
    for (int stage = 1; stage <= 4; ++stage) server.ClearStage(stage, Server::Difficulty::Hard);
    LogIn();
    // The player's own speed of 5 has to give way to the mission's: the completion sent below
    // carries 3.
    Game::SetSpeed(5);
    Game::SetNoteVisibleOption(NoteVisibleType::FadeIn);

    ClearTourStage(5, PatternType::Hard);
    EXPECT_TRUE(Game::GetStage()->IsChallenge());
    const std::string sent = server.Requests().Find("TourGame/complete").at(0).parameters;
    EXPECT_THAT(sent, testing::ContainsRegex(R"(,\s*3,\s*1,\s*false)"));  // Speed, fade, game over.
}

TEST_F(Plays, ALeaguePlayIsOfTodaysComposersAndEarnsBonusPoints) {
    using enum LeagueGame::PlayResult;
    SignUp();
    const auto today = LeagueSchedule::CurrentSchedule();
    const Music::List pieces = Music::Musics();
    const auto inLeague = [&](const auto& piece) { return today->IsInLeague(piece->GetComposer()); };
    // With every Easy chart owned, a refusal cannot come from a locked piece.
    for (const auto& piece : pieces) server.Grant(piece->Item(PatternType::Easy)->Code());
    LogIn();
    JoinLeague();

    // The content must have pieces both outside and within today's composers, because the result
    // of each search is dereferenced.
    EXPECT_EQ(StartLeague(*std::ranges::find_if_not(pieces, inLeague)), NotLeagueMusic);
    const Shared<Music> piece = *std::ranges::find_if(pieces, inLeague);
    // The server's own refusal has to end in the same result as the client's check above.
    server.Faults().Set("League/start", Fault::Code(-704).Once());
    EXPECT_EQ(StartLeague(piece), NotLeagueMusic);

    ASSERT_EQ(StartLeague(piece), Ok);
    EXPECT_EQ(LeagueGame::GetPattern(), piece->Item(PatternType::Easy));
    // The modes keep their patterns apart, so a league play leaves the tour without one.
    EXPECT_EQ(TourGame::GetPattern(), nullptr);
    const auto rivals = Game::GetStage()->GetLeaguePlayers();
    ASSERT_EQ(rivals->Count(), League::GROUP_SIZE);
    // Items count from zero and ranks from one.
    EXPECT_EQ(rivals->Item(9)->Rank(), 10);
    EXPECT_EQ(std::ranges::count_if(*rivals, &Stage::LeaguePlayer::IsMe), 1);

    Perform();
    ASSERT_EQ(Complete<LeagueGame>(), Ok);
    EXPECT_GT(Game::StageScoreBonusResult()->total, 0);
    // League scores are kept in a bundle of their own, separate from the standard records that a
    // collection play writes.
    const auto& records = Account::GetMyMusicStatus()->GetLeagueRecordBundle();
    EXPECT_EQ(records.GetRecordByType(LeagueGame::GetPattern()->Code(), PatternType::Easy)->Score(),
              static_cast<int>(Game::StageResult()->TotalScore()));
    CreditEarnings();
    ExpectBalancesOfFreshLogin();
}

TEST_F(Plays, ALockedPieceIsOpenInTheLeagueWhileItIsInRotation) {
    SignUp();
    JoinLeague();
    // The rotation has to be known before the loop, which takes its expected result from
    // IsRotation.
    Music::UpdateRotationStatus();
    WaitForReplies();

    int started = 0;
    for (const auto& piece : Music::Musics()) {
        // The player can play this piece from the start, so it would not be refused even outside
        // the rotation.
        if (piece->Code() == FIRST_PIECE) continue;
        const auto expected = piece->IsRotation() ? LeagueGame::PlayResult::Ok : LeagueGame::PlayResult::LockedPattern;
        // Nothing is completed in between, so an earlier play that was started and left open must
        // not stop the next start.
        EXPECT_EQ(StartLeague(piece), expected) << piece->Code();
        started += piece->IsRotation();
    }
    // Makes sure that the rotation held at least one locked piece; otherwise the loop would have
    // seen nothing but refusals.
    EXPECT_GT(started, 0);
}

}  // namespace

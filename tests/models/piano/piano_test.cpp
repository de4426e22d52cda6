/*
 * Runs the piano inventory through equipping, upgrading, reloading and claiming by achievement,
 * against a server whose gold, grants and faults the tests set. The fixture's helpers turn calls
 * with callbacks into plain results. Gold and pianos set on the server reach the client with the
 * next login, hence the LogIn after such changes.
 */
#include "content/piano/piano.h"

#include <gmock/gmock.h>

#include "account/economy/reward.h"
#include "account/profile/information.h"
#include "account/store/store.h"
#include "content/game/game_result.h"
#include "content/piano/achieve_condition.h"
#include "content/piano/piano_item.h"
#include "content/piano/piano_level.h"
#include "core/observer/observer.h"
#include "platform/engine/storage/preferences.h"
#include "support/models/player_test.h"
#include "support/models/sheets.h"

using namespace Program::Model::Service::Content;
using Program::Model::Domain::Type::PianoGradeType;
using testing::ElementsAre;
using Testing::Fault;

namespace {

constexpr int64_t EBONY = 201, ROSEWOOD = 202;
constexpr int64_t IVORY = 203;   // For 20 clears.
constexpr int64_t AURORA = 204;  // For a combo of 200.

class Pianos : public Testing::PlayerTest {
protected:
    PianoItem::EquipResult Equip(int64_t code) {
        return Answer<PianoItem::EquipResult>([&](auto done) { PianoItem::Equip(code, done); });
    }

    PianoItem::UpgradeResult Upgrade(int64_t code) {
        return Answer<PianoItem::UpgradeResult>([&](auto done) { PianoItem::Upgrade(code, done); });
    }

    PianoItem::UpdateResult Reload() {
        return Answer<PianoItem::UpdateResult>([](auto done) { PianoItem::Update(Account::GetUserObjectId(), done); });
    }

    // The list of ignored codes is shared and kept for the whole test, so a piano put on it by one
    // claim is passed over by the next.
    PianoItem::AchievementResult Claim() {
        return Answer<PianoItem::AchievementResult>([&](auto done) { PianoItem::UpdateAllAchievement(ignored, done); });
    }

    const Engine::Shared<std::vector<int64_t>> ignored = Engine::MakeShared<std::vector<int64_t>>();
};

TEST_F(Pianos, AreSortedByTheSheetAndNumberedByPosition) {
    OpenContent();
    // The value 900 only decides the sort order. After reopening, Index() is the position in the
    // sorted list, Count() - 1, and not 900.
    Testing::Sheet<Program::Model::Domain::Asset::PianoData>::Get(EBONY)->index = 900;
    Testing::Reopen<Piano>();

    const int last = Piano::Count() - 1;
    EXPECT_EQ(Piano::GetPiano(EBONY)->Index(), last);
    EXPECT_EQ(Piano::GetPianoAtIndex(last)->Code(), EBONY);
}

TEST_F(Pianos, EquippingMovesTheMarkAndIsKeptByTheServer) {
    using enum PianoItem::EquipResult;
    SignUp();
    EXPECT_EQ(Equip(ROSEWOOD), NotHasOwn);
    EXPECT_EQ(Equip(EBONY), Same);
    // A piano that is not owned and one already equipped are both turned down before a request is
    // made.
    EXPECT_EQ(server.Requests().Count("PianoInventory/equip"), 0);

    server.Grant(ROSEWOOD);
    LogIn();
    const auto selected = Engine::MakeShared<std::vector<std::optional<int64_t>>>();
    Program::Core::Observer::Add<std::optional<int64_t>>(
        "piano.selected", [selected](std::optional<int64_t> code) { selected->push_back(code); });

    EXPECT_EQ(Equip(ROSEWOOD), Ok);
    // One event for the move, although the marks of two pianos change.
    EXPECT_THAT(*selected, ElementsAre(ROSEWOOD));
    EXPECT_FALSE(PianoItem::GetOwnPiano(EBONY)->IsEquip());
    EXPECT_TRUE(PianoItem::YourPiano()->IsEquip());

    ExpectBalancesOfFreshLogin();
    EXPECT_EQ(PianoItem::YourPiano()->Code(), ROSEWOOD);
}

TEST_F(Pianos, UpgradesCostGoldUpToTheTopLevel) {
    using enum PianoItem::UpgradeResult;
    SignUp();
    server.SetGold(1999);
    LogIn();

    // A success code without a result counts as a failure and costs nothing: the next attempt
    // takes 500 from the full 1999 and leaves 1499, too little for the level after.
    server.Faults().Set("PianoInventory/upgrade", Fault::Code(100).Once());
    EXPECT_EQ(Upgrade(EBONY), Except);
    EXPECT_EQ(Upgrade(EBONY), Ok);
    EXPECT_EQ(Account::GameMoney(), 1499);
    EXPECT_EQ(Piano::GetPiano(EBONY)->GetOption(0)->GetValue(PianoItem::YourPiano()->Level()), 15);
    EXPECT_EQ(Upgrade(EBONY), NotEnoughMoney);
    EXPECT_EQ(Upgrade(ROSEWOOD), NotHasOwn);
    ExpectBalancesOfFreshLogin();

    server.SetGold(100'000);
    LogIn();
    std::map<PianoGradeType, int> firstLevels;
    // The level is noted before each upgrade, and emplace keeps the first entry of a grade, so the
    // map holds the lowest level met in each. The gold must last to the top; otherwise the loop
    // would stop early and CanNotUpgrade would not follow.
    do {
        firstLevels.emplace(PianoItem::YourPiano()->Grade(), PianoItem::YourPiano()->LevelCode());
    } while (Upgrade(EBONY) == Ok);

    EXPECT_EQ(firstLevels[PianoGradeType::Tier2], 4);
    EXPECT_EQ(firstLevels[PianoGradeType::Tier3], 8);
    EXPECT_EQ(Upgrade(EBONY), CanNotUpgrade);
    // At the top level there is no next price, and -1 says so.
    EXPECT_EQ(PianoItem::YourPiano()->UpgradePrice(), -1);
    ExpectBalancesOfFreshLogin();
    EXPECT_EQ(PianoItem::YourPiano()->LevelCode(), 10);
}

TEST_F(Pianos, AReloadSkipsUnknownPianosAndForgetsTheMarksOfLostOnes) {
    SignUp();
    const int64_t user = Account::GetUserObjectId();
    PianoItem::UnlockByLocal(user, {EBONY, ROSEWOOD, IVORY});
    // Ebony has been owned since sign-up, so only the other two are new.
    EXPECT_EQ(PianoItem::GetNewPianoCount(), 2);

    // Without Once the fault stays until the next Set on this route. The failed reload must leave
    // all three pianos in place.
    server.Faults().Set("PianoInventory/getStatus", Fault::Code(100));
    EXPECT_EQ(Reload(), PianoItem::UpdateResult::Except);
    EXPECT_EQ(PianoItem::OwnPianoCount(), 3);

    // Two known pianos are marked as equipped, and the later row, 203, wins. 999 is not a known
    // piano, so it is logged and skipped.
    server.Faults().Set("PianoInventory/getStatus", Fault::Reply(R"({"code":100,"result":[
        {"pianoId":201,"level":1,"equip":true}, {"pianoId":203,"level":1,"equip":true},
        {"pianoId":999,"level":1,"equip":true}]})"));
    EXPECT_EQ(Reload(), PianoItem::UpdateResult::Ok);
    EXPECT_EQ(game.Log().Take("PIANO:UPDATE_WARNING:NOT_FOUND:999"), 1);
    EXPECT_EQ(PianoItem::YourPiano()->Code(), IVORY);
    // The stored marks lose 202, which the reply no longer holds, and keep 203.
    EXPECT_EQ(Engine::Preferences::GetString("dfgkjdfg89yu23gqxx." + std::to_string(user)), "[203]");
}

TEST_F(Pianos, AchievedPianosAreClaimedOneAtATimeAndAWithheldOneIsPassedOver) {
    using enum PianoItem::AchievementResult;
    SignUp();
    Account::GetInfo()->SetClearCount(5);
    // Called after each change to the counts and before progress is read: 5 of 20 clears is 0.25.
    AchieveCondition::UpdateCurrentValues(0);
    EXPECT_FLOAT_EQ(Piano::GetPiano(IVORY)->GetAchieveProgress(), 0.25f);
    EXPECT_EQ(Claim(), None);

    Account::GetInfo()->SetClearCount(20);
    Game::SetStageResult(Engine::MakeShared<Game::Result>());
    Game::StageResult()->maxCombo = 200;
    AchieveCondition::UpdateCurrentValues(0);

    // The server knows of no clears.
    EXPECT_EQ(Claim(), Ok);
    // The refused piano goes on the list and brings no reward, yet the claim still reports Ok.
    EXPECT_THAT(*ignored, ElementsAre(IVORY));
    EXPECT_FALSE(Reward::HasReward());

    // With Ivory on the list this claim goes to Aurora, and a bare success code is enough to turn
    // it into a reward.
    server.Faults().Set("PianoInventory/takePiano", Fault::Code(100));
    EXPECT_EQ(Claim(), Ok);
    ASSERT_EQ(Reward::Count(), 1);
    EXPECT_EQ(Reward::First()->Tag(), "achievement");
    // The piano is owned once its reward is applied. With the other one ignored, nothing is left
    // to claim.
    Store::ApplyProvide(Reward::PopFirst());
    EXPECT_TRUE(PianoItem::Contains(AURORA));
    EXPECT_EQ(Claim(), None);
}

}  // namespace

/*
 * Checks the pages of a tour pack: which stages are locked, open, cleared or for sale, which page
 * is selected, and what the missions and rewards show. PagesOf either builds a new set or works on
 * one passed in as the target, so the tests can tell kept data from rebuilt data. Progress and
 * purchases are set on the test server and reach the player through LogIn.
 */
#include "flow/tour/tour_page_datas.h"

#include <gtest/gtest.h>

#include "support/models/player_test.h"

namespace {

using namespace Program::Presents::Helper::TourPageDatas;
using enum Program::Model::Domain::Type::PatternType;
using Engine::Shared;
using Operator = Unit::TourConditionObject::Operator;
using Pages = Shared<Unit::TourPageViewDatas>;

constexpr int64_t CLASSIC = 0, SALON = 1;

// Without a target a new set is made. With one, the set is refreshed in place and returned, and
// force decides whether its contents are rebuilt.
Pages PagesOf(int64_t pack, Program::Model::Domain::Type::PatternType type, Pages target = {}, bool force = false,
              std::optional<int> focus = {}) {
    return DoResetViewDatas(target, *Tour::GetPackage(pack), *Tour::GetPackage(pack)->GetTours(type), force, focus);
}

/// A letter for each stage: locked (-), open (o), cleared (x) or for sale ($).
template <class Field>
std::string Letters(const Pages& pages, Field Unit::TourPageViewData::* field) {
    std::string letters;
    // The state's number picks the letter, so the string must follow the order of the enum, and
    // its values must stay within 0 to 3. The member pointer lets one function read both the card
    // and the progress states.
    for (const auto& page : *pages) letters += "-ox$"[static_cast<int>((*page).*field)];
    return letters;
}

using TourPages = Testing::PlayerTest;

TEST_F(TourPages, FollowThePlayersProgressOnlyWhenRebuilt) {
    SignUp();
    // Built before the clears, so that the later calls start from outdated pages.
    const Pages pages = PagesOf(CLASSIC, Normal);
    for (int stage = 1; stage <= 2; ++stage) server.ClearStage(stage, Server::Difficulty::Normal);
    LogIn();

    // Without force the outdated pages are kept, selection included. This has to come first,
    // because the forced calls below change the same object.
    EXPECT_EQ(PagesOf(CLASSIC, Normal, pages)->SelectedIndex(), 0);
    // An explicit focus wins over the player's progress; without one, the rebuild selects index 2,
    // the first open stage.
    EXPECT_EQ(PagesOf(CLASSIC, Normal, pages, true, 4)->SelectedIndex(), 4);
    EXPECT_EQ(PagesOf(CLASSIC, Normal, pages, true)->SelectedIndex(), 2);
    EXPECT_EQ(Letters(pages, &Unit::TourPageViewData::progressState), "xxo---");
    // Counted from 0, so index 1 is the second stage, while the text for the player counts from 1
    // and names stage 3.
    EXPECT_EQ(pages->LastClearedIndex(), 1);
    EXPECT_EQ(pages->UnlockCondString(), "Clear stage 3 first");
    EXPECT_EQ(PagesOf(CLASSIC, Master)->UnlockCondString(), "Clear Easy, Normal and Technical first");

    EXPECT_EQ(pages->Item(0)->GetMissionsCount(), 1);
    EXPECT_TRUE(pages->Item(1)->GetMission(1)->isCleared);
    EXPECT_EQ(pages->Item(1)->GetMission(1)->operatorType, Operator::Greater);
    EXPECT_EQ(pages->Item(4)->GetMission(1)->operatorType, Operator::Equal);
    EXPECT_EQ(pages->Item(4)->speed, 2);
    EXPECT_EQ(PagesOf(CLASSIC, Master)->Item(0)->GetMission(0)->operatorType, Operator::Less);
    // The piano is among the rewards of this last stage, and the flag tells the page so.
    EXPECT_EQ(PagesOf(CLASSIC, Easy)->Item(5)->GetRewardCount(), 3);
    EXPECT_TRUE(PagesOf(CLASSIC, Easy)->Item(5)->hasPianoReward);
}

TEST_F(TourPages, ABoughtPackOpensEveryCardButMarksOnlyTheFirstOpenStage) {
    constexpr int64_t WEEK_MEMBERSHIP = 21;

    SignUp();
    // The player does not own the pack yet, so the state for sale covers all its cards.
    const Pages forSale = PagesOf(SALON, Easy);
    EXPECT_EQ(Letters(forSale, &Unit::TourPageViewData::cellState), "$$$");
    EXPECT_EQ(forSale->Item(1)->lockedType, Unit::TourCellView::LockedType::RequirePurchase);
    EXPECT_EQ(forSale->UnlockCondString(), "Unlock this pack to play");

    // The membership opens the pack, but only from the login on.
    server.Grant(WEEK_MEMBERSHIP);
    LogIn();
    const Pages bought = PagesOf(SALON, Easy);
    EXPECT_EQ(Letters(bought, &Unit::TourPageViewData::cellState), "ooo");
    // Buying does not replace progress: the cards all look open, while the stages after the first
    // still wait for a clear.
    EXPECT_EQ(Letters(bought, &Unit::TourPageViewData::progressState), "o--");
    // The mark belongs to the stage the player has to clear next, not to the last card of the
    // pack.
    EXPECT_TRUE(bought->Item(0)->isLastChallange);
    EXPECT_FALSE(bought->Item(2)->isLastChallange);
}

}  // namespace

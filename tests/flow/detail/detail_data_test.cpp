/*
 * Checks the data behind three detail views: the item entry of the play page, the shortened
 * ranking beside it and the rows of the piano inventory. Each test prepares the player on the test
 * server or builds the model objects by hand, lets a helper fill a view data object, and reads
 * that object back. The helpers write into an object that the caller passes in, so a test that
 * reuses one sees the values of the latest call.
 */
#include <gtest/gtest.h>

#include "account/store/product_lists.h"
#include "content/piano/piano_level.h"
#include "controllers/detail/play_detail_page_helper.h"
#include "controllers/piano/piano_inventory_helper.h"
#include "controllers/ranking/ranking_helper.h"
#include "support/models/player_test.h"

namespace {

using namespace Program::Model::Service::Content;
using namespace Program::Presents::Helper;
using Engine::MakeShared;
using Engine::Shared;
using Program::View::Common::PurchaseLabel;
using Program::View::Content::PlayDetailPage::GameItemViewData;

constexpr int64_t SMALL_SHIELD = 11, SMALL_ENERGY = 12;

using DetailData = Testing::PlayerTest;

TEST_F(DetailData, AnItemShowsTheNumberHeldOrElseItsPrice) {
    SignUp();
    server.Grant(SMALL_SHIELD, 2);
    LogIn();

    // Starts from empty view data on each call, so item 0 is the product just asked for.
    const auto entryOf = [](int64_t product) {
        GameItemViewData data;
        const auto item = PlayDetailPageHelper::GetGameItem(Store::GameItemProducts().Find(product));
        PlayDetailPageHelper::SetGameItemViewData(data, *item);
        return data.items.at(0);
    };
    EXPECT_TRUE(entryOf(SMALL_SHIELD).hasItem);
    // The price field does double duty: for an item in stock it carries the number held, here the
    // 2 that were granted, and otherwise the cost.
    EXPECT_EQ(entryOf(SMALL_SHIELD).purchaseLabelData.price, 2);
    EXPECT_EQ(entryOf(SMALL_ENERGY).valueText, "+20%");
    EXPECT_EQ(entryOf(SMALL_ENERGY).purchaseLabelData.priceType, PurchaseLabel::PriceType::Gold);

    // The item's record remains with a quantity of 0, which must count as not held; the label then
    // goes back to the price of 300.
    Account::GetGameItemByType(Account::ItemCategoryType::Shield)->quantity = 0;
    EXPECT_FALSE(entryOf(SMALL_SHIELD).hasItem);
    EXPECT_EQ(entryOf(SMALL_SHIELD).purchaseLabelData.price, 300);
}

TEST_F(DetailData, TheShortRankingAlwaysHoldsThePlayer) {
    SignUp();

    // The rows of a ranking of `count` players, in which the player has the place `mine`, or none for 0.
    const auto shortRows = [](int count, int mine) {
        std::vector<Shared<Program::Model::Domain::Entity::TourRanking>> entries;
        for (int place = 1; place <= count; ++place) {
            entries.push_back(MakeShared<Program::Model::Domain::Entity::TourRanking>());
            // Adding the place gives the other rows owners different from the player: with mine 7,
            // row 7 gets the player's own id and row 8 that id plus 8. With mine 0 no row belongs
            // to the player.
            entries.back()->owner = Account::GetUserObjectId() + (place == mine ? 0 : place);
            // Scores fall as places rise, 999 for the first and 998 for the second, so the entries
            // are in ranking order.
            entries.back()->score = 1000 - place;
        }
        const auto myRank = RankingMyRank::CreateByTotal(0, mine, count, PatternType::Easy);
        const auto group =
            RankingGroup::CreateByTotal(RankingPage::CreateByTotal(entries, 0), myRank, nullptr, PatternType::Easy);

        RankingHelper::Rows rows;
        PlayDetailPageHelper::SetShortRankingViewData(rows, group);
        std::string places;
        for (const auto& row : rows) {
            // Rows without a score are left out of the text. A star marks the player, who is
            // recognised by nickname.
            if (!row->score.empty()) places += std::to_string(row->rank) + (row->nickname == "Clara" ? "* " : " ");
        }
        return places;
    };
    // Below the top three, the player takes the fourth row, and places 4 to 6 are left out.
    EXPECT_EQ(shortRows(10, 7), "1 2 3 7* ");
    // A player within the top three needs no extra row, so the fourth place is shown instead.
    EXPECT_EQ(shortRows(10, 2), "1 2* 3 4 ");
    EXPECT_EQ(shortRows(2, 1), "1* 2 ");
    // Even an empty ranking has a row for the player, with rank 0 for no place.
    EXPECT_EQ(shortRows(0, 0), "0* ");
}

TEST_F(DetailData, PianoRowsTellWhatTheNextLevelAddsAndWhatUnlocksThePiano) {
    constexpr int64_t IVORY = 203, HIDDEN = 204;

    SignUp();
    const Shared<PianoItem> own = PianoItem::YourPiano();
    PianoInventoryHelper::PianoViewData data;
    PianoInventoryHelper::SetPianoOption(data, own, own->GetPiano());
    ASSERT_EQ(data.GetOptionCount(), 1);
    EXPECT_EQ(data.Item(0)->value, 10 + own->Level()->AddedGameMoney());
    // The upgrade value is the gain over the present level, not the total that the next level
    // gives.
    EXPECT_EQ(data.Item(0)->upgradeValue, own->NextLevel()->AddedGameMoney() - own->Level()->AddedGameMoney());

    const auto progress = [&](const Shared<PianoItem>& owned, int64_t piano) {
        PianoInventoryHelper::SetAchievement(data, owned, Piano::GetPiano(piano));
        return std::pair(data.achievement->currentValue, data.achievement->targetValue);
    };
    EXPECT_EQ(progress(nullptr, IVORY), std::pair(0, 20));
    // Owning the piano passed as the first argument completes the goal, 20 of 20; with null there
    // is no progress.
    EXPECT_EQ(progress(own, IVORY), std::pair(20, 20));
    EXPECT_EQ(progress(nullptr, HIDDEN), std::pair(0, 1));
    // Reads the achievement left by the last progress call, so it has to follow the one for
    // HIDDEN.
    EXPECT_EQ(data.achievement->iconType, static_cast<int>(Program::Model::Domain::Type::AchieveIconType::Hidden));
}

}  // namespace

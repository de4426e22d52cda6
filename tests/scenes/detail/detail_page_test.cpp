/*
 * Opens the play detail popup with hand-made parameters and checks its selecters, item buttons,
 * ranking rows and league quests. TourParams gives a full set, which a test may alter before
 * OpenPage shows it and adds the pictures. The popup goes on reading the same params object, so
 * the league test changes it later and calls Refresh to see the effect.
 */
#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "screens/detail/play_detail_page_popup.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using namespace Program::View::Content::PlayDetailPage;
using namespace Program::View::Content::Ranking;
using Engine::MakeShared;
using Engine::Shared;
using Engine::Value;
using Program::View::Common::DifficultLabel;
using Program::View::Common::PurchaseLabel;
using Program::View::Content::PianoInventory::PianoViewData;
using Program::View::Pop::Content::PlayDetailPagePopup;
using Event = PlayDetailPageView::Event;

// Level, accuracy and picture are the same for every row. The score is a ready-made text, while
// the rank is a number that the view formats: 1234567 is shown as "1,234,567".
Shared<RankingViewData> Row(int64_t rank, std::string nickname, std::string score) {
    const auto row = MakeShared<RankingViewData>();
    row->rank = rank;
    row->nickname = std::move(nickname);
    row->level = "Lv. 24";
    row->score = std::move(score);
    row->accuracy = 0.5;
    row->pianoIcon = CdnPicture("piano/ivory/portrait");
    return row;
}

Shared<PlayDetailPagePopup::Params> TourParams() {
    const auto p = MakeShared<PlayDetailPagePopup::Params>();
    p->btnOkText = "Play";
    p->subject = {"Ludwig van Beethoven", "Für Elise", {{DifficultLabel::DiffType::Normal, 4}}};
    p->rankingTitle = "Tour ranking";
    p->rankingDetailText = "See the full ranking";
    p->tourButtonText = "Tour";
    p->songButtonText = "Piece";
    p->speedTitle = "Speed";
    p->speedTexts = {"1×", "2×", "3×"};
    p->fadeTitle = "Fade";
    p->fadeTexts = {"OFF", "IN", "OUT"};
    p->pianoTitle = "Piano";
    p->itemTitle = "Items";

    // The player's own row has rank 0 and is marked as out of rank, with a text of its own for
    // that case.
    const auto own = Row(0, "Guest4821", "412,680");
    own->userType = RankingLabel::UserType::You;
    own->rankType = RankingLabel::RankType::OutOfRank;
    own->outOfRank = "Unranked";
    // The rows strain the layout and the text: a name of wide letters, a rank of four digits, and
    // a name with an unclosed tag that would change the look if it were read as markup.
    p->rankingListViewDatas = MakeShared<RankingViewDatas>(RankingViewDatas::Records{
        Row(1, "Clara", "5,943,210"), Row(2, "WWWWWWWWWWWWWWWW", "4,800,112"), Row(1234, "<b>Franz", "980,000"), own});

    p->pianoViewData = MakeShared<PianoViewData>();
    for (const int type : {0, 3}) {
        p->pianoViewData->AppendOptions(MakeShared<PianoViewData::Option>(PianoViewData::Option{type, "", 5, 0}));
    }

    p->gameItemViewData = MakeShared<GameItemViewData>();
    // The price field has two meanings. For the held Shield it is the number owned, 3, and for
    // Energy, which is not held, it is the cost of 1200 in gold.
    p->gameItemViewData->items = {
        {.hasItem = true, .name = "Shield", .valueText = "+3", .purchaseLabelData = {.hasItem = true, .price = 3}},
        {.type = GameItemViewData::Item::ENERGY,
         .name = "Energy",
         .valueText = "+20%",
         .purchaseLabelData = {.priceType = PurchaseLabel::PriceType::Gold, .price = 1200},
         .isVip = true},
    };
    return p;
}

PlayDetailPagePopup& OpenPage(Stage& stage, const Shared<PlayDetailPagePopup::Params>& params) {
    auto& popup = stage.Open<PlayDetailPagePopup>(PlayDetailPagePopup::NAME, params);
    PlayDetailPageView& view = *popup.View();
    view.rankingInfo->SelectTour();
    // These pictures are set on the view itself, which exists once the popup is open, and not
    // through the params.
    view.SetPianoBack(CdnPicture("piano/ivory/back"));
    view.SetPianoTrack(CdnPicture("piano/ivory/track"));
    view.pianoObject->SetPianoIcon(CdnPicture("piano/ivory/portrait"));
    stage.Run(400ms);
    return popup;
}

TEST(DetailPage, SelectersWrapRoundAndClamp) {
    Stage stage(2400, 1080);
    PlayDetailPageView& view = *OpenPage(stage, TourParams()).View();
    stage.Shoot("detail_wide");

    std::vector<int> speeds;
    view.BindEvent(Event::Speed, [&](int, const Value& index) { speeds.push_back(index.As<int>()); });
    // The selecter starts at index 0 of three, so left wraps to 2, "3×", and right wraps back to
    // 0. Both taps report the new index.
    stage.Tap("Speed/Left");
    EXPECT_EQ(stage.TextOf("Speed/Value"), "3×");
    stage.Tap("Speed/Right");
    EXPECT_EQ(speeds, (std::vector{2, 0}));

    // An index set from code is clamped and does not wrap: 7 becomes 2, the last of three texts.
    view.SetFadeIndex(7);
    EXPECT_EQ(view.fade->Index(), 2);
    view.SetIsSelectableFade(false);
    // While fading cannot be selected, the arrow gives back the present index; otherwise it would
    // have wrapped from 2 to 0.
    EXPECT_EQ(view.fade->OnClickArrowR(), 2);
    view.SetFadeTexts({});
    view.SetFadeIndex(0);
    // An empty list has no valid index, so even a request for 0 ends as -1.
    EXPECT_EQ(view.fade->Index(), -1);
}

TEST(DetailPage, ATickedItemShowsWhatWillBeLeftOrItsPrice) {
    Stage stage;
    PlayDetailPageView& view = *OpenPage(stage, TourParams()).View();

    EXPECT_TRUE(view.ToggleItemButton1());
    EXPECT_TRUE(view.ToggleItemButton2());
    stage.Shoot("detail_items");
    // A ticked item that is held shows what remains after one use, 3 - 1 = 2. One that must be
    // bought keeps showing its price.
    EXPECT_EQ(stage.TextOf("Item0/Price/Text"), "2");
    EXPECT_EQ(stage.TextOf("Item1/Price/Text"), "1,200");
    // The tick's mark also depends on ownership: Held for the owned item and Bought for the other,
    // never both on one item.
    EXPECT_TRUE(stage.IsShown("Item0/Held") && stage.IsShown("Item1/Bought"));
    EXPECT_FALSE(stage.IsShown("Item0/Bought") || stage.IsShown("Item1/Held"));

    view.SetAllItemUnchecked();
    // Unticking brings back the full number owned.
    EXPECT_EQ(stage.TextOf("Item0/Price/Text"), "3");
}

TEST(DetailPage, ShowsOnlyTheRowsAndItemsThatItIsGiven) {
    Stage stage(1024, 768);
    const auto params = TourParams();
    // The second row has a rank and a name but an empty score, and that is enough for it to stay
    // hidden. The third place has no data at all.
    params->rankingListViewDatas->Reset({Row(1234567, "Clara", "900"), Row(2, "Nobody", "")});
    // A single item, marked unavailable: its button stays in view but cannot be pressed, and the
    // second button disappears.
    params->gameItemViewData->items = {{.isUnavailable = true, .unavailableText = "Not\navailable"}};
    params->subject.title = "In the Hall of the Mountain King, from the first Peer Gynt suite";
    params->ticketType = PlayDetailPageView::TicketType::UnlimitMusicPoint;
    PlayDetailPageView& view = *OpenPage(stage, params).View();

    stage.Shoot("detail_sparse_tablet");
    EXPECT_EQ(stage.TextOf("Row0/Rank"), "1,234,567");
    // Accuracy is a fraction, so 0.5 reads as 50.00; whatever follows the number is left open.
    EXPECT_TRUE(stage.TextOf("Row0/Accuracy").starts_with("50.00"));
    EXPECT_FALSE(stage.IsShown("Ranking/Row1") || stage.IsShown("Ranking/Row2"));
    EXPECT_FALSE(view.items->Item(0)->Interactable());
    EXPECT_FALSE(stage.IsShown("Item1"));
    EXPECT_TRUE(stage.IsShown("Bonuses/Option1"));
    EXPECT_FALSE(stage.IsShown("Bonuses/Option2"));
}

TEST(DetailPage, TheLeagueHasQuestsInPlaceOfTheRanking) {
    Stage stage;
    const auto params = TourParams();
    params->situation = PlayDetailPagePopup::Situation::League;
    const auto quests = params->dailyQuestInfoData = MakeShared<DailyQuestInfo::Data>();
    quests->title = "Daily quest";
    quests->description = "Complete quests to earn Music Points.";
    quests->timerFormat = "{1:00}:{2:00}:{3:00}";
    // 754 seconds are 12 × 60 + 34, so the timer starts from 5 hours, 12 minutes and 34 seconds.
    quests->timerData.baseTime = 5 * 3600 + 754;
    // The first quest alone is clear, so "Done" must appear on row 0 and not on row 1.
    quests->marbleQuestDatas = {{.title = "Reach a combo of 30", .isClear = true},
                                {.title = "Play with an accuracy of 80% or more in one league play"},
                                {.title = "Score 600,000"},
                                {.title = "Earn 4 stars"}};
    quests->allComposerQuestData.title = "Play all three composers";
    PlayDetailPagePopup& popup = OpenPage(stage, params);
    // The labels belong to the open view, so their icons can be set only after OpenPage.
    for (const auto& label : popup.View()->dailyQuestInfo->marbleQuestLabels) {
        label->icon->SetSprite(CdnPicture("marble/stars"));
    }

    stage.Shoot("detail_league");
    EXPECT_TRUE(stage.IsShown("Marble0/Done"));
    EXPECT_FALSE(stage.IsShown("Marble1/Done") || stage.IsShown("Detail/Ranking"));

    // Without data the panel empties three marble rows; a fourth row keeps what it showed.
    params->dailyQuestInfoData = nullptr;
    popup.Refresh();
    stage.Shoot("detail_league_without_data");
    for (const char* row : {"Marble0", "Marble1", "Marble2", "Composers"}) {
        EXPECT_EQ(stage.TextOf(std::string(row) + "/Title"), "") << row;
    }
    // The done mark must go together with the title, or an empty row would still look completed.
    EXPECT_FALSE(stage.IsShown("Marble0/Done"));
    EXPECT_EQ(stage.TextOf("Marble3/Title"), "Earn 4 stars");

    // Goes back to the tour on the same open popup, with the quest data still null: the choice
    // between ranking and quests is made again at a refresh and not fixed at opening.
    params->situation = PlayDetailPagePopup::Situation::Tour;
    popup.Refresh();
    stage.Step();
    EXPECT_TRUE(stage.IsShown("Detail/Ranking"));
    EXPECT_FALSE(stage.IsShown("Detail/Quests"));
}

}  // namespace
}  // namespace Testing

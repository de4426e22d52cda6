/*
 * Runs the whole lobby on a stage: task bar, league page, music packs and news feed, along with
 * the popup for a rise in rank. The first functions make sample data, FillLobby loads the view and
 * sets its texts, and ShowStandings or ShowPacks brings up one page with fresh data. Calling
 * either again acts as a reload, which several tests use to check that the player's place is kept.
 * Events are gathered with Hear, and since glides and fades take time, tests run the stage before
 * they look.
 */
#include "screens/lobby/lobby_view.h"

#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "screens/league_popups/league_ranking_popups.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"
#include "views/timing/view_timer.h"

using namespace Program::View;
using namespace Program::View::Content;
using namespace Program::View::Content::Lobby;
using namespace Program::View::Content::Lobby::LeaguePageUnit;
using namespace Program::View::Content::Lobby::SelectTourPageUnit;
using Pop::Content::LeagueTotalRankUpPopup;

namespace Testing {
namespace {

// Makes a timer that started the given age ago. Feed entries use the age alone, while the league
// countdown uses an age of zero and a length.
Shared<Ext::Timer> Since(std::chrono::milliseconds age, std::chrono::milliseconds length = {}) {
    return ViewTimer::CreateTimer(ViewTimer::Function::Lossy, ViewTimer::GetTimeMsLossy() - age.count(),
                                  length.count());
}

// Ten rows ranked 1 to 10, with the player's own at index you. With -1 no row is marked and
// focused is -1 as well, which the popup test uses for a player who is not listed.
Shared<Ranking::LeagueRankingViewDatas> Members(int you) {
    const auto rows = MakeShared<Ranking::LeagueRankingViewDatas>();
    for (int index = 0; index < 10; ++index) {
        const auto row = MakeShared<Ranking::LeagueRankingViewData>();
        row->rank = index + 1;
        // Rows 0, 3, 6 and 9 get the long name and the others the short one, so both widths appear
        // in one picture.
        row->nickname = index % 3 ? "Fanny" : "WWWolfgangAmadeus";
        row->level = "Lv. 128";
        row->score = "2,943,210";
        // Rows 0, 4 and 8 have no picture, so the list is also drawn with icons absent.
        row->composerIcon = index % 4 ? CdnPicture("composer/banner/chopin") : nullptr;
        if (index == you) row->userType = Ranking::RankingLabel::UserType::You;
        rows->Add(row);
    }
    rows->focused = you;
    return rows;
}

Shared<Ranking::LeagueRankingPageViewDatas> Rankings() {
    const auto pages = MakeShared<Ranking::LeagueRankingPageViewDatas>();
    // The player's row differs from page to page. On the last page it is row 9, which the reload
    // test looks for.
    for (const int you : {1, 0, 5, 9}) pages->Add(MakeShared<Ranking::LeagueRankingPageViewData>(Members(you)));
    return pages;
}

/// Only the first two entries are new.
Shared<LeagueFeedViewDatas> Feed() {
    const auto feed = MakeShared<LeagueFeedViewDatas>();
    for (int index = 0; index < 8; ++index) {
        const auto type = index == 1 ? LeagueFeedIcon::FeedType::Notice : LeagueFeedIcon::FeedType::ActiveLog;
        // Ages go up by seven minutes: entry 0 is brand new and entry 2 is 14 minutes old, as the
        // feed test reads back.
        feed->Add(MakeShared<LeagueFeedViewData>(
            LeagueFeedIcon::Data{type, CdnPicture("composer/banner/bach"), index + 1},
            "WWWolfgangAmadeus has taken the lead with a piece by Bach.", Since(index * 7min), index < 2));
    }
    return feed;
}

/// The last of the four is locked.
Shared<SelectTourViewDatas> Packs() {
    const auto packs = MakeShared<SelectTourViewDatas>();
    for (int index = 0; index < 4; ++index) {
        const auto pack = MakeShared<SelectTourViewData>();
        // Packs 0 and 2 have no picture, while 1 and the locked 3 do.
        pack->labelData = {.isOpend = index < 3, .packImage = index % 2 ? CdnPicture("tourpack/salon") : nullptr};
        pack->infoData = {"An Evening in the Parisian Salon", "Includes", "pieces", "12"};
        packs->Add(pack);
    }
    return packs;
}

// Loads the lobby and sets its texts, but no rankings and no packs. Those come from ShowStandings
// and ShowPacks, so a test that calls neither sees the invitation.
LobbyView& FillLobby(Stage& stage) {
    auto& view = stage.Load<LobbyView>("Lobby");
    view.activeOptimizer->Optimize(true);
    view.activeOptimizer->Optimize(false);

    // Listed in the same order as the buttons and events in the test of the task bar.
    const std::string captions[] = {"Pianos", "Shop", "Postbox", "My info", "Tour", "Collection", "League"};
    view.mainPage->TaskBar().SetButtonsText(captions);
    view.mainPage->TaskBar().SetPostNotice(true);
    view.mainPage->TaskBar().SetTourNotice(true);

    // The same time is given twice, as a timer of five hours and as 18000 seconds, and the two
    // have to agree.
    view.leaguePage->SetLeagueInfoLabels("Grand Master III", "{1:00}:{2:00}:{3:00}", {Since({}, 5h), {}, 18000});
    for (const auto& medal : view.GetNode().GetAllInChildren<Common::LeagueTierObject>()) {
        medal->SetLeagueMedalImage(CdnPicture("medal/20"));
    }
    // exchange returns true once and false from then on, so only the first label is marked as new.
    for (bool isNew = true; const auto& label : view.leaguePage->noLeaguePage->composerLabels) {
        label->SetLabel({CdnPicture("composer/beethoven"), "Beethoven", std::exchange(isNew, false), "New"});
    }

    MyLeaguePage& mine = *view.leaguePage->myLeaguePage;
    mine.totalRankingString = "Overall ranking";
    // Together with the overall title this makes four, one for each page that Rankings returns.
    // Page 0 is the overall one and page 3 is "Satie".
    mine.composerRankingStrings = {"Bach", "Chopin", "Satie"};
    mine.feedListView->timeFewAgoText = "Just now";
    mine.feedListView->timeMinutesFormat = "{2} minutes ago";
    mine.ResetNewsFeedViewDatas(Feed());
    // Matches the two entries that Feed marks as new.
    mine.SetNotificationCount(2);

    SelectTourPage& packs = *view.selectTourPage;
    packs.SetTitle("Music packs");
    packs.SetPackCollectText("Packs collected");
    packs.CurrentMax().SetCurrent("3");
    packs.CurrentMax().SetMax("4");
    packs.SetProgressionText("Cleared in this pack");
    packs.SetProgressionPercentFormat("{0}%");
    packs.SetProgressionPercent(42);
    // The bar and its text are set separately, so 0.42 has to be kept in step with the 42 above.
    packs.SetProgressionAmount(0.42f);
    packs.SetNextButtonTexts({"Select"});
    packs.SetButtonState(SelectTourPage::ButtonState::Select);
    return view;
}

// Switches the page before filling it. The rankings are built anew on each call, so a second call
// is a reload with other objects and the same content.
void ShowStandings(LobbyView& view) {
    view.SetLeagueState(LeaguePage::State::MyLeague);
    view.leaguePage->myLeaguePage->ResetRankingViewDatas(Rankings());
}

/// As the lobby opens the page.
void ShowPacks(LobbyView& view, int focus) {
    view.SetState(LobbyView::State::SelectPage);
    view.UpdateSelectTourViewDatas(Packs());
    // The focus comes last because it names a pack by index, and the packs have to be there first.
    view.selectTourPage->SetFocus(focus, /*anim=*/false, /*outOfFocus=*/true);
}

/// Collects the arguments of an event.
Shared<std::vector<int>> Hear(BaseView& view, auto event) {
    const auto heard = MakeShared<std::vector<int>>();
    // An event without a whole number as its argument is noted as -1, so it still counts as heard.
    // The vector is shared because the handler outlives this function.
    view.BindEvent(event, [heard](int, const Value& index) { heard->push_back(index.TryAs<int>().value_or(-1)); });
    return heard;
}

TEST(LobbyView, EveryPageFitsEveryScreen) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Stage stage(width, height);
        const std::string size = "_" + std::to_string(width);
        LobbyView& view = FillLobby(stage);
        stage.Shoot("lobby_invitation" + size);
        EXPECT_TRUE(stage.CanTap("NoLeague/Start"));

        ShowStandings(view);
        stage.Shoot("lobby_standings" + size);
        EXPECT_TRUE(stage.CanTap("TaskBar/League"));

        ShowPacks(view, 2);
        stage.Shoot("lobby_packs" + size);
        EXPECT_TRUE(stage.CanTap("SelectPage/Next"));
        // The page of packs takes the place of the league page that was opened just before.
        EXPECT_FALSE(stage.IsShown("LeaguePage"));
    }
}

TEST(LobbyView, EachButtonRaisesItsOwnEvent) {
    using enum LobbyMainPage::Event;
    Stage stage;
    LobbyView& view = FillLobby(stage);
    ShowStandings(view);
    stage.Run(500ms);

    for (const auto& [name, event] : {std::pair{"Piano", Piano},
                                      {"Shop", Shop},
                                      {"Post", Post},
                                      {"Info", Info},
                                      {"Tour", Tour},
                                      {"Collection", Collection},
                                      {"League", League}}) {
        const auto heard = Hear(*view.mainPage, event);
        stage.Tap(std::string("TaskBar/") + name);
        // These events carry no index, hence -1. Comparing the whole vector also proves that the
        // event was raised exactly once.
        EXPECT_EQ(*heard, std::vector{-1}) << name;
    }
}

TEST(LobbyView, TheCarouselSnapsAndKeepsItsPlaceAcrossAReload) {
    Stage stage;
    LobbyView& view = FillLobby(stage);
    SelectTourPage& page = *view.selectTourPage;
    ShowPacks(view, 1);
    // Lets the opening settle before the listeners are bound, so that only what the drag and the
    // reload raise is counted.
    stage.Run(500ms);
    const auto left = Hear(page, SelectTourPage::Event::OutOfFocused);
    const auto focused = Hear(page, SelectTourPage::Event::Focused);
    const auto tapped = Hear(page, SelectTourPage::Event::SelectPack);

    stage.Drag("Packs", {-280, 0}, 300ms, 200ms);
    stage.Run(1s);
    // Pack 1 was in focus, and it reports leaving only once, however long the drag lasts.
    EXPECT_EQ(*left, std::vector{1});
    EXPECT_TRUE(stage.IsShown("Packs/2/Info"));
    EXPECT_FALSE(stage.IsShown("Packs/1/Info"));

    const float position = page.selectTourListView->Position();
    view.UpdateSelectTourViewDatas(Packs());
    stage.Run(500ms);
    // The first 2 comes from the drag and the second from the reload, which announces the focus
    // again although the list has not moved.
    EXPECT_EQ(*focused, (std::vector{2, 2}));
    EXPECT_FLOAT_EQ(page.selectTourListView->Position(), position);

    stage.Tap("Packs/3/Front");
    EXPECT_EQ(*tapped, std::vector{3});
    // The tap only reports the pack. The test moves the focus itself, as the owner of the view
    // would on hearing the event.
    page.SetFocus(3, /*anim=*/true, /*outOfFocus=*/true);
    stage.Run(1s);
    // Pack 3 is locked, so being in focus shows its lock and not its details.
    EXPECT_TRUE(stage.IsShown("Packs/3/Lock"));
    EXPECT_FALSE(stage.IsShown("Packs/3/Info"));
}

TEST(LobbyView, APackThatLeavesTheFocusFoldsAtItsOwnPaceWhateverTheNextOneDoes) {
    Stage stage;
    LobbyView& view = FillLobby(stage);
    ShowPacks(view, 1);
    stage.Run(1s);
    ASSERT_TRUE(stage.IsShown("Packs/1/Info"));

    // The next focus arrives at once, and only pack 1 answers for pack 1.
    view.selectTourPage->SetFocus(2, /*anim=*/false, /*outOfFocus=*/true);
    // Long enough for pack 2 to begin to show, too short for pack 1 to have faded out.
    stage.Run(50ms);
    EXPECT_TRUE(stage.IsShown("Packs/1/Info")) << "still fading";
    EXPECT_TRUE(stage.IsShown("Packs/2/Info"));

    stage.Run(1s);
    // After another second the fade must be over, with the halo gone along with the details.
    EXPECT_FALSE(stage.IsShown("Packs/1/Info"));
    EXPECT_FALSE(stage.IsShown("Packs/1/Halo"));
    EXPECT_TRUE(stage.IsShown("Packs/2/Info"));
}

TEST(LobbyView, EveryPackShowsItsNameAndSizeInOnePlace) {
    Stage stage;
    LobbyView& view = FillLobby(stage);
    std::optional<float> drop;        ///< From the cover's middle to the name's, in cover heights.
    for (const int focus : {1, 3}) {  // Open, then locked.
        ShowPacks(view, focus);
        stage.Run(1s);
        // Focus 1 covers packs 0 and 1, and focus 3 covers packs 2 and 3, so each of the four is
        // measured once, half of them out of focus.
        for (const int pack : {focus - 1, focus}) {
            SCOPED_TRACE(testing::Message() << "pack " << pack << " with " << focus << " in focus");
            const std::string cell = "Packs/" + std::to_string(pack);
            EXPECT_EQ(stage.TextOf(cell + "/Name"), "An Evening in the Parisian Salon");
            EXPECT_TRUE(stage.IsShown(cell + "/Name"));
            EXPECT_TRUE(stage.IsShown(cell + "/Size/Count"));

            // The carousel scales a cell with its distance from the middle.
            const Engine::Rect cover = stage.NodeAt(cell + "/Cover").GetRectTransform().WorldBounds();
            const Engine::Rect name = stage.NodeAt(cell + "/Name").GetRectTransform().WorldBounds();
            // Dividing by the cover's height cancels the scale. A name 120 below the middle of a
            // cover 200 high gives 0.6, and so does 60 below one of 100.
            const float its = (cover.Centre().y - name.Centre().y) / cover.height;
            // On the first pass drop is empty and the value is compared with itself. The next line
            // then stores it, and later passes are held against that first one.
            EXPECT_NEAR(its, drop.value_or(its), 0.01f);
            drop = drop.value_or(its);
        }
        // Details are expected for pack 1 but not for pack 3, the locked one.
        EXPECT_EQ(stage.IsShown("Packs/" + std::to_string(focus) + "/Info"), focus < 3);
    }
}

TEST(LobbyView, OnlyNewFeedEntriesAnswerAndAReloadKeepsThePlace) {
    Stage stage;
    LobbyView& view = FillLobby(stage);
    ShowStandings(view);
    const auto selected = Hear(*view.leaguePage, LeaguePage::Event::SelectFeed);
    stage.Run(500ms);
    stage.Tap("FeedTab");
    stage.Shoot("lobby_feed");
    EXPECT_EQ(stage.TextOf("Feed/0/Age"), "Just now");
    EXPECT_EQ(stage.TextOf("Feed/2/Age"), "14 minutes ago");

    stage.Tap("Feed/1/Button");
    // Entry 2 is not new. It is tapped on its own node, and the check below shows that nothing was
    // raised for it.
    stage.Tap(stage.NodeAt("Feed/2"));
    EXPECT_EQ(*selected, std::vector{1});

    MyLeaguePage& page = *view.leaguePage->myLeaguePage;
    page.feedListView->SetPosition(120);
    page.ResetNewsFeedViewDatas(Feed());
    // The new feed has the same length, so position 120 is still valid and the list must not jump
    // to the top.
    EXPECT_NEAR(page.feedListView->Position(), 120, 0.1);
}

TEST(LobbyView, ReloadedRankingsStayOnTheirPage) {
    Stage stage;
    LobbyView& view = FillLobby(stage);
    ShowStandings(view);
    stage.Run(500ms);
    // Three swipes lead from page 0 to page 3, the last, with time after each for the pager to
    // settle.
    for (int swipe = 0; swipe < 3; ++swipe) {
        stage.Drag("Rankings/Pager", {-200, 0});
        stage.Run(500ms);
    }

    // Setting the same state again with new rankings must not send the pager back to its first
    // page.
    ShowStandings(view);
    stage.Step();
    EXPECT_EQ(stage.TextOf("Rankings/Title"), "Satie");
    // Row 9 is the player's own on the last page, so this proves that the rows as well as the
    // title belong to page 3.
    EXPECT_TRUE(stage.IsShown("Page3/9/Own"));
}

TEST(LeagueRankingPopup, OkWaitsForTheGlideToThePlayersRow) {
    Stage stage;
    const auto open = [&](Shared<Ranking::LeagueRankingViewDatas> rows) -> LeagueTotalRankUpPopup& {
        // Clears the popups left by the previous call, so each case starts with none open. A
        // reference returned earlier must not be used after this.
        Pop::Popup::ReleaseAll(/*isAbort=*/true);
        const auto p = MakeShared<LeagueTotalRankUpPopup::Params>();
        p->title = "Rank up";
        p->message = "You have climbed the league.";
        p->btnOkText = "OK";
        p->topLabelData = {"Rank", "Pianist", "Score"};
        p->rankingViewDatas = std::move(rows);
        return stage.Open<LeagueTotalRankUpPopup>("Content/LeagueTotalRankUpPopup", p);
    };

    // Without rows, or without a row of the player's own, there is nothing to glide to and the
    // button works at once.
    EXPECT_TRUE(open(nullptr).BtnOkEnable());
    EXPECT_TRUE(open(Members(-1)).BtnOkEnable());

    auto& gliding = open(Members(1));
    stage.Run(800ms);
    EXPECT_FALSE(gliding.BtnOkEnable());
    // Only the picture stands between the two checks, so the glide has to come to its end while it
    // is being taken.
    stage.Shoot("league_rank_up");
    EXPECT_TRUE(gliding.BtnOkEnable());

    auto& skipped = open(Members(0));
    stage.Run(300ms);
    stage.Tap("Skip");
    // Skipping at 300 ms must enable the button straight away, well before the 800 ms at which the
    // other popup was still waiting. The player's row must be shown all the same.
    EXPECT_TRUE(skipped.BtnOkEnable());
    EXPECT_TRUE(stage.IsShown("List/0/Own"));
    EXPECT_FALSE(stage.CanTap("Skip"));
}

}  // namespace

}  // namespace Testing

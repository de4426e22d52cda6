/*
 * Checks the result screen, its mission page and the rank-up popup, both by the texts and parts
 * they show and by the events they raise. LoadResult fills a fresh view with fixed figures and
 * leaves it still; a test then plays the clip with SetPlay or jumps to its end with
 * SkipResultAnim. ExpectFinalState describes the end that both ways must reach. The pictures taken
 * on the way also move time forward, so their durations are part of the tests.
 */
#include "screens/result/result_view.h"

#include <functional>

#include <gtest/gtest.h>

#include "screens/result/rank_up_popup.h"
#include "screens/tour/tour_page_view_data.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using Program::View::Common::DifficultLabel;
using Program::View::Content::ResultView;
using Program::View::Pop::Content::RankUpPopup;
using Event = ResultView::Event;
namespace Unit = Program::View::Content::TourPlay::TourPlayUnit;

// Loads the screen anew on each call, so a test may call it again on one stage to start over. The
// figures here and the texts in ExpectFinalState belong together and have to be changed together.
ResultView& LoadResult(Stage& stage) {
    auto& view = stage.Load<ResultView>("Result");
    view.SetComposerImage(CdnPicture("composer/beethoven"));
    view.SetComposerName("Ludwig van Beethoven");
    view.SetMusicTitle("Für Elise");
    view.SetDifficult({DifficultLabel::DiffType::Normal, 4});
    view.SetNextButtonText("NEXT");
    view.SetComposerStatText("LEVEL");
    view.SetComposerStatPoint(12);
    view.SetComposerBonusText("Bonus\n+11,040");
    view.SetPianoBonusText("Bonus\n+2,500");

    view.Result()->SetCollectedStar(4);
    view.Result()->SetScore(943'210);
    // The order counts: 188 is Marvellous, the fourth number Fair, 96.4 the accuracy in percent
    // and 143 the combo.
    view.Result()->SetStatisticDatas({188, 21, 4, 0, 2, 96.4, 143});
    // A tap on Skip only raises an event; the view does not skip by itself. Without this handler
    // the taps in ASkipAtAnyMomentShowsTheEnd would change nothing.
    view.BindEvent(Event::Skip, [&view](int, const Engine::Value&) { view.SkipResultAnim(); });
    return view;
}

void ExpectFinalState(Stage& stage) {
    EXPECT_EQ(stage.TextOf("Score/Value"), "943,210");
    EXPECT_EQ(stage.TextOf("Marvellous/Value"), "188");
    EXPECT_EQ(stage.TextOf("Fair/Value"), "0");
    EXPECT_EQ(stage.TextOf("Accuracy/Value"), "96.40%");
    EXPECT_EQ(stage.TextOf("Combo/Value"), "143");
    // The stars are numbered from zero, so with four collected Star3 is the last earned one and
    // Star4 stays empty.
    EXPECT_TRUE(stage.IsShown("Star3/Earned/Picture"));
    EXPECT_FALSE(stage.IsShown("Star4/Earned"));
    EXPECT_TRUE(stage.Get<Program::View::Common::CommonButton>("Next").Interactable());
    EXPECT_FALSE(stage.IsShown("Skip"));
}

TEST(ResultScreen, TheClipAnnouncesWhatWasEarnedAndThenOffersNext) {
    Stage stage;
    ResultView& view = LoadResult(stage);
    view.Result()->SetNewRecord(true);

    std::vector<Event> heard;
    for (const Event event : {Event::PlayStarUnit, Event::PlayScore, Event::PlayNewRecord}) {
        view.BindEvent(event, [&heard, event](int, const Engine::Value&) { heard.push_back(event); });
    }
    view.SetPlay(true);
    // At 1.4 s the clip is still running and Next is locked. The next picture adds 2.2 s, and at
    // 3.6 s the end is reached.
    stage.Shoot("result_stars", 1.4s);
    EXPECT_FALSE(view.NextButton()->Interactable());

    stage.Shoot("result", 2.2s);
    ExpectFinalState(stage);
    // PlayStarUnit comes once for each of the four collected stars. PlayNewRecord follows the
    // score and is there because the test has marked a new record.
    EXPECT_EQ(heard, (std::vector{Event::PlayStarUnit, Event::PlayStarUnit, Event::PlayStarUnit, Event::PlayStarUnit,
                                  Event::PlayScore, Event::PlayNewRecord}));
}

TEST(ResultScreen, APageWithoutAnimationHearsOnlyTheStepsThatAreCalledWhateverThePage) {
    using Step = std::function<void(ResultView&)>;
    struct Case {
        Event event;
        // With animation turned off, a marked step must raise nothing, while the other one must
        // raise its event all the same. Both take the view, so member functions and lambdas fit
        // alike.
        Step marked, always;
    };
    const Case cases[] = {
        {Event::PlayTopInfo, &ResultView::OnStartPlayTopInfo, &ResultView::OnPlayTopInfo},
        {Event::PlayStar, &ResultView::OnStartPlayStar, &ResultView::OnPlayStar},
        {Event::PlayStarUnit, [](ResultView& view) { view.Result()->starSequencer->OnPlay(0); },
         &ResultView::OnPlayStarUnit},
        {Event::PlayScore, &ResultView::OnStartPlayScore, &ResultView::OnPlayScore},
        {Event::PlayStatistics, &ResultView::OnStartPlayStatistics, &ResultView::OnPlayStatistics},
        {Event::PlayNewRecord, &ResultView::OnStartPlayNewRecord, &ResultView::OnPlayNewRecord},
    };

    Stage stage;
    ResultView& view = LoadResult(stage);
    view.Result()->SetUseAnimation(false);
    view.Result()->SetNewRecord(true);
    std::vector<Event> heard;
    for (const Case& step : cases) {
        // The handler keeps a reference into cases, which is declared before the stage and so
        // outlives the view. All handlers stay bound throughout, so a step that raises a wrong
        // event is noticed as well.
        view.BindEvent(step.event, [&heard, &step](int, const Engine::Value&) { heard.push_back(step.event); });
    }

    for (const Case& step : cases) {
        heard.clear();
        step.marked(view);
        EXPECT_TRUE(heard.empty()) << static_cast<int>(step.event);
        step.always(view);
        EXPECT_EQ(heard, std::vector{step.event});
    }
}

TEST(ResultScreen, ASkipAtAnyMomentShowsTheEnd) {
    Stage stage(1024, 768);
    // 0 ms skips before the clip has moved at all, and 1800 ms in the middle of it. The second
    // SkipResultAnim runs on a finished screen and must leave everything as it is.
    for (const auto moment : {0ms, 1800ms}) {
        ResultView& view = LoadResult(stage);
        view.SetPlay(true);
        stage.Run(moment);
        stage.Tap("Skip");
        ExpectFinalState(stage);

        view.SkipResultAnim();
        ExpectFinalState(stage);
    }
    stage.Shoot("result_4x3", 0s);
}

TEST(ResultScreen, TheLargestFiguresFit) {
    Stage stage(2400, 1080);
    ResultView& view = LoadResult(stage);
    view.SetMusicTitle("Prelude in C major from The Well-Tempered Clavier, Book I");
    view.Result()->SetCollectedStar(5);
    // This fits an unsigned 32-bit number but not a signed one. The screen stops at 999,999,999,
    // the most that nine digits can show. A full accuracy loses its decimals: 100 becomes "100%",
    // where 96.4 becomes "96.40%".
    view.Result()->SetScore(4'000'000'000);
    view.Result()->SetStatisticDatas({1523, 0, 0, 0, 0, 100, 1523});
    view.SkipResultAnim();

    stage.Shoot("result_wide", 50ms);
    EXPECT_EQ(stage.TextOf("Score/Value"), "999,999,999");
    EXPECT_EQ(stage.TextOf("Accuracy/Value"), "100%");
}

TEST(ResultScreen, TheMissionPageReplacesTheResultWithItsVerdict) {
    using Operator = Unit::TourConditionObject::Operator;

    Stage stage;
    // The end of the result alone does not bring up the mission page; only the Mission state does,
    // and it hides the result page. In the failed round a combo of 41 stands against the 60 asked
    // for.
    for (const bool isCleared : {true, false}) {
        ResultView& view = LoadResult(stage);
        view.SkipResultAnim();
        EXPECT_FALSE(stage.IsShown("MissionPage"));

        const auto missions = Engine::MakeShared<Unit::TourPageViewData>();
        missions->AppendMissions({"Miss 5 notes at most", Operator::Less, {}, true});
        missions->AppendMissions({"Reach a combo of 60", Operator::Greater, isCleared ? "143" : "41", isCleared});
        auto& page = *view.MissionPage();
        page.SetTourText("TOUR");
        page.SetStageText("Stage 3");
        page.SetResultText("Result");
        page.SetFailedText("Failed");
        // This flag picks the verdict. The word for a failure is the one given above, while
        // "Cleared" is not set here and comes from the page itself.
        page.SetClear(isCleared);
        page.Condition()->SetTitle("MISSION");
        page.Condition()->SetSlash("/");
        page.Condition()->SetConditions(missions);
        view.SetState(ResultView::State::Mission);

        stage.Shoot(isCleared ? "result_cleared" : "result_failed");
        EXPECT_FALSE(stage.IsShown("ResultPage"));
        EXPECT_EQ(stage.TextOf("MissionPage/Word"), isCleared ? "Cleared" : "Failed");
    }
}

TEST(RankUpPopup, ShowsTheRankingOfItsStateAndTheChangeOnlyWhenAsked) {
    Stage stage;
    const auto p = Engine::MakeShared<RankUpPopup::Params>();
    p->btnOkText = "OK";
    p->largeComposer = CdnPicture("composer/beethoven");
    p->composerName = "Ludwig van Beethoven";
    p->musicTitle = "Für Elise";
    p->difficultyData = {DifficultLabel::DiffType::Technical, 7};
    p->myRankingText = "MY RANK";
    p->scoreText = "SCORE";
    p->outOfRank = "Top 12%";
    p->rank = 1'234'567;
    p->score = 943'210;
    p->isShowChange = true;
    p->changeRank = "RANK  1,204";
    p->changeScore = "SCORE  52,310";

    auto& popup = stage.Open<RankUpPopup>("Content/RankUpPopup", p);
    stage.Shoot("rank_up_music", 1.2s);
    EXPECT_EQ(stage.TextOf("Rank/Value"), "1,234,567");
    EXPECT_TRUE(stage.IsShown("Gains"));

    // The popup shares these parameters with the test, so changing them and calling Refresh is
    // enough; it need not be opened again. The Total state hides the music part, and the gains go
    // because isShowChange is now false.
    p->state = RankUpPopup::State::Total;
    p->totalRankText = "Tour ranking";
    p->rank = 8;
    p->isShowChange = false;
    popup.Refresh();
    stage.Shoot("rank_up_total", 50ms);
    EXPECT_FALSE(stage.IsShown("Music"));
    EXPECT_FALSE(stage.IsShown("Gains"));
}

}  // namespace
}  // namespace Testing

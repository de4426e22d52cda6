/*
 * Opens the result popups on a test stage and checks the texts, button states and events they
 * leave behind. A popup case fills a Params object, opens the popup by its asset path, lets stage
 * time pass and then reads nodes by name. Pictures taken with a duration also move the time on, so
 * the order of these calls decides what later checks see. The first case needs no stage, as it
 * tests the timing arithmetic behind the experience bar directly.
 */
#include <gtest/gtest.h>

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "screens/composer_stat/composer_stat_detail_popup.h"
#include "screens/composer_stat/description.h"
#include "screens/composer_stat/goal_gauge_popup.h"
#include "screens/composer_stat/stat_up_popup.h"
#include "screens/composer_stat/total_stat_up_popup.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"

namespace Testing {
namespace {

using namespace Program::View::Pop::Content;
using Engine::MakeShared;
using Program::View::Content::ComposerStat::ExpTimeline;

TEST(ExpTimeline, SharesItsTimeAmongTheLevelsByHowMuchOfEachIsFilled) {
    // Level 3 takes 100 points and level 4 takes 200. Other levels answer 0, including level 5,
    // which is the top in the last case.
    const auto need = [](int stat) { return stat == 3 ? 100 : stat == 4 ? 200 : 0; };

    // Of the 100 points gained, 60 complete level 3 (40 to 100) and the other 40 go into level 4,
    // which ends at 40 / 200 = 0.2.
    const ExpTimeline oneLevel({.stat = 3, .exp = 40, .increasedExp = 100, .statMax = 10}, need);
    ASSERT_EQ(oneLevel.UpCount(), 1);
    EXPECT_NEAR(oneLevel.StatInfos()[0].time, 2, 1e-4);
    // Level 3 runs from 0.4 to 1 in two seconds, so after one second it stands halfway, at 0.7.
    EXPECT_NEAR(oneLevel.At(1).rate, 0.7, 1e-4);
    EXPECT_EQ(oneLevel.At(2.1f).stat, 4);
    // A time far past the end must hold the final state instead of running on.
    EXPECT_FLOAT_EQ(oneLevel.At(9).rate, 0.2f);

    // A gain of zero leaves no filled part to share the time among, yet the bar must still report
    // its starting 40 / 100.
    const ExpTimeline none({.stat = 3, .exp = 40, .increasedExp = 0, .statMax = 10}, need);
    EXPECT_FLOAT_EQ(none.At(1).rate, 0.4f);

    // Reaching level 5 takes 60 + 200 = 260 points, so the rest of the 9000 has nowhere to go and
    // the bar ends full.
    const ExpTimeline toTheTop({.stat = 3, .exp = 40, .increasedExp = 9000, .statMax = 5}, need);
    ASSERT_EQ(toTheTop.UpCount(), 2);
    // A level's time is the moment it ends, counted from the start of the whole run, so the last
    // one equals the total.
    EXPECT_NEAR(toTheTop.StatInfos()[1].time, ExpTimeline::TOTAL_TIME, 1e-4);
    EXPECT_EQ(toTheTop.At(9).rate, 1);
}

class StatUp : public ::testing::Test {
protected:
    using Event = StatUpPopup::Event;

    // These defaults gain one level: 40 + 100 points pass the 100 of level 3 and leave 40 in level
    // 4. Tests change them before calling Open.
    void SetUp() override {
        p->title = "Composer experience";
        p->message = "Ludwig van Beethoven";
        p->btnOkText = "OK";
        p->sprite = CdnPicture("composer/beethoven");
        p->statText = "LEVEL";
        p->expText = "EXPERIENCE";
        p->statUpText = "Level up!";
        p->statUpDescText = "You gained 100 XP.";
        p->maxStatText = "MAX";
        p->maxStatDescText = "Top level reached";
        p->expMaxFormat = "{0} XP";
        p->descriptions = {{"Normal", "+70 XP"}, {"Full combo", "+30 XP"}};
        p->descriptionShownTime = 1;
        p->stat = 3;
        p->exp = 40;
        p->increasedExp = 100;
        p->statMax = 10;
        p->statViewDatas = {{3, {3, 100}}, {4, {4, 200}}};
    }

    // Logs four kinds of event in the order they arrive. Skip is not logged but answered, because
    // the popup leaves it to its listener to call Skip() back.
    StatUpPopup& Open() {
        const auto popup = Stage::Popup::Open("Content/StatUpPopup", p).As<StatUpPopup>();
        for (const Event event : {Event::StatUp, Event::GaugeStart, Event::Done, Event::Next}) {
            popup->BindEvent(event, [this, event](int, const Engine::Value&) { heard.push_back(event); });
        }
        popup->BindEvent(Event::Skip, [popup](int, const Engine::Value&) { popup->Skip(); });
        stage.Step();
        return *popup;
    }

    // Joins level, points and need into one string, so that a single comparison covers the bar.
    // The unit is part of the last text, through expMaxFormat.
    std::string Bar() {
        return stage.TextOf("Bar/Current/Point") + ": " + stage.TextOf("Amounts/Current") + " of " +
               stage.TextOf("Amounts/Needed");
    }

    std::vector<Event> heard;
    Stage stage;
    const Engine::Shared<StatUpPopup::Params> p = MakeShared<StatUpPopup::Params>();
};

TEST_F(StatUp, FillsThroughALevelAndThenEnablesOk) {
    StatUpPopup& popup = Open();
    stage.Shoot("stat_up_filling", 1.6s);
    EXPECT_FALSE(popup.BtnOkEnable());
    EXPECT_EQ(stage.TextOf("Description/Head"), "Full combo");

    stage.WaitUntil([&] { return popup.BtnOkEnable(); });
    stage.Shoot("stat_up");
    EXPECT_EQ(Bar(), "4: 40 of 200 XP");

    stage.Tap("BtnOk");
    // The single level gained raises StatUp twice between GaugeStart and Done. Next comes last,
    // from the tap on OK.
    EXPECT_EQ(heard, (std::vector{Event::GaugeStart, Event::StatUp, Event::StatUp, Event::Done, Event::Next}));
}

TEST_F(StatUp, ASkipBeforeTheBarStartsEndsWithoutIt) {
    // A long lead-in keeps the bar from starting within the 300 ms before the tap. The gain of 17
    // stays inside level 3, giving 57 of 100.
    p->beginAnimTime = 5;
    p->increasedExp = 17;
    StatUpPopup& popup = Open();
    stage.Run(300ms);
    stage.Tap("Skip");
    stage.Step(2);

    EXPECT_TRUE(popup.BtnOkEnable());
    EXPECT_EQ(Bar(), "3: 57 of 100 XP");
    EXPECT_EQ(stage.TextOf("Total/Value"), "17");
    // GaugeStart is missing because the skip goes straight to the end, but Done must still arrive.
    EXPECT_EQ(heard, std::vector{Event::Done});
}

TEST_F(StatUp, TheTopLevelShowsAsAFullBarOfTheOneBelow) {
    // Level 4 is the top here and has nothing left to fill, so the bar borrows level 3 and its
    // need of 100.
    p->stat = p->statMax = 4;
    p->exp = p->increasedExp = 0;
    p->isAleadyMax = p->isIntoMax = p->forceEnableOk = true;
    p->descriptions = {{"You have reached the top level."}};
    StatUpPopup& popup = Open();

    EXPECT_TRUE(popup.BtnOkEnable());
    stage.Shoot("stat_up_max");
    EXPECT_EQ(Bar(), "3: 100 of 100 XP");
    EXPECT_TRUE(heard.empty());
}

// A bonus has two separate inputs: the percentage that is printed and the gauge position that the
// getter returns. 12.5 and 0.25 differ so that a mix-up would show.
TEST(ComposerStatDetail, EachBonusShowsItsPercentAndReadsBackAsItsGauge) {
    Stage stage;
    const auto p = MakeShared<ComposerStatDetailPopup::Params>();
    p->fullName = "Ludwig van Beethoven";
    p->bonusFormat = "+{0}%";
    p->increaseGameMoney = 12.5;
    p->gameMoneyGauge = 0.25f;
    p->increaseScore = 4;
    p->scoreGauge = 0.75f;
    const auto& bonuses = *stage.Open<ComposerStatDetailPopup>("Content/ComposerStatDetailPopup", p).IncreaseStat();

    EXPECT_EQ(stage.TextOf("Gold/Value"), "+12.5%");
    EXPECT_EQ(stage.TextOf("Score/Value"), "+4%");
    EXPECT_FLOAT_EQ(bonuses.IncreaseGameMoney(), 0.25f);
    EXPECT_FLOAT_EQ(bonuses.IncreaseScore(), 0.75f);
}

TEST(Description, WithoutAnimationShowsTheEndOfItsClipAtOnceEvenWhenItLoops) {
    using Program::View::Content::ComposerStat::Description;

    for (const bool loops : {false, true}) {
        Stage stage;
        Engine::Ref<Description> description;
        Engine::Ref<Engine::GroupAlpha> group;
        stage.Build([&](Engine::Builder root) {
            const Engine::Builder node = root.Child("Description");
            description = node.Add<Description>();
            group = node.Add<Engine::GroupAlpha>();
            description->anim = node.Add<Engine::ClipPlayer>();
            // The clip ends at 0.9 but starts at 0.2, so a looping clip that wrapped round at its
            // end would be caught by the first check.
            Engine::Clip& clip = description->anim->Add("Show").Fade(*group, {{0, 0.2f}, {0.5f, 0.9f}});
            if (loops) clip.Loop();
        });

        description->PlayAnim(false);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.9f) << loops;
        // Time passes to prove that the clip was left stopped and does not pull the alpha back.
        stage.Run(200ms);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.9f) << loops;
        EXPECT_FALSE(description->anim->IsPlaying()) << loops;
    }
}

TEST(TotalStatUp, ItsClipStartsTheCountThatEnablesOk) {
    Stage stage;
    const auto comment = MakeShared<Program::View::Common::AdditionalCommentPlayer::CommentData>();
    *comment = {.format = "{0} level +{1}", .extraTexts = {"Beethoven"}, .quantity = 2};
    const auto p = MakeShared<TotalStatUpPopup::Params>();
    p->title = "Pianist level up";
    p->message = "Congratulations!";
    p->btnOkText = "OK";
    p->statStart = 11;
    p->statFormat = "Level {0}";
    // One comment worth two levels takes the seal from 11 to 13.
    p->additionalCommentViewDatas = {comment};
    p->intervalDuration = 1;

    int sounds = 0;
    auto& popup = stage.Open<TotalStatUpPopup>("Content/TotalStatUpPopup", p);
    popup.BindEvent(TotalStatUpPopup::Event::StatUp, [&](int, const Engine::Value&) { ++sounds; });
    EXPECT_EQ(stage.TextOf("Seal/Stat"), "Level 11");

    stage.Shoot("total_stat_up", 1.05s);
    EXPECT_FALSE(popup.BtnOkEnable());
    stage.WaitUntil([&] { return popup.BtnOkEnable(); });
    EXPECT_EQ(stage.TextOf("Seal/Stat"), "Level 13");
    // StatUp follows the comment, not the number of levels in it, so a gain of two sounds once.
    EXPECT_EQ(sounds, 1);
}

TEST(GoalGauge, CountsFromItsStartByWhatWasAdded) {
    Stage stage;
    const auto p = MakeShared<GoalGaugePopup::Params>();
    p->title = "Next goal";
    p->message = "Your next reward is near.";
    p->btnOkText = "OK";
    // The gauge is given its start and the gain, not the end: 11 + 3 = 14 of 20.
    p->start = 11;
    p->added = 3;
    p->max = 20;

    stage.Open("Content/GoalGaugePopup", p);
    EXPECT_EQ(stage.TextOf("Amounts/Current"), "11");
    stage.Shoot("goal_gauge", 1.6s);
    EXPECT_EQ(stage.TextOf("Amounts/Current"), "14");
}

}  // namespace
}  // namespace Testing

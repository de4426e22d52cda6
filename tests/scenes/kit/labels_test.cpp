/*
 * Checks what the kit's labels and small widgets show for the data they are given: timers,
 * counting comments, difficulty, stars, tabs, prices, pianos and status. Each test builds its
 * widget through Make, drives it directly, and reads back its text, its state or which of its
 * parts are visible. Time moves only when the test steps or runs the stage, so timed results can
 * be checked exactly.
 */
#include <gtest/gtest.h>

#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/price_labels.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/stage.h"
#include "toolkit/components/indexed/indexed_values.h"

namespace Kit {

namespace {

using namespace std::chrono_literals;
using Engine::MakeShared;
using Comment = Common::AdditionalCommentPlayer::CommentData;
using DiffType = Common::DifficultLabel::DiffType;
using TimerType = Common::TimerLabel::Type;

class LabelsTest : public testing::Test {
protected:
    /// Builds one widget, on a node "Widget".
    template <class Function>
    auto& Make(Function build) {
        // Build only passes a page to its callback, so the widget is carried out through a
        // pointer. The builder has to return a reference, which is why the lambdas below spell out
        // `-> auto&`; plain `auto` would return a copy. The widget belongs to the stage.
        std::remove_reference_t<std::invoke_result_t<Function, Builder>>* widget = nullptr;
        stage.Build([&](Builder page) { widget = &build(page.Child("Widget")); });
        return *widget;
    }

    Testing::Stage stage;
};

class CountingTimerLabel : public Common::TimerLabel {
public:
    int repaints = 0;

protected:
    void OnRepaint(double currentTime) override {
        ++repaints;
        TimerLabel::OnRepaint(currentTime);
    }
};

TEST_F(LabelsTest, ATimerPaintsForEachBindingAndEachNewSecond) {
    auto& label = Make([](Builder node) -> auto& { return node.Add<CountingTimerLabel>(); });
    // Dresses the node that already carries the counting label, so the label under test is the one
    // that counts.
    Countdown(Builder(label.GetNode()));
    label.SetPaintFormat("{0} {1} {2} {3}");
    stage.Step();
    // A timer without data has nothing to paint, even when a frame passes.
    EXPECT_EQ(label.repaints, 0);

    int64_t now = 0;
    // 90,061 seconds are 86,400 + 3,600 + 60 + 1: one of each unit. The clock is read through
    // `now`, in milliseconds.
    label.SetData(MakeShared<Ext::Timer>([&now] { return now; }), TimerType::Decrease, 90'061);
    EXPECT_EQ(label.Clock(), "1 1 1 1");

    // Two hundred frames bring only two new seconds. With the paint for the binding that makes
    // three repaints, and 90,059 seconds are left.
    for (now = 10; now <= 2000; now += 10) stage.Step();
    EXPECT_EQ(label.Clock(), "1 1 0 59");
    EXPECT_EQ(label.repaints, 3);

    now = 5000;
    label.SetState(Common::TimerLabel::State::Tightening);
    // Binding paints at once, without a step, and does so even for the same data again: three
    // repaints become five. Five seconds into a countdown of three, the clock goes below zero.
    label.SetData(label.GetTimer(), TimerType::Decrease, 3);
    label.SetData(label.GetData());
    EXPECT_EQ(label.Clock(), "0 0 0 -2");
    EXPECT_EQ(label.repaints, 5);
    EXPECT_EQ(label.ClockStatus(), 0);
}

TEST_F(LabelsTest, ATimeIsWordedByItsSize) {
    auto& label = Make([](Builder node) -> auto& { return TimeAgo(node); });
    label.timeHoursFormat = "{1} hours";
    label.timeHourFormat = "{1} hour";
    label.timeMinutesFormat = "{2} minutes";
    label.timeMinuteFormat = "{2} minute";
    label.timeFewAgoText = "now";

    // The cases sit on the borders: 3599.9999 counts as a full hour, while 119 stays at one minute
    // and 59.9 does not reach the first.
    const std::vector<std::pair<double, std::string>> cases{
        {7200, "2 hours"}, {3600, "1 hour"}, {3599.9999, "1 hour"}, {120, "2 minutes"},
        {119, "1 minute"}, {60, "1 minute"}, {59.9, "now"}};
    for (const auto& [seconds, words] : cases) {
        label.SetData(nullptr, TimerType::Increase, seconds);
        EXPECT_EQ(label.Clock(), words) << seconds;
    }

    label.SetTimeFewAgoText("");
    // The last case bound, 59.9 seconds, is still in place: no whole minute has passed, and zero
    // takes the singular wording.
    stage.Step();
    EXPECT_EQ(label.Clock(), "0 minute");
}

TEST_F(LabelsTest, CommentsCountUpOneAfterAnother) {
    auto& player = Make([](Builder node) -> auto& { return RisingComments(node); });
    std::string total;
    bool buttons = true;
    player.onShow = [&](const std::string& text) { total = text; };
    player.buttonEnableListener = [&](bool enabled) { buttons = enabled; };

    Common::AdditionalCommentPlayer::Comments comments;
    for (const uint32_t quantity : {1234, 20, 30}) {
        comments.push_back(
            MakeShared<Comment>(Comment{.format = "{0} +{1}", .extraTexts = {"Bach"}, .quantity = quantity}));
    }
    player.Setup(comments, 0.5f, 100, "= {0}");
    EXPECT_FALSE(buttons);

    player.Play();
    // The first comment counts as soon as play starts: 100 + 1,234.
    EXPECT_EQ(total, "= 1,334");
    EXPECT_EQ(stage.TextOf("Lines/Text"), "Bach +1,234");
    // The others follow at 0.5 and 1.0 seconds, giving 1,384. The buttons wait until the last
    // comment has had its own half second, which ends at 1.5 and is passed at 1.52.
    stage.Run(1100ms);
    EXPECT_EQ(total, "= 1,384");
    EXPECT_FALSE(buttons);
    stage.Run(420ms);
    EXPECT_TRUE(buttons);
    EXPECT_EQ(player.GetProgressingValue(), 1384);

    // The extra 7 is the final total. Stopping jumps straight to it instead of to the sum of the
    // comments, and frees the buttons.
    player.Setup(comments, 0.5f, 0, "{0}", 7);
    player.Play();
    player.Stop();
    EXPECT_EQ(total, "7");
    EXPECT_TRUE(buttons);

    player.Setup(comments, 0.1f, 0, "{0}");
    player.Play();
    // One frame spans all three intervals of 0.1 seconds, so the player has to catch up on several
    // comments in a single update.
    stage.StepBy(330ms);
    EXPECT_EQ(total, "1,284") << "one long frame loses no comment";

    // Twice 2,000,000,000 exceeds a signed 32-bit integer, so the sum is held at its maximum
    // instead of turning negative.
    const auto large = MakeShared<Comment>(Comment{.format = "{0}", .quantity = 2'000'000'000});
    player.Setup({large, large}, 0.1f, 0, "{0}");
    player.Play();
    stage.StepBy(330ms);
    EXPECT_EQ(total, "2,147,483,647") << "a total too large to hold stops at the largest";

    // With nothing to play, the buttons are free right after Setup, without a call to Play.
    player.Setup({}, 0.5f, 0, "{0}");
    EXPECT_TRUE(buttons);
}

TEST_F(LabelsTest, AMasterLevelIsNeverTold) {
    auto& pill = Make(DifficultyPill);

    // The level passed in is 12, yet the text shows a question mark in its place.
    pill.SetDifficult({{DiffType::Master, 12}});
    EXPECT_EQ(stage.TextOf("Widget"), "TYPE3_ ?");
    pill.SetDifficult(std::nullopt);
    EXPECT_EQ(stage.TextOf("Widget"), "TYPE4_ 0");

    // Without the difficulty's name only the number remains.
    pill.showDifficultText = false;
    pill.SetDifficult({{DiffType::Technical, 7}});
    EXPECT_EQ(stage.TextOf("Widget"), "7");
}

TEST_F(LabelsTest, StarsTakeTheirStatesAndThenTheirTiers) {
    auto& row = Make([](Builder node) -> auto& { return StarRow(node); });
    // Writes one digit for each star, its color index, so a whole row compares as a single string.
    const auto colors = [&] {
        std::string indexes;
        for (const auto& star : row.stars) indexes += std::to_string(star->color->Index());
        return indexes;
    };

    row.SetIsLocked(true);
    row.SetCollected(2);
    // Collected stars have index 2 whether or not the row is locked. The rest are 0 while locked
    // and 1 once open.
    EXPECT_EQ(colors(), "22000");
    row.SetIsLocked(false);
    EXPECT_EQ(colors(), "22111");

    // Tiers are laid over the states already set, so they come last. Tier 3 turns the first star
    // to 3 and shows its effect; tier 1 leaves the second at 2, without one.
    Make(StarTiers).SetAchievePostProcess(row, std::vector<uint32_t>{3, 1});
    EXPECT_EQ(colors(), "32211");
    EXPECT_TRUE(row.Item(0)->fx.IsVisibled());
    EXPECT_FALSE(row.Item(1)->fx.IsVisibled());
}

TEST_F(LabelsTest, NeitherTheSelectedNorALockedTabAnswers) {
    auto& tabs = Make([](Builder node) -> auto& { return DifficultyTabs(node); });
    std::vector<int> clicks;
    tabs.onClickCategoryListener = [&](int index) { clicks.push_back(index); };
    tabs.Item(3)->SetState(Common::PlayCategoryButton::State::Locked);
    tabs.SetSelectedCategory(1);
    stage.Step();

    // Every tab is clicked. Tab 1 is selected and tab 3 is locked, so only 0 and 2 reach the
    // listener.
    for (const auto& tab : tabs.categories) tab->button->Click();
    EXPECT_EQ(clicks, (std::vector{0, 2}));
}

TEST_F(LabelsTest, APriceShowsOneKindOfCurrency) {
    auto& price = Make([](Builder node) -> auto& { return Price(node); });
    // Steps one frame before looking, then tells whether the icon and the currency text are
    // visible, in that order.
    const auto shown = [&] {
        stage.Step();
        return std::pair(stage.IsShown("Widget/Icon"), stage.IsShown("Widget/Currency"));
    };

    price.SetIap("USD", 5, false);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Changing kind on the same label has to hide what the other kind showed.
    price.SetBasic(Common::PurchaseLabel::PriceType::Gold, 1500, false);
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_EQ(stage.TextOf("Widget/Text"), "1,500");
    // With the last argument true neither of them is shown, even though a price of 3 is given.
    price.SetBasic(Common::PurchaseLabel::PriceType::Gold, 3, true);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(LabelsTest, APianoWithoutItsPictureHasAStandInInItsPlace) {
    auto& piano = Make([](Builder node) -> auto& { return PianoPicture(node.Size(84, 84)); });
    const auto shown = [&] {
        stage.Step();
        return std::pair(stage.IsShown("Widget/Icon"), stage.IsShown("Widget/StandIn"));
    };

    piano.SetPianoIcon(nullptr);
    EXPECT_EQ(shown(), std::pair(false, true)) << "a picture that failed to load";
    EXPECT_FALSE(piano.IsShown());
    piano.SetPianoIcon(Testing::CdnPicture("piano/ebony/portrait"));
    EXPECT_EQ(shown(), std::pair(true, false));
    EXPECT_TRUE(piano.IsShown());

    piano.SetPianoIcon(nullptr);
    piano.SetVisible(false);
    EXPECT_EQ(shown(), std::pair(false, false)) << "a reward row that holds no piano";
}

TEST_F(LabelsTest, AStatusClipThatIsPlayingIsNotRestarted) {
    auto& label = Make(StatusPill);

    label.SetPlayStatusAnim(true);
    stage.Run(250ms);
    // Asking again for a clip that is already running must leave its time alone; a restart would
    // put it back to 0.
    label.SetPlayStatusAnim(true);
    EXPECT_GT(label.StatusAnimNormalizedTime(), 0.2f);

    // Turning the clip off does rewind it.
    label.SetPlayStatusAnim(false);
    EXPECT_FALSE(label.PlayStatusAnim());
    EXPECT_EQ(label.StatusAnimNormalizedTime(), 0);
}

}  // namespace

}  // namespace Kit

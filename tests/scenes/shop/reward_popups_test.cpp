/*
 * Checks the popups that announce a reward, from counted amounts of gold to charts, pianos and
 * memberships. Announcement fills the texts they have in common and a case adds what its popup
 * needs. Bonuses supplies two comment lines worth 500 in total, which drive both the gold count
 * and the bonus score. The gold cases go through OpenGold and differ in the comments and the asset
 * they pass, while the others open their popup directly on the stage.
 */
#include <gtest/gtest.h>

#include "screens/reward/reward_bonus_popup.h"
#include "screens/reward/reward_pattern_popup.h"
#include "screens/reward/reward_piano_popup.h"
#include "screens/reward/reward_popup.h"
#include "screens/reward/reward_subscribe_popup.h"
#include "support/scenes/cdn_picture.h"
#include "support/scenes/present_stage.h"

using namespace Testing;
using namespace Program::View::Pop::Content;
using Engine::MakeShared;
using Program::View::Common::AdditionalCommentPlayer;
using Program::View::Common::DifficultLabel;

namespace {

// Works for a popup whose Params type has these three fields. The caller gets the shared object
// back and fills in the rest before opening.
template <class Popup>
auto Announcement() {
    const auto p = MakeShared<typename Popup::Params>();
    p->title = "Stage cleared";
    p->message = "Here is your reward.";
    p->btnOkText = "OK";
    return p;
}

// The lines add 300 and 200, so a count from 1000 ends at 1500 and one from 9000 at 9500. Expected
// totals depend on these two numbers.
AdditionalCommentPlayer::Comments Bonuses() {
    using Comment = AdditionalCommentPlayer::CommentData;
    return {MakeShared<Comment>(Comment{.format = "+{0}", .head = "Piano bonus", .quantity = 300}),
            MakeShared<Comment>(Comment{.format = "+{0}", .head = "Prestige bonus", .quantity = 200})};
}

class RewardPopups : public testing::Test {
protected:
    // Opens a popup that starts at 1000 and is told to end at 1500, whatever comments are passed.
    // The end value has to match the sum of Bonuses() when that is used. The returned popup
    // belongs to the stage and is valid as long as the fixture is.
    RewardPopup& OpenGold(AdditionalCommentPlayer::Comments comments, const char* name = "Content/RewardPopup") {
        const auto p = Announcement<RewardPopup>();
        p->iconIndex = 1;
        p->totalQuantity = 1000;
        p->endTotalQuantity = 1500;
        p->totalQuantityFormat = "+{0}";
        p->intervalDuration = 0.66f;
        p->additionalCommentViewDatas = std::move(comments);

        auto& popup = stage.Open<RewardPopup>(name, p);
        popup.Refresh();
        return popup;
    }

    PresentStage stage;
};

TEST_F(RewardPopups, AnAmountCountsUpWithItsBonusesAndOnlyThenCanBeClosed) {
    const RewardPopup& popup = OpenGold(Bonuses());
    // Read before time passes, so this is the amount without bonuses.
    EXPECT_EQ(stage.TextOf("Amount/Text"), "+1,000");

    // Two intervals of 0.66 s make 1.32 s, yet at 1.35 s the popup must still hold OK back.
    stage.Shoot("reward_counting", 1350ms);
    EXPECT_FALSE(popup.BtnOkEnable());

    stage.WaitUntil([&] { return popup.BtnOkEnable(); }, 3s);
    EXPECT_EQ(stage.TextOf("Amount/Text"), "+1,500");
    // With the count over there is nothing left to skip, so the button goes away.
    EXPECT_FALSE(stage.IsShown("Skip"));
}

TEST_F(RewardPopups, ACountSkippedDuringTheOpeningDoesNotStartAgain) {
    const RewardPopup& popup = OpenGold(Bonuses(), "Content/IncreaseRewardPopup");
    // A quarter of a second is still within the opening, before the count has begun. The skip must
    // also cancel the start that is yet to come, or the amount would fall back and count again.
    stage.Run(250ms);
    stage.Tap("Skip");
    stage.Shoot("reward_skipped");
    EXPECT_TRUE(popup.BtnOkEnable());
    EXPECT_EQ(stage.TextOf("Amount/Text"), "+1,500");
}

TEST_F(RewardPopups, WithoutBonusesNothingCounts) {
    // An empty list of comments leaves OK enabled from the start.
    EXPECT_TRUE(OpenGold({}).BtnOkEnable());
    stage.Shoot("reward_plain", 1s);
    // The end value of 1500 is set here too, but without a comment to lead there the amount stays
    // at 1000.
    EXPECT_EQ(stage.TextOf("Amount/Text"), "+1,000");
    EXPECT_FALSE(stage.IsShown("Skip"));
}

TEST_F(RewardPopups, ABonusScoreRollsUpByEachLine) {
    const auto p = Announcement<RewardBonusPopup>();
    p->commentDatas = Bonuses();
    p->commentIntervalDuration = 0.3f;
    p->commentStartValue = 9000;
    stage.Open("Content/RewardBonusPopup", p);
    // Two lines at 0.3 s apart are done well within this time: 9000 + 300 + 200 = 9500.
    stage.Shoot("reward_bonus", 2500ms);
    EXPECT_EQ(stage.TextOf("Score/Value"), "9,500");
}

TEST_F(RewardPopups, OnlyTheUnlockedChartsAreNamed) {
    using enum DifficultLabel::DiffType;

    const auto p = Announcement<RewardPatternPopup>();
    p->tip = "Play it any time in the Collection.";
    p->composerName = "Johann Sebastian Bach";
    p->songTitle = "The Well-Tempered Clavier\nPrelude in C major";
    p->composerIcon = CdnPicture("composer/bach");
    // Three charts fill the places 0 to 2, so place 3 has to be hidden.
    p->difficultDatas = {{Easy, 2}, {Normal, 5}, {Technical, 11}};
    stage.Open("Content/RewardPatternPopup", p);
    stage.Shoot("reward_patterns", 1s);
    EXPECT_TRUE(stage.IsShown("Charts/2"));
    EXPECT_FALSE(stage.IsShown("Charts/3"));
}

TEST_F(RewardPopups, APianoListsItsBonusesInTheFormatOfEachType) {
    const auto p = Announcement<RewardPianoPopup>();
    p->tip = "Equip it under Pianos in the lobby.";
    p->achieveName = "A first recital";
    p->achieveDescription = "Clear the last stage of First Recital on any difficulty, without the help of an item.";
    p->pianoIcon = CdnPicture("piano/rosewood/portrait");
    // The first number of an option picks its entry in bonusFormats, independent of its row. The
    // second row carries 2 and so uses the third format, which gives +5%.
    p->options = {{0, "Score bonus", 1200}, {2, "Experience bonus", 5}};
    p->bonusFormats = {"+{0}", "", "+{0}%"};
    stage.Open("Content/RewardPianoPopup", p);
    stage.Shoot("reward_piano", 1s);
    EXPECT_EQ(stage.TextOf("Options/0/Bonus"), "+1,200");
    EXPECT_EQ(stage.TextOf("Options/1/Bonus"), "+5%");
    EXPECT_FALSE(stage.IsShown("Options/2"));
}

TEST_F(RewardPopups, AMembershipOfAnUnknownGradeIsStillAnnounced) {
    const auto p = Announcement<RewardSubscribePopup>();
    // The index need not match a known grade: the crown and the term must appear all the same.
    p->productTypeIndex = 7;
    p->productName = "Prestige membership";
    p->term = "30 days";
    stage.Open("Content/RewardSubscribePopup", p);
    stage.Shoot("reward_membership", 1s);
    EXPECT_TRUE(stage.IsShown("Seal/Crown"));
    EXPECT_EQ(stage.TextOf("Product/Term"), "30 days");
}

}  // namespace

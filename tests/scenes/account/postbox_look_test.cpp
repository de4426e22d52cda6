/*
 * Shows the postbox popup on a test stage and checks the empty state, the time left and how gifts
 * differ from notices. Open fills the rows, opens the popup on them and sets its clock; ShowDetail
 * then selects a row and switches to the detail state, so it has to come after Open. The
 * expectations read texts and visibility by node path.
 */
#include <gtest/gtest.h>

#include "platform/engine/scene/time.h"
#include "screens/postbox/postbox_popup.h"
#include "support/scenes/stage.h"

using namespace Testing;
using namespace Program::View::Content::Postbox;
using Engine::MakeShared;
using Engine::TimeSpan;
using Program::View::Pop::Content::PostboxPopup;

namespace {

using Post = PostboxListViewData;
using Item = Post::Attachment;

// A fixed moment, so that the remaining times do not depend on the day of the run.
const Engine::DateTime NOW = Engine::DateTime().AddDays(1000);

class PostboxLook : public testing::Test {
protected:
    void Open(std::vector<Post> posts) {
        const auto params = MakeShared<PostboxPopup::Params>();
        params->popNameText = "Postbox";
        params->claimAllText = "Claim all";
        params->okButtonText = "OK";
        params->claimButtonText = "Claim";
        params->noPostsHead = "Your postbox is empty";
        params->noPostsValue = "Gifts and notices will arrive here.";
        params->attachmentTitleText = "Attached";
        params->untilText = "Expires in ";
        params->expiredDayFormat = "{0}d";
        params->expiredHourMinFormat = "{0}h {1}m";
        // The params share the fixture's list, so posts added below still reach the popup, and
        // ShowDetail can select in it later.
        params->viewDatas = rows;
        for (Post& post : posts) rows->Add(MakeShared<Post>(std::move(post)));
        rows->QueryGiftCount();

        popup = stage.Open<PostboxPopup>("Content/PostboxPopup", params);
        // Ties NOW to the engine's present time, from which the countdown runs. The 500 ms that
        // follow count against the time left.
        popup->PostboxView().SetBeginDateTime(NOW);
        popup->PostboxView().SetBeginTime(Engine::Time::Now());
        stage.Run(500ms);
    }

    void ShowDetail(int index) {
        rows->SetSelectedIndex(index);
        popup->SetState(PostboxView::State::Detail);
        popup->Refresh();
    }

    Stage stage;
    Engine::Shared<PostboxListViewDatas> rows = MakeShared<PostboxListViewDatas>();
    Engine::Ref<PostboxPopup> popup;
};

TEST_F(PostboxLook, AnEmptyPostboxSaysSoAndHasNothingToClaim) {
    Open({});
    stage.Shoot("postbox_empty");
    EXPECT_TRUE(stage.IsShown("Postbox/Empty"));
    EXPECT_FALSE(popup->PostboxView().postTitleView->claimAllBtn->Interactable());
}

TEST_F(PostboxLook, PostsTellTheirTimeLeftAndOnlyGiftsTheirAttachment) {
    std::string letter;
    for (int line = 0; line < 12; ++line) letter += "The hall is being tuned for the new season, and we thank you.\n";
    const Item piano{Item::Type::Piano, "The Rosewood Parlour Grand"};

    using enum Post::PostType;
    using enum Post::State;
    Open({{Gift, Unread, "A gift for a long and faithful season among the very best of the league",
           NOW + TimeSpan::FromHours(25), letter, piano},
          {Gift, Read, "Welcome", NOW + TimeSpan::FromMinutes(23 * 60 + 5.5), "Enjoy.",
           Item{Item::Type::Gold, "+ 1,000"}},
          {Notice, Unread, "News from the hall", {}, letter, piano}});
    stage.Shoot("postbox_list");
    EXPECT_EQ(stage.TextOf("Posts/0/Remaining"), "Expires in 1d");
    EXPECT_EQ(stage.TextOf("Posts/1/Remaining"), "Expires in 23h 5m");
    EXPECT_FALSE(stage.IsShown("Posts/2/Remaining"));

    ShowDetail(0);
    stage.Shoot("postbox_gift");
    EXPECT_EQ(stage.TextOf("Detail/BtnOk"), "Claim");
    EXPECT_TRUE(stage.IsShown("Detail/Attachment"));

    // The notice carries the same piano as the first gift, so its attachment is hidden because of
    // the post's type and not for want of data.
    ShowDetail(2);
    stage.Shoot("postbox_notice");
    EXPECT_EQ(stage.TextOf("Detail/BtnOk"), "OK");
    EXPECT_FALSE(stage.IsShown("Detail/Attachment"));
}

}  // namespace

/*
 * Checks how posted messages become rows when the list has gone stale. The messages are fetched
 * once, time then moves on, and the conversion has to drop what has expired without a new fetch.
 */
#include "controllers/postbox/postbox_helper.h"

#include <gmock/gmock.h>

#include "support/models/player_test.h"

namespace {

using namespace Program::Model::Service::Content;
using Program::Presents::Helper::PostboxHelper;
using namespace std::chrono_literals;

using PostboxRows = Testing::PlayerTest;

/// The names of the rows' attachments, "-" for a row without one.
std::vector<std::string> AttachmentsOf(const PostboxHelper::ViewDatas& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row->attachment ? row->attachment->nameText : "-");
    return names;
}

TEST_F(PostboxRows, AMessageThatHasExpiredSinceTheRefreshGetsNoRow) {
    SignUp();  // A notice that never expires and a gift of 1000 gold for a month.
    server.PostGift(Server::DIAMOND_ITEM, 25, 1h);
    server.PostGift(Server::GOLD_ITEM, 5, 3h);
    Answer<PostMessage::UpdateResult>([](auto done) { PostMessage::Update(false, done); });
    // The gift of one hour is now past its end, while the one of three hours has an hour left. No
    // refresh follows, so the list still holds both.
    Pass(2h);

    PostMessage::Messages posts = PostMessage::GetMessages();
    ASSERT_EQ(posts.size(), 4u) << "the list is as the last refresh left it";
    // A null entry must be skipped, not turned into a row.
    posts.insert(posts.begin() + 1, nullptr);

    const auto rows = PostboxHelper::ConvertFrom(posts);
    // Four messages less the expired one leave three rows. The notice has no attachment and so is
    // not counted as a gift, which makes 2.
    EXPECT_THAT(AttachmentsOf(*rows), testing::ElementsAre("+ 5", "+ 1,000", "-"));
    EXPECT_EQ(rows->GiftCount(), 2);
    ASSERT_TRUE(rows->MinRemainTimeViewData());
    EXPECT_EQ(rows->MinRemainTimeViewData()->attachment->nameText, "+ 5") << "the soonest of those still listed";
}

}  // namespace

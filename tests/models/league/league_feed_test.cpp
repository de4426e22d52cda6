/*
 * Tests the feed of a league group: which lines it keeps, which notices it adds by itself, and
 * what survives in the preferences. Most tests hand a group and some lines to UpdateFromNet and
 * compare the displayed ids in order. UpdateFromCache takes the stored lines instead, under a key
 * that ends in the id of the current player. Notices share the list with ordinary lines.
 */
#include "content/league/feed/league_feed.h"

#include "content/composers/composer.h"
#include "net/status/net_time.h"
#include "platform/engine/storage/preferences.h"
#include "platform/engine/text/styled_characters.h"
#include "support/models/league_test.h"

using namespace Program::Model;
using namespace Program::Model::Service;
using namespace Program::Model::Service::Content;

namespace Testing {
namespace {

using Ids = std::vector<int64_t>;

constexpr int64_t RIVAL = 501, PLAYED = 1;

class Feed : public LeagueTest {
protected:
    static Engine::Shared<League> Pair(std::chrono::minutes timeLeft = 12h, const std::string& rival = "Robert") {
        return MakeGroup({Member(Me(), 2), Member(RIVAL, 1, rival)}, timeLeft);
    }

    // The age is counted back from the network clock, so a line made later in a test with the same
    // age is slightly newer.
    static LeagueFeed::Entity Line(int64_t id, std::chrono::milliseconds age, int64_t member = RIVAL) {
        const auto line = Engine::MakeShared<Domain::Entity::LeagueFeedEntity>();
        line->objectId = id;
        line->createdAt = NetTime::TimeMs() - age.count();
        line->userObjectId = member;
        line->feedId = PLAYED;
        return line;
    }

    static Ids Shown() {
        Ids ids;
        for (const auto& feed : LeagueFeed::GetFeeds()) ids.push_back(feed->ObjectId());
        return ids;
    }
};

TEST_F(Feed, KeepsTheTenNewestLinesAboutMembers) {
    LeagueFeed::UpdateFromNet(Pair(), {Line(1, 48h), Line(2, 47h), Line(2, 1h), Line(3, 1h, /*member=*/999), nullptr});
    EXPECT_EQ(Shown(), Ids{2});

    LeagueFeed::Entities lines;
    for (int id = 12; id >= 1; --id) lines.push_back(Line(id, id * 1h));
    LeagueFeed::UpdateFromNet(Pair(), lines);
    EXPECT_EQ(Shown(), (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Ten lines are held, so 7 + 3 just fits. A range that runs past the end, as 8 + 3 does, gives
    // an empty list and not the two lines that remain.
    EXPECT_EQ(LeagueFeed::GetRangeFeeds(7, 3).size(), 3u);
    EXPECT_TRUE(LeagueFeed::GetRangeFeeds(8, 3).empty());

    LeagueFeed::UpdateFromNet(Pair(-1min), {});
    EXPECT_EQ(LeagueFeed::FeedsCount(), 10) << "an expired group changes nothing";
}

TEST_F(Feed, MakesTheNoticesThatAreDue) {
    struct Case {
        int rank;
        std::chrono::minutes timeLeft;
        int phase;
        Ids notices;
    };
    // Rank 8 brings notice -33 and two hours or less bring -44, which stands first when both are
    // due. In these cases -11 shows only while neither of them does.
    const Case cases[] = {
        {7, 4h, -1, {-11}}, {8, 4h, -1, {-33}}, {7, 2h, 0, {-44}}, {7, 11min, 1, {-44}}, {8, 9min, 2, {-44, -33}}};

    for (const Case& c : cases) {
        League::Statuses members{Member(Me(), 1)};
        // Each rival has one point more than the player, so rank 7 takes six of them, with the ids
        // 502 to 507.
        for (int ahead = 1; ahead < c.rank; ++ahead) members.push_back(Member(RIVAL + ahead, 2));

        LeagueFeed::UpdateFromNet(MakeGroup(members, c.timeLeft), {});
        EXPECT_EQ(Shown(), c.notices);
        EXPECT_EQ(LeagueFeed::TimeLimitPhase(), c.phase);
    }

    // This relies on the last case, whose group has nine minutes left and whose first entry is
    // -44.
    LeagueFeed::CheckAlmostFinish([](int, bool almostFinished) { EXPECT_TRUE(almostFinished); });
    EXPECT_EQ(LeagueFeed::GetFeedAt(0)->GetNoticeType(), LeagueFeed::NoticeType::TimeLimit) << "read from the store";
}

TEST_F(Feed, AFierceGameIsUnreadAgainWithEachNewRun) {
    constexpr int64_t FIERCE = LeagueFeed::FireceGameNoticeId;
    LeagueFeed::Entities lines{Line(1, 41min), Line(2, 30min), Line(3, 20min), Line(4, 15min), Line(5, 10min)};
    LeagueFeed::UpdateFromNet(Pair(), lines);
    EXPECT_FALSE(LeagueFeed::GetFeed(FIERCE));

    // Five lines spread over 41 minutes gave no notice; a sixth one, five minutes old, brings it
    // to the top.
    lines.push_back(Line(6, 5min));
    LeagueFeed::UpdateFromNet(Pair(), lines);
    EXPECT_EQ(Shown(), (Ids{FIERCE, 6, 5, 4, 3, 2, 1}));

    // The notice keeps the same id, so its read mark has to depend on more than that. The same
    // lines leave it read, and a seventh line makes it new again.
    LeagueFeed::ReadFeed(LeagueFeed::GetFeed(FIERCE));
    LeagueFeed::UpdateFromNet(Pair(), lines);
    EXPECT_FALSE(LeagueFeed::IsNewFeed(FIERCE));

    lines.push_back(Line(7, 1min));
    LeagueFeed::UpdateFromNet(Pair(), lines);
    EXPECT_TRUE(LeagueFeed::IsNewFeed(FIERCE));
}

TEST_F(Feed, IsStoredForEachPlayerApart) {
    const int64_t first = Me();
    LeagueFeed::UpdateFromNet(Pair(), {Line(1, 1h), Line(2, 2h)});
    LeagueFeed::ReadFeed(LeagueFeed::GetFeed(1));
    EXPECT_NE(Engine::Preferences::GetString("d73a49f71f." + std::to_string(first)), "");
    EXPECT_NE(Engine::Preferences::GetString("seend73a49f71f." + std::to_string(first)), "");

    LeagueFeed::Open();
    LeagueFeed::UpdateFromCache(Pair());
    EXPECT_EQ(Shown(), (Ids{1, 2}));
    EXPECT_EQ(LeagueFeed::NewFeedsCount(), 1);

    SignUp("Fanny");
    LeagueFeed::UpdateFromCache(Pair());
    EXPECT_EQ(Shown(), Ids{LeagueFeed::DefaultNoticeId});
    EXPECT_TRUE(LeagueFeed::IsNewFeed(1));
}

TEST_F(Feed, ADamagedStoreReadsAsEmpty) {
    // These are a cut-off text, a number, a list holding null, and a record whose member is in the
    // group but whose time lies far ahead of the clock.
    for (const char* stored : {"[{", "7", "[null]", R"([{"userObjectId":501,"createdAt":900000000000000}])"}) {
        Engine::Preferences::SetString("d73a49f71f." + std::to_string(Me()), stored);
        LeagueFeed::UpdateFromCache(Pair());
        EXPECT_EQ(Shown(), Ids{LeagueFeed::DefaultNoticeId}) << stored;
    }
}

TEST_F(Feed, ShowsTheTagsInANicknameAsText) {
    const std::string nickname = "</color><color=#ff0000>Eve";
    const auto composer = Composer::GetComposerAtIndex(0);
    const auto line = Line(1, 1h);
    line->args = {composer->Code()};
    LeagueFeed::UpdateFromNet(Pair(12h, nickname), {line});

    Engine::TextStyle style;
    // With markup on, a tag taken from the nickname would be consumed as formatting and be missing
    // from the characters compared below.
    style.markup = true;
    Engine::StyledCharacters shown;
    shown.Read(LeagueFeed::GetFeed(1)->Message(), style);

    const std::string text(shown.characters.begin(), shown.characters.end());
    EXPECT_EQ(text, nickname + " has played " + composer->Name() + ".");
    EXPECT_EQ(shown.sources[nickname.size() - 1].color, shown.sources[0].color);
    // The text ends in a full stop, so the last letter of the composer's name is at size - 2.
    EXPECT_EQ(shown.sources[text.size() - 2].color, Engine::Color32(composer->Color()));
}

}  // namespace
}  // namespace Testing

/*
 * Parses small text charts and checks the times, channels and options derived from them, the error
 * codes for damaged input, and the player that walks through a chart. Text goes into a stream, the
 * stream into a context, and the context into a player, which reads the clock when it is updated.
 * Disposing a context also takes the players made from it out of use. The last test checks option
 * rules by themselves, without a chart.
 */
#include <gmock/gmock.h>

#include "audio/charts/player.h"
#include "audio/charts/predefined_option.h"
#include "audio/charts/stream.h"
#include "support/audio/audio_test.h"

namespace {

using namespace Brevant;
using namespace std::chrono_literals;
using Engine::Clock::Advance;
using testing::ElementsAre;
using Testing::OpenChart;
using testing::Optional;
using Charts = Testing::AudioTest;

/// Two seconds at 120 beats a minute, then four at 60.
constexpr std::string_view TwoTempos = R"(brevant-chart 1
ticks-per-beat 100   # a comment
length 800
option 1101 3
tempo 0 120
tempo 400 60
instrument 0 grand piano
channel 9 7
event 100 0   5 0 0
event 300 200 2 0 99
option 1001 64
event 600 0   5 0 0
end
)";

TEST_F(Charts, DeriveTimesAndChannelsFromTheFile) {
    const auto stream = Stream::CreateFromUri(media.Write("chart.p", TwoTempos));
    const auto chart = Context::CreateFromStream(stream.obj).obj;
    stream.obj->Dispose();
    // A disposed stream yields an error code, while the chart read from it earlier stays usable
    // below.
    EXPECT_EQ(Context::CreateFromStream(stream.obj).code, -50031);

    EXPECT_EQ(chart->TimeLength(), 6);
    EXPECT_EQ(chart->MeasureCount(), 2);
    EXPECT_EQ(chart->GetInstrumentString(0), "grand piano");
    EXPECT_EQ(chart->GetEvent(1)->time, 1.5);
    // The event ends at tick 300 + 200 = 500, which is 100 ticks into the slower tempo: 2 s + 1 s
    // = 3 s.
    EXPECT_EQ(chart->GetEvent(1)->timeEnd, 3);
    EXPECT_EQ(chart->GetEventFromChannel(5, 1)->eventId, 2);
    EXPECT_EQ(chart->GetChannel(9)->property, 7);
    EXPECT_FALSE(chart->GetChannel(3) || chart->GetEventFromChannel(5, 2) || chart->GetEventFromChannel(5, -1) ||
                 chart->GetEvent(3));

    EXPECT_EQ(Context::GetOption(chart->GetUnsafeHeader(), 0), (Context::Option{1101, 3}));
    EXPECT_EQ(Context::FindOption(chart->GetEvent(1), 1001), 0U);
    EXPECT_EQ(Context::GetOption(chart->GetEvent(0), 0), Context::Option::None);
    EXPECT_THAT(chart->ToString(), testing::HasSubstr(R"("channelId": 5, "events": [0, 2], "option": null})"));
}

TEST_F(Charts, ConvertEveryTickToItsTimeAndBack) {
    const auto chart = OpenChart("brevant-chart 1\nlength 9000\ntempo 0 97.3\ntempo 3001 133.7\nend").obj;
    // The range runs below zero and past the length of 9000, and crosses the tempo change at 3001,
    // so rounding must hold on both sides of it.
    for (int tick = -500; tick < 10000; ++tick) ASSERT_EQ(chart->TimeToTick(chart->TickToTime(tick)), tick);
}

TEST_F(Charts, AreRefusedWhenDamaged) {
    // Structure and range errors give -50003, a repeated channel -50004, numbers that do not fit
    // -50006 and missing fields -50008. In the sixth body each number fits an int, but the end
    // tick 5 + 2147483647 does not.
    const std::pair<std::string, int> bodies[] = {
        {"length 9\ntempo 0 0", -50003},
        {"length 9\ntempo 0 nan", -50003},
        {"length 9\ntempo 5 120", -50003},
        {"length 9\nevent 5 0 0 0 0\nevent 4 0 0 0 0", -50003},
        {"length 9\nevent 5 0 -1 0 0", -50003},
        {"length 9\nevent 5 2147483647 0 0 0", -50006},
        {"length 9\nevent 5 0", -50008},
        {"length 9\nchannel 1 0\nchannel 1 0", -50004},
        {"length 99999999999", -50006},
        {"ticks-per-beat 0\nlength 9", -50003},
        {"", -50003},
    };
    for (const auto& [body, code] : bodies)
        EXPECT_EQ(OpenChart("brevant-chart 1\n" + body + "\nend").code, code) << body;

    // Every cut must fail, even one inside the final "end". The loop stops before the cut that
    // loses just the last newline, since that text is still complete.
    for (size_t size = 0; size < TwoTempos.size() - 1; ++size) EXPECT_LT(OpenChart(TwoTempos.substr(0, size)).code, 0);
    EXPECT_EQ(OpenChart("\x89PNG\r\n").code, -50008);
    EXPECT_EQ(Context::CreateFromStream(Stream::CreateFromUri(media.Write("empty.p", "")).obj).code, -50008);
}

TEST_F(Charts, StreamsUnderstandUris) {
    for (const std::string& uri :
         {media.Uri("missing.p"), std::string("file:/a"), std::string("jar:a"), std::string("http://a")}) {
        EXPECT_EQ(Stream::CreateFromUri(uri).code, -20005) << uri;
    }
    EXPECT_EQ(Stream::CreateFromUri("file://").code, -20003);

    EXPECT_EQ(Stream::CreateFromUri(media.Uri("a"), true).obj->Write("abcdef", 6), 6);
    // Makes the media folder stand in for the packaged assets, so the file written above can be
    // read through a jar address, whose scheme may be in capitals.
    brevant_stream_aasset_manager_open_from_java(media.Path().c_str());
    const auto asset = Stream::CreateFromUri("JAR:file:///game.apk!/assets/a").obj;
    char tail[8] = {};
    // The file holds six bytes, so seeking seven back from its end fails. From two before the end,
    // a read of eight returns the two that are left.
    EXPECT_LT(asset->Seek(-7, API::stream::ORIGIN_END), 0);
    asset->Seek(-2, API::stream::ORIGIN_END);
    EXPECT_EQ(asset->Read(tail, sizeof tail), 2);
    EXPECT_STREQ(tail, "ef");
}

TEST_F(Charts, APlayerFollowsTheClockThroughTemposButNotThroughPauses) {
    const auto player = Player::Create(OpenChart(TwoTempos).obj, 100).obj;
    const auto after = [&](auto wait) {
        Advance(wait);
        player->Update();
        return player->TickReal();
    };
    EXPECT_EQ(after(1s), 100);

    player->Play();
    // Tick 100 lies at 0.5 s; two seconds later it is 2.5 s, half a second into the slower tempo:
    // 400 + 50 = 450.
    EXPECT_EQ(after(2s), 450);
    EXPECT_EQ(player->UnsafeTempo()->tempoId, 1);
    EXPECT_EQ(player->Beat01(), 0.5);

    player->Pause();
    EXPECT_EQ(after(5s), 450);
    Advance(5s);
    player->Play();
    EXPECT_EQ(after(1s), 550);

    // These five seconds pass without an update, and SetTick must discard them, or the next update
    // would jump to the end.
    Advance(5s);
    player->SetTick(799);
    EXPECT_EQ(after(0s), 799);
    EXPECT_FALSE(player->Ended());
    EXPECT_EQ(after(10ms), 800);
    EXPECT_TRUE(player->Ended());

    player->SetTime(-3);
    EXPECT_EQ(player->Tick(), 0);
    player->SetProgress(2);
    EXPECT_EQ(player->Tick(), 800);
}

TEST_F(Charts, DisposingAContextEmptiesItsPlayers) {
    const auto chart = OpenChart("brevant-chart 1\nlength 768\nend").obj;
    const auto player = Player::Create(chart).obj;
    const API::Player* handle = player->UnsafeHandle();
    EXPECT_EQ(Player::ToObject(handle), player);
    EXPECT_EQ(player->UnsafeTempo()->beatsPerMinute, 120);
    EXPECT_EQ(chart->BeatCount(), 0);

    chart->Dispose();
    // The old handle is looked up after the disposal, and both lookups must answer that it belongs
    // to no player.
    EXPECT_FALSE(*player || Player::Verify(handle) || Player::ToObject(handle));
    EXPECT_LT(player->Play(), 0);
    EXPECT_THROW(player->Tick(), Engine::NullError);
    EXPECT_EQ(player->ToString(), "null");
    EXPECT_EQ(chart->TickLength(), 768);
    player->Dispose();
}

TEST(PredefinedOptions, CheckValuesAndFindIncompleteGroups) {
    using Groups = PredefinedOption::Groups;
    EXPECT_EQ(PredefinedOption::VerifyValue(1001, 127), PredefinedOption::Validate::Valid);
    EXPECT_EQ(PredefinedOption::VerifyValue(1001, 128), PredefinedOption::Validate::Invalid);
    EXPECT_EQ(PredefinedOption::VerifyValue(7, 0), PredefinedOption::Validate::None);

    Groups root(nullptr, {1});
    const Groups child(&root, {2, 3});
    const PredefinedOption rules[] = {
        {1, "A", 0, "", 0, 0, &root}, {2, "B", 0, "", 0, 0, &child}, {3, "C", 0, "", 0, 0, &child}};
    const uint32_t present[] = {2, 9};
    // Type 2 lacks its group partner 3 and the parent group's 1, reported in that order. Type 9
    // has no rule and is ignored.
    EXPECT_THAT(Groups::CollectMissingTypes(present, rules), Optional(ElementsAre(3, 1)));
    EXPECT_THAT(Groups::CollectIncompleteTypes(present, rules), Optional(ElementsAre(2)));
    EXPECT_FALSE(Groups::CollectMissingTypes(present));
}

}  // namespace

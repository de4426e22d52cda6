/*
 * Checks how a player's chart and composer progress is built from server replies, queried and
 * updated. Script lays a one-time reply on a route, and Load then runs a status class's own Load
 * and hands back what it delivered, so a script has to be in place before its load. Later tests
 * cover loads that fail, callbacks cut off by closing the service, and the events published as
 * levels change.
 */
#include <gmock/gmock.h>

#include "content/composers/composer.h"
#include "content/composers/composer_status.h"
#include "content/music/music_status.h"
#include "core/observer/observer.h"
#include "support/models/player_test.h"

using namespace Program::Model::Service::Content;
using Engine::MakeShared;
using Engine::Shared;
using testing::ElementsAre;
using Testing::Fault;

namespace {

// Chart codes do not rise with difficulty: 1011 is Normal, 1012 Hard and 1013 Easy.
constexpr int64_t PIECE = 101;
constexpr int64_t NORMAL_CHART = 1011, HARD_CHART = 1012, EASY_CHART = 1013;
constexpr const char* RECORDS = "CollectionGame/getStatus";
constexpr const char* CHARTS = "CollectionGame/getCollection";
constexpr const char* COMPOSERS = "Music/getStatus";

class Progress : public Testing::PlayerTest {
protected:
    void SetUp() override { SignUp(); }

    // The result is pasted unescaped into the reply, so it must be valid JSON. Code 100 marks
    // success, and Once limits the script to a single request on the route.
    void Script(const std::string& route, const std::string& result) {
        server.Faults().Set(route, Fault::Reply(R"({"code":100,"result":)" + result + "}").Once());
    }

    /// Null when the load fails.
    template <class Status>
    Shared<Status> Load() {
        // Captured by reference, so the callback has to run before this function returns. It
        // stores the status first and reports through done afterwards.
        Shared<Status> loaded;
        const auto result = Answer<typename Status::LoadResult>([&](auto done) {
            Status::Load(Account::GetUserObjectId(), [&loaded, done](auto result, const auto& status) {
                loaded = status;
                done(result);
            });
        });
        // Works both ways: Ok must bring a status, and a failure must bring null.
        EXPECT_EQ(result == Status::LoadResult::Ok, loaded != nullptr);
        return loaded;
    }
};

TEST_F(Progress, AHardChartBringsItsMasterCopyButTheirRecordsStayApart) {
    Script(CHARTS, R"([{"patternId":1012,"clear":true},{"patternId":1013},{"patternId":7},null])");
    Script(RECORDS, R"([{"patternId":1012,"score":300,"accuracy":0.25,"master":true},
                        {"patternId":1012,"score":500,"accuracy":0.75},
                        {"patternId":1013,"score":40},
                        {"patternId":7,"score":9}])");
    const auto status = Load<MusicStatus>();

    // The three are 1012, the master copy it brings, and 1013. The unknown chart 7 and the null
    // entry add nothing.
    EXPECT_EQ(status->GetUnlockedPatternCount(), 3);
    EXPECT_EQ(status->QueryUnlockedPatternByComposer(Music::GetMusic(PIECE)->GetComposer()), 3);
    EXPECT_TRUE(status->IsClearedByType(HARD_CHART, PatternType::Master));
    EXPECT_FALSE(status->IsClearedByType(EASY_CHART, PatternType::Easy));
    EXPECT_FALSE(status->IsUnlockedByType(NORMAL_CHART, PatternType::Normal));

    // The sums split on the master flag. 300 is the master record alone; 540 is 500 + 40, so
    // passing Hard does not leave out the Easy record here. The 9 points of chart 7 count in
    // neither.
    EXPECT_EQ(status->QueryTotalScore(true, PatternType::Master, false, 0), 300);
    EXPECT_EQ(status->QueryTotalScore(false, PatternType::Hard, false, 0), 540);
    EXPECT_EQ(status->QueryTotalScore(false, PatternType::Hard, true, 999), 0);
    EXPECT_EQ(status->QueryTotalAccuracy(false, PatternType::Hard, false, 0), 0.75);

    status->ApplyPatternClear(Music::GetPatternByType(HARD_CHART, PatternType::Master), false, false);
    EXPECT_TRUE(status->IsClearedByType(HARD_CHART, PatternType::Hard));
}

TEST_F(Progress, ARecordKeepsTheBestOfEachValueUnlessForced) {
    MusicStatus status(1);
    const auto chart = Music::GetPatternAtMusicCode(PIECE, PatternType::Normal);

    auto& standard = status.GetStdRecordBundle();
    standard.ApplyRecord(chart, 1000, 5, 0.5f, 3, true, false);
    standard.ApplyRecord(chart, 900, 10, 0.75f, 2, false, false);
    // The best is taken value by value: score 1000, three stars and the all-combo flag come from
    // the first play, combo 10 and accuracy 0.75 from the second.
    const auto best = standard.GetRecordByType(NORMAL_CHART, PatternType::Normal);
    EXPECT_EQ(std::tuple(best->Score(), best->Combo(), best->Accuracy(), best->Star(), best->AllCombo()),
              std::tuple(1000, 10, 0.75f, 3, true));

    auto& league = status.GetLeagueRecordBundle();
    league.ApplyLeagueRecord(chart, 700, false, false);
    league.ApplyLeagueRecord(chart, 600, false, false);
    EXPECT_EQ(league.GetRecordsAll().at(0)->Score(), 700);
    // The third argument forces the write, so the lower 600 replaces 700.
    league.ApplyLeagueRecord(chart, 600, true, false);
    EXPECT_EQ(league.GetRecordsAll().at(0)->Score(), 600);
}

TEST_F(Progress, ARefusalOrASuccessWithoutAResultFailsTheLoad) {
    // Counted beforehand and compared after the loop: a failed records request must end the load
    // before the charts are asked for.
    const auto chartRequests = server.Requests().Count(CHARTS);
    for (const int code : {1, 100}) {
        server.Faults().Set(RECORDS, Fault::Code(code).Once());
        EXPECT_EQ(Load<MusicStatus>(), nullptr) << code;
        server.Faults().Set(COMPOSERS, Fault::Code(code).Once());
        EXPECT_EQ(Load<ComposerStatus>(), nullptr) << code;
    }
    EXPECT_EQ(server.Requests().Count(CHARTS), chartRequests);

    // Here the records load normally, and the charts reply is the one without a result.
    server.Faults().Set(CHARTS, Fault::Code(100).Once());
    EXPECT_EQ(Load<MusicStatus>(), nullptr);
}

TEST_F(Progress, RepliesThatOutliveTheirServiceAreDropped) {
    // Takes any arguments, so it fits all three callbacks below.
    const auto unexpected = [](auto&&...) { ADD_FAILURE() << "called back"; };
    MusicStatus::Load(Account::GetUserObjectId(), unexpected);
    ComposerStatus::Load(Account::GetUserObjectId(), unexpected);
    Music::UpdateRotationStatus(unexpected);

    // No frame runs between the requests and the closing. The steps afterwards give a late
    // callback time to show up.
    Music::Close();
    ComposerStatus::Close();
    WaitForReplies();
    game.Step(3);
}

TEST_F(Progress, ThePlayersLevelCountsEveryLevelGainedAndOnlyChangesArePublished) {
    // Each handler holds a share, so the list lives as long as they stay registered.
    const auto heard = MakeShared<std::vector<std::string>>();
    for (const std::string key : {"cstatus.all", "cstatus.stat", "cstatus.stat.total"}) {
        Program::Core::Observer::Add(key, [heard, key] { heard->push_back(key); });
    }

    Script(COMPOSERS, R"([{"composerId":11,"stat":1,"exp":25,"playCount":2},
                          {"composerId":12,"stat":3,"playCount":4},
                          {"composerId":13,"stat":5}])");
    const auto status = Load<ComposerStatus>();
    // Levels gained are counted on top of one: 1 + (1 - 1) + (3 - 1) + (5 - 1) = 7. Raising
    // composer 11 to level 2 later makes it 8.
    EXPECT_EQ(status->TotalStat(), 7);
    EXPECT_EQ(status->TotalPlayCount(), 6);
    EXPECT_EQ(ComposerStatusWrapper::GetExpRateSafe(status->GetData(11)), 0.25f);
    // At the top level the rate is full even with no experience.
    EXPECT_EQ(ComposerStatus::CalcExpRate(ComposerStatus::MaxStat(), 0), 1);

    // Composer 14 is not in the reply, and applying a level does not create an entry.
    status->ApplyStat(14, 1, 0, true, true);
    EXPECT_EQ(status->GetData(14), nullptr);
    status->ApplyStat(11, 1, 30, true, true);
    status->ApplyStat(11, 2, 0, true, true);
    EXPECT_EQ(status->TotalStat(), 8);
    EXPECT_THAT(*heard, ElementsAre("cstatus.all", "cstatus.stat", "cstatus.stat.total", "cstatus.stat"));
}

}  // namespace

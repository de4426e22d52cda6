/*
 * Covers the state around one play: the selected piece and mode, the saved options, and the result
 * with its stars, records and bonuses. A result is first built as the recorder would leave it,
 * then overwritten with the server's answer, and only after that compared with the best record or
 * explained line by line. Tests that depend on sheet rows change them first and then reopen the
 * service, which reads them anew.
 */
#include "content/game/game.h"

#include <gmock/gmock.h>

#include "content/game/game_bonuses.h"
#include "content/game/game_result.h"
#include "content/game/score_bonus.h"
#include "content/music/music_status.h"
#include "content/stage/stage.h"
#include "core/observer/observer.h"
#include "net/entities/session_entities.h"
#include "net/records/config_data.h"
#include "net/records/music_data.h"
#include "platform/engine/storage/preferences.h"
#include "support/models/player_test.h"
#include "support/models/sheets.h"

using namespace Program::Model::Service::Content;
using namespace Program::Model::Domain::Asset;
using namespace Testing;
using Engine::MakeShared;
using Engine::Shared;
using Program::Model::Domain::Entity::ResourceContext;
using Program::Model::Domain::Entity::SessionLeague;
using testing::ElementsAre;

namespace {

constexpr int64_t PIECE = 101;

class CurrentPlay : public PlayerTest {
protected:
    void SetUp() override { SignUp(); }

    // The stage is always built in collection mode, and the wanted mode is set afterwards. The
    // level is written into the sheet's own row, so it holds for every later reader of that chart.
    static void Select(GameModeType mode, int level = 1) {
        const auto chart = Music::GetPatternAtMusicCode(PIECE, PatternType::Normal);
        Sheet<PatternData>::Get(chart->Code())->difficult = level;
        Game::SetMode(GameModeType::CollectionPlay);
        Game::SetMusicCode(PIECE);
        Game::UpdateStage();
        Game::SetMode(mode);
    }

    /// As the recorder leaves it: each step has one note, of the best judgement.
    static Shared<Game::Result> Played(int steps) {
        const auto result = MakeShared<Game::Result>();
        result->maxCombo = steps;
        for (int step = 0; step < steps; ++step) {
            result->scores.push_back(MakeShared<Game::ScoreResult>(Game::ScoreResult{1, 1, 4}));
            result->judges.push_back(
                MakeShared<Game::JudgeResult>(Game::JudgeResult{{0, 0, 0, 0, 1}, {JudgementType::Tier4}}));
        }
        return result;
    }

    static void Complete(const SessionLeague& answer) {
        Game::SetStageResult(Played(1));
        Game::StageResult()->ApplyServerSideData(answer, 1);
    }
};

TEST(Stars, HardAndMasterHaveTheirOwnThresholds) {
    using enum PatternType;
    // The thresholds are inclusive: 0.9 gives a normal chart 5 stars and 0.8999 only 4. The same
    // 0.9 is worth 3 on a hard chart.
    const std::tuple<PatternType, double, int> cases[] = {
        {Normal, 0.9, 5}, {Normal, 0.8999, 4}, {Easy, 0.49, 0},  {Easy, 0.5, 1},
        {Hard, 0.96, 5},  {Hard, 0.9, 3},      {Master, 0.2, 1}, {Master, 0.19, 0},
    };
    for (const auto& [type, accuracy, stars] : cases) EXPECT_EQ(Game::GetStar(type, accuracy), stars) << accuracy;
}

TEST_F(CurrentPlay, OnlyTheAudioTuningFollowsTheStoreChannel) {
    const double dangerRate = Game::DangerRate();
    // Both channel rows are present, yet only the second has an effect. The danger rate is read
    // beforehand so that it can be compared after reopening.
    AddRow<ChannelConfigData>(1006000).dobuleValue = 0.9;
    AddRow<ChannelConfigData>(1011000).dobuleValue = 0.25;
    AddRow<GameConfigData>(2000102).integerValue = -1;
    Reopen<Game>();

    EXPECT_EQ(Game::DangerRate(), dangerRate);
    EXPECT_EQ(Game::AudioSyncDeltaTime()[0], 0.25);
    // The configured -1 must become 0, since the value is unsigned and would otherwise be an
    // enormous wait.
    EXPECT_EQ(Game::OptimizeWaitMs(), 0u);
}

TEST_F(CurrentPlay, OptionsOutliveTheServiceAndOffsetsAreClamped) {
    Game::SetSpeed(4);
    // 2 to the power of 40 does not fit into 32 bits, so the id would come back changed if it were
    // stored as a plain int.
    Game::SetLastGameSessionId(1LL << 40);
    Game::SetTouchSyncOption(99);
    Game::SetMusicSyncOption(-99);
    Game::SetShield(3);
    Reopen<Game>();

    EXPECT_EQ(Game::Speed(), 4);
    EXPECT_EQ(Game::LastGameSessionId(), 1LL << 40);
    EXPECT_EQ(Game::TouchSyncOption(), 20);
    EXPECT_EQ(Game::MusicSyncOption(), -20);
    // The offset of 99 was cut to 20, and 20 steps make a difference of 0.2, which is 0.01 a step.
    EXPECT_NEAR(Game::TouchSyncValue() - Game::CalcTouchSyncValue(0), 0.2, 1e-9);
    EXPECT_FALSE(Game::UseShield());
}

TEST_F(CurrentPlay, DamagedPreferencesReadAsTheirDefaults) {
    Select(GameModeType::CollectionPlay);
    // 4000 is outside the range of these settings. The service is not reopened before the checks,
    // so the getters have to look at the stored values when they are called.
    for (const char* key :
         {"erbt90856y", "esw5g4564", "xzdfgnhjerwfgi", "ghopdfgo", "cnjdfkljp325fbirfg", "cxv4539njwfklerfg"}) {
        Engine::Preferences::SetInt(key, 4000);
    }
    Engine::Preferences::SetString("dsjwet4g90u", "12x");

    EXPECT_EQ(Game::GetPatternType(), PatternType::Normal);
    EXPECT_EQ(Game::Speed(), 1);
    EXPECT_EQ(Game::NoteVisibleOption(), NoteVisibleType::None);
    EXPECT_EQ(Game::TouchSyncOption(), 0);
    EXPECT_EQ(Game::MusicSyncOption(), 0);
    EXPECT_EQ(Game::LastGameSessionId(), std::nullopt);
    Game::UpdateStage();
    EXPECT_EQ(Game::GetStage(), nullptr);
}

TEST_F(CurrentPlay, TheServersScoresReplaceThePlaysButItsJudgementsOnlyThoseOfAMedley) {
    using enum JudgementType;
    SessionLeague answer;
    answer.score = 1000;
    answer.statScore = 30;
    answer.pianoScore = 70;
    answer.miss = 1;
    answer.tier1 = -5;
    answer.tier3 = 2;

    const auto single = Played(1);
    single->ApplyServerSideData(answer, 1);
    const Game::ScoreResult& score = *single->scores.at(0);
    // The basic score is what remains of the total: 1000 - 30 - 70 = 900. The stat of 4 is still
    // the play's own.
    EXPECT_EQ(std::tuple(score.basicScore, score.composerScore, score.composerStat), std::tuple(900u, 30u, 4u));
    EXPECT_EQ(single->TotalScore(), 1000u);
    EXPECT_THAT(single->judges.at(0)->judgements, ElementsAre(Tier4));
    EXPECT_EQ(single->star, 1u);
    EXPECT_EQ(single->maxCombo, 1u);

    // Three steps are merged into one. The judgements are rebuilt from the server's counts, one
    // miss and two of Tier3, and the negative count of Tier1 adds none.
    const auto medley = Played(3);
    medley->ApplyServerSideData(answer, 1);
    EXPECT_EQ(medley->scores.size(), 1u);
    ASSERT_EQ(medley->judges.size(), 1u);
    EXPECT_THAT(medley->judges[0]->judgements, ElementsAre(Miss, Tier3, Tier3));
}

TEST_F(CurrentPlay, OnlyBeatingAnEarlierScoreOfTheSameModeIsANewRecord) {
    using enum GameModeType;
    // The observer holds its own share of the flag, so the flag stays valid even if it is called
    // after this test has ended.
    const auto announced = MakeShared<bool>();
    Program::Core::Observer::Add("game.newrec", [announced] { *announced = true; });

    // An equal score is no record, and neither is the first one in a mode. Collection and tour
    // share their record, so 501 beats the earlier 500. The league is separate: 900 has nothing to
    // beat, and the last 600 is measured against 501 and not against 901.
    const std::tuple<GameModeType, int, bool> plays[] = {
        {CollectionPlay, 500, false}, {CollectionPlay, 500, false}, {TourPlay, 501, true},
        {LeaguePlay, 900, false},     {LeaguePlay, 901, true},      {CollectionPlay, 600, true},
    };
    for (const auto& [mode, score, isRecord] : plays) {
        Select(mode);
        SessionLeague answer;
        answer.score = score;
        Complete(answer);
        Game::UpdateBestRecordWithStageResult(Game::GetStage());
        EXPECT_EQ(std::exchange(*announced, false), isRecord) << score;
    }
}

TEST_F(CurrentPlay, EarningsAndBonusesAreExplainedLineByLine) {
    Select(GameModeType::LeaguePlay, /*level=*/7);
    Game::SetSpeed(3);
    SessionLeague answer;
    answer.accuracy = 0.96;
    answer.expContextManaged = MakeShared<ResourceContext>(ResourceContext::Raw{{6002002, 14}, {6002003, 0}, {7, 3}});
    Complete(answer);

    std::vector<std::string> reasons;
    for (const auto& line : Game::ExpResult(answer).bonuses) reasons.push_back(line.reason);
    // The 7 comes from the sheet row that Select changed. Three entries of the answer give only
    // two lines.
    EXPECT_THAT(reasons, ElementsAre("Level 7 piece", "BONUS"));
    EXPECT_TRUE(Game::ScoreBonusResult(answer).bonuses.empty());

    // Without a bonus score there were no lines at all. Now the five add up to the server's
    // 50,000, and a part worth 0 keeps its line.
    answer.bonusScore = 50'000;
    std::vector<int> points;
    for (const auto& [type, bonus] : Game::ScoreBonusResult(answer).bonuses) points.push_back(bonus.value);
    EXPECT_THAT(points, ElementsAre(10'000, 20'000, 15'000, 0, 5'000));
}

TEST_F(CurrentPlay, ABonusIsThatOfTheLastRowReached) {
    Sheet<ScoreBonusData>::Clear();
    // The order of the rows matters. 97 reaches both 95 and 90, and the 90 wins because it stands
    // later, giving 2. Of the two rows for 90 the first one counts, so the 3 never appears.
    for (const auto& [threshold, points] : {std::pair(95, 1), {90, 2}, {90, 3}, {99, 4}}) {
        ScoreBonusData& row = AddRow<ScoreBonusData>(points);
        row.value = threshold;
        row.bonusScore = points;
    }
    Reopen<ScoreBonus>();

    for (const auto& [accuracy, points] : {std::pair(89.9, 0), {90, 2}, {97, 2}, {99, 4}}) {
        EXPECT_EQ(ScoreBonus::GetScoreBonusValue(ScoreBonusType::Accuracy, accuracy), points) << accuracy;
    }
    // The sheet was emptied and no row was added for speed, so there is no bonus to return.
    EXPECT_EQ(ScoreBonus::GetScoreBonus(ScoreBonusType::Speed, 5), nullptr);
}

}  // namespace

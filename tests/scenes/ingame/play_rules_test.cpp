/*
 * Checks the rules of a play without playing a note: judgements go straight to the recorder or to
 * a PlayLife, and the tests read back score, life, mission state, league panel and result. SetUp
 * loads the "Ingame" scene and takes its player. Open then writes a chart, opens the recorder and
 * the player on it, and can be called again within a test. What the tests build on the player,
 * such as PlayLife and PlayMission, comes after Open, since it works on the player that Open has
 * set up. Some settings are global and outlive a single Open, so tests that depend on them set
 * them first.
 */
#include <gmock/gmock.h>

#include "content/game/game_result.h"
#include "content/music/music.h"
#include "content/piano/piano_item.h"
#include "flow/ingame/ingame.h"
#include "flow/ingame/league_versus.h"
#include "flow/ingame/loaded_play.h"
#include "flow/ingame/play_life.h"
#include "flow/ingame/play_mission.h"
#include "net/cdn/www_path.h"
#include "platform/engine/scene/scenes.h"
#include "play/hud/game_league.h"
#include "play/hud/game_mission.h"
#include "play/hud/game_ui.h"
#include "scenes/play/play_scenes.h"
#include "support/models/player_test.h"
#include "support/scenes/play_stage.h"

namespace {

using namespace Program::Model::Service::Content;
using namespace Program::Presents::Helper;
using namespace Program::View::Content::Ingame::Play;
using namespace std::chrono_literals;
using enum Judgement;

using Engine::MakeShared;
using Engine::Shared;
using testing::ElementsAre;
using MissionType = Stage::MissionType;

// The properties of the music event that make these types of sequence.
constexpr int TYPE_A = 1, TYPE_B = 0;

/// The game player under the game's real tuning, with judgements handed to it rather than played.
class PlayRules : public Testing::PlayerTest {
protected:
    struct Options {
        int notes = 100, steps = 1, speed = 1, sequence = TYPE_A;
        bool master = false;
        PatternType type = PatternType::Normal;
        GameLayout layout = GameLayout::Tour;
    };

    // The play scenes are registered before the load, which asks for "Ingame" by name. The player
    // is then looked up below the scene's first root.
    void SetUp() override {
        SignUp();
        Game::SetMode(GameModeType::TourPlay);
        Program::RegisterPlayScenes();
        Engine::Scenes::LoadNow("Ingame", Engine::SceneMode::Additive);
        player = Engine::Scenes::RootsOf("Ingame").front()->GetInChildren<GamePlayer>();
    }

    // Invincibility is a global switch, so it is turned off after each test rather than carried
    // into the next one.
    void TearDown() override {
        player->Close();
        Program::Presents::Ingame::SetIsInvincible(false);
    }

    void Open(Options options) {
        std::string events = Engine::Format("0 0 31 {0}\n", options.sequence);
        // Notes start at 1000 and lie 10 apart, so the default 100 run from 1000 to 1990.
        for (int note = 0; note < options.notes; ++note) events += Engine::Format("{0} 0 5 0\n", 1000 + note * 10);

        // Each step gets the same chart. The recorder is opened before the player, which is handed
        // it.
        context->Open(std::vector(options.steps, Testing::PlayStage::Written(events).chart));
        PlayHelper::OpenGameRecorder(*record, context);
        PlayHelper::OpenGamePlayer(*player, context, record,
                                   std::vector(options.steps, GamePlayer::StepBundleData{.master = options.master}),
                                   options.speed, NoteVisibleOption::None, options.type, {});
        player->ResetGameLayout(options.layout, true);
        // Recording begins again at note 0, so a test may open several plays in turn.
        nextNote = 0;
    }

    // Judges the next `count` notes of step 0, carrying on where the last call stopped:
    // Record(Tier4, 56) and then Record(Tier4, 1) cover notes 0 to 56. The total should stay
    // within the notes given to Open.
    void Record(Judgement judge, int count) {
        while (count-- > 0) record->ApplyJudgement(0, nextNote++, judge, EventType::BasicNote, false);
    }

    // The piano matters only to tests about bonuses; the others take the default one.
    static Shared<Stage> StageWith(MissionType type, int value, Shared<PianoItem> piano = PianoItem::YourPiano()) {
        return MakeShared<Stage>(Stage::Parts{
            .playInfos = {{Pattern()}}, .pianos = {piano}, .mission = MakeShared<Stage::Mission>(type, value)});
    }

    static Shared<MusicPattern> Pattern() { return Music::GetPatternAtMusicCode(101, PatternType::Easy); }
    static std::string ChartUri() { return Pattern()->Path()->FileInstalledUri(); }

    Engine::Ref<GamePlayer> player;
    const Shared<GameContext> context = MakeShared<GameContext>();
    const Shared<GameRecorder> record = MakeShared<GameRecorder>();
    int nextNote = 0;
};

TEST_F(PlayRules, TheSetUpFollowsTheChartTheDifficultyAndTheBonus) {
    Game::SetIncreaseEnergy(30);
    Open({.notes = 200, .steps = 2, .type = PatternType::Master});
    EXPECT_DOUBLE_EQ(PlayHelper::GetScore(1, Tier2), 105);
    // Two steps are open, 0 and 1, so 2 lies one past the end and scores nothing. A judgement of
    // None scores nothing on a valid step either.
    EXPECT_EQ(PlayHelper::GetScore(2, Tier2), 0);
    EXPECT_EQ(PlayHelper::GetScore(0, None), 0);
    // The formula is a static of GamePlayer that follows the last Open: the same 0.1 is Tier2 here
    // on Master and Tier3 on Easy below.
    EXPECT_EQ(GamePlayer::BasicJudgeFormula->GetJudgement(0.1f, 0), Tier2);

    const auto& ranges = player->ui->EnergyRanges();
    // An assertion that stops the test, because the next lines index both ranges.
    ASSERT_EQ(ranges.size(), 2u);
    // A bonus of 30 stretches full life to 1.3, and 1 / 1.3 is 0.769. The second range is filled
    // to the 0.3 that was added.
    EXPECT_NEAR(ranges[0].dest, 0.769, 0.001);
    EXPECT_FLOAT_EQ(ranges[1].fill, 0.3f);

    // With the bonus back at zero, reopening must leave no ranges from the play before.
    Game::SetIncreaseEnergy(0);
    Open({.type = PatternType::Easy});
    EXPECT_EQ(GamePlayer::BasicJudgeFormula->GetJudgement(0.1f, 0), Tier3);
    EXPECT_TRUE(player->ui->EnergyRanges().empty());
}

TEST_F(PlayRules, ASpeedOutsideTheTableScalesAsTheNearestInIt) {
    // Speeds -3 and 1 share a rate, and so do 5 and 99: a value beyond either end takes the rate
    // of that end instead of failing.
    for (const auto [speed, rate] : {std::pair{-3, 1.5f}, {1, 1.5f}, {5, 3.11f}, {99, 3.11f}}) {
        Open({.speed = speed});
        EXPECT_NEAR(GamePlayer::NoteDisappearRate, rate, 0.005f) << speed;
        EXPECT_NEAR(GamePlayer::NoteTouchableEndRate, rate, 0.005f) << speed;
    }
}

TEST_F(PlayRules, LifeFallsByTheSequencesCostAndRisesOnlyOutsideMasterSteps) {
    Game::SetIncreaseEnergy(50);
    for (const bool master : {false, true}) {
        Open({.sequence = TYPE_B, .master = master});
        // The 0 means no miss limit, so life is kept as energy, starting at 1.
        PlayLife life(*player, 0);

        life.Apply(Miss);
        EXPECT_NEAR(life.Energy(), 0.9, 1e-9);
        life.Apply(Tier4);
        // The miss took 0.1. A Tier4 gives back 0.003 in an ordinary step and nothing in a master
        // step.
        EXPECT_NEAR(life.Energy(), master ? 0.9 : 0.903, 1e-9);
    }
}

TEST_F(PlayRules, LowLifeIsDangerAndItsEndIsToldOnce) {
    Open({.sequence = TYPE_B});
    PlayLife life(*player, 0);

    Program::Presents::Ingame::SetIsInvincible(true);
    // While the switch is on, a miss costs nothing, so the count below starts from full life.
    life.Apply(Miss);
    EXPECT_EQ(life.Energy(), 1);
    Program::Presents::Ingame::SetIsInvincible(false);

    // Apply returns true only for the miss that ends the life, the seventh. The eighth returns
    // false although life is already gone, so a caller can act on the end without guarding against
    // repeats. Danger shows from the fifth miss and stays on.
    for (int miss = 1; miss <= 8; ++miss) {
        EXPECT_EQ(life.Apply(Miss), miss == 7) << miss;
        EXPECT_EQ(player->DangerEffect(), miss >= 5) << miss;
    }
    // A life that has ended is not revived by a good judgement.
    life.Apply(Tier4);
    EXPECT_EQ(life.Energy(), 0);
}

TEST_F(PlayRules, UnderAMissLimitOnlyTheMissesCount) {
    Open({.layout = GameLayout::MasterTour});
    // A limit of 3 replaces the energy count. The loop holds two misses, which neither end the
    // play nor lower the energy; the third miss ends it.
    PlayLife life(*player, 3);

    for (const Judgement judge : {Miss, Tier4, Miss, Tier1}) EXPECT_FALSE(life.Apply(judge));
    EXPECT_EQ(life.Energy(), 1);
    EXPECT_TRUE(life.Apply(Miss));
}

TEST_F(PlayRules, AMissStuttersAtMostOnceInFiveSeconds) {
    Open({});
    LoadedPlay play;
    // Lets time pass, then reports whether this judgement alone started a stutter. The stutter
    // before it has to be stopped first, or its leftover would be taken for a new one.
    const auto stuttersAfter = [&](Testing::Driver::Duration time, Judgement judge) {
        game.StepBy(time);
        play.UpdateMissWait();
        player->StopMusicStutter();
        play.SoundMiss(*player, judge);
        return player->IsPlayingMusicSutter();
    };

    EXPECT_FALSE(stuttersAfter(10ms, Tier1));
    EXPECT_TRUE(stuttersAfter(10ms, Miss));
    EXPECT_FALSE(stuttersAfter(2s, Miss));
    // Six seconds after the miss that was heard, but only four after the one kept silent: a
    // suppressed miss does not restart the wait.
    EXPECT_TRUE(stuttersAfter(4s, Miss));
}

TEST_F(PlayRules, AMissionIsMetWithItsLastNeededNote) {
    struct Case {
        MissionType type;
        int value;
    };
    // With 100 notes, 57 Tier4 judgements reach all three goals at once: 57 percent accuracy, a
    // combo of 57 and 57 × 10,000 = 570,000 points.
    for (const Case c : {Case{MissionType::Accuracy, 57}, {MissionType::MaxCombo, 57}, {MissionType::Score, 570'000}}) {
        SCOPED_TRACE(Engine::EnumName(c.type));
        Open({});
        PlayMission mission(*player, StageWith(c.type, c.value));
        mission.ShowMissions();
        EXPECT_TRUE(player->Mission()->IsActivated());

        // The first pass stops one note short at 56 and the second adds the 57th, so `notes == 1`
        // marks the pass in which the goal is met.
        for (const int notes : {56, 1}) {
            Record(Tier4, notes);
            mission.UpdateMissionState();
            EXPECT_EQ(player->Mission()->IsSucceed(), notes == 1);
            EXPECT_EQ(mission.IsSucceedMissionFinal(), notes == 1);
        }
    }
    // The panel still holds the last case, the score mission.
    EXPECT_DOUBLE_EQ(player->Mission()->CurrentRate(), 0.57);
    EXPECT_EQ(player->Mission()->CurrentNumber(), 570'000u);
}

TEST_F(PlayRules, TheBonusesCountOnlyForTheFinalDecisionAndAForcedOptionAlwaysClears) {
    constexpr int64_t IVORY_PIANO = 203;  // Adds 5,000 points.
    PianoItem::UnlockByLocal(Account::GetUserObjectId(), {IVORY_PIANO});
    Open({});
    Record(Tier4, 50);

    // Fifty Tier4 of 100 notes make 500,000, which is short of the goal, so the panel reports no
    // success. The real value includes the bonuses and comes to exactly 510,000, which is enough
    // for the final decision.
    PlayMission score(*player, StageWith(MissionType::Score, 510'000, PianoItem::GetOwnPiano(IVORY_PIANO)));
    score.ShowMissions();
    EXPECT_FALSE(player->Mission()->IsSucceed());
    EXPECT_EQ(score.GetCurrentMissionValue(PlayMission::MissionValueTarget::Real), 510'000);
    EXPECT_TRUE(score.IsSucceedMissionFinal());

    // A speed mission has nothing to follow during play: its panel stays inactive and the final
    // decision is met without a note being judged for it.
    PlayMission speed(*player, StageWith(MissionType::Speed, 3));
    speed.ShowMissions();
    EXPECT_FALSE(player->Mission()->IsActivated());
    EXPECT_TRUE(speed.IsSucceedMissionFinal());
}

TEST_F(PlayRules, TheLeaguePanelShowsTheNearestRivalAbove) {
    Stage::LeaguePlayers::List rivals;
    for (const int score : {900, 800, 700, 0}) {
        // Ranks run from 1 in the order of the list. The entry with score 0 is flagged by the last
        // argument, and it is not shown as a rival to pass.
        rivals.push_back(MakeShared<Stage::LeaguePlayer>(std::ssize(rivals) + 1, score, score == 0));
    }
    LeagueVersus versus(player->League(), MakeShared<Stage::LeaguePlayers>(rivals));
    versus.SetupLeague(0);

    struct Case {
        uint32_t score, rank, shown;
    };
    // Reaching a rival's score already counts as passing: at 700 the panel moves on to 800. Above
    // everyone, at 950, it keeps rank 1 and shows the player's own score.
    for (const Case c : {Case{0, 3, 700}, {700, 2, 800}, {750, 2, 800}, {899, 1, 900}, {950, 1, 950}}) {
        versus.UpdateLeagueStatus(c.score);
        EXPECT_EQ(player->League()->UpRank(), c.rank) << c.score;
        EXPECT_EQ(player->League()->UpNumber(), c.shown) << c.score;
        EXPECT_EQ(player->League()->DownNumber(), c.score);
    }
    // 2^40 does not fit in 32 bits, so it stops at the largest value, 2^32 - 1, rather than
    // wrapping to 0.
    EXPECT_EQ(LeagueVersus::GetLeaguePlayerScore({1, int64_t{1} << 40, false}), 4'294'967'295u);
}

TEST_F(PlayRules, AResultHasAStarAtLeastAndListsUnjudgedNotesAsMisses) {
    Open({.notes = 4});
    Record(Tier4, 1);
    Record(Miss, 1);

    // One Tier4 of four notes is worth 250,000, and the 7 handed in adds 7 percent of that,
    // 17,500.
    const auto result = PlayHelper::MakeResult(nullptr, *context, *record, std::array{7}, true, true, {}, 0);
    EXPECT_EQ(result->star, 1u);
    EXPECT_EQ(result->scores.at(0)->basicScore, 250'000u);
    EXPECT_EQ(result->scores.at(0)->composerScore, 17'500u);
    // The counts hold only what was recorded, while the list of judgements also fills in the two
    // notes never judged: one miss recorded and two added make three.
    EXPECT_THAT(result->judges.at(0)->judgeCounts, ElementsAre(1, 0, 0, 0, 1));
    EXPECT_EQ(std::ranges::count(result->judges.at(0)->judgements, JudgementType::Miss), 3);
}

TEST_F(PlayRules, ASimulatedPlayFollowsItsRatesAndNeedsItsCharts) {
    // The first rate makes notes perfect and the second overrides it: with both at 1 the accuracy
    // is 0. With both at 0 it is 0.25.
    EXPECT_EQ(PlayHelper::SimulateGameResult({ChartUri()}, 1, 0, {}, true)->scores.at(0)->GetScore(), 1'000'000u);
    EXPECT_EQ(PlayHelper::SimulateGameResult({ChartUri()}, 0, 0, {}, true)->accuracy, 0.25);
    EXPECT_EQ(PlayHelper::SimulateGameResult({ChartUri()}, 1, 1, {}, true)->accuracy, 0);

    // One chart that cannot be read voids the whole result, even though the other one is present.
    // The caller gets null and the reason goes to the log.
    EXPECT_FALSE(PlayHelper::SimulateGameResult({ChartUri(), "file:///missing.d"}, 1, 0, {}, true));
    EXPECT_TRUE(game.Log().Take("PLAYHELPER:SIMULATE_EXCEPT#1:"));
}

}  // namespace

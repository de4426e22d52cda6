/*
 * Builds the play's display by itself, without a player or a chart, and feeds it the values a play
 * would send. Each test calls the setters, lets the stage's clock run where an animation matters,
 * and reads back which nodes are shown, what the number boxes hold and how far the gauges are
 * filled. The layout chosen by ResetGameLayout decides which parts can show at all, so tests that
 * need another than the basic one set it first. The last test runs a whole play of changes and
 * checks that none of them allocates memory.
 */
#include "scenes/play/hud/hud.h"

#include <gtest/gtest.h>

#include "platform/engine/graphics/image.h"
#include "platform/engine/render/frame_builder.h"
#include "play/hud/game_league.h"
#include "play/hud/game_mission.h"
#include "play/hud/game_star.h"
#include "play/hud/game_ui.h"
#include "play/hud/max_combo_effect.h"
#include "play/hud/no_miss_gauge.h"
#include "support/platform/allocation_counter.h"
#include "support/scenes/stage.h"
#include "toolkit/animation/ui_anim.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/graphics/gauge.h"
#include "toolkit/layout/image_text_box.h"
#include "toolkit/layout/number_box.h"
#include "toolkit/sprites/sprite_animated_gauge.h"

namespace Program::View::Content::Ingame::Play {
namespace {

using namespace std::chrono_literals;
using ItemType = Unit::GameItemLabel::ItemType;

class Hud : public testing::Test {
protected:
    Hud() {
        stage.Build([this](Engine::Builder page) { ui = BuildHud(page.Child("Hud").Fill()); });
        // Every test starts from the basic layout without a mission, and one step is run so that
        // the layout has settled before anything is read.
        ui->ResetGameLayout(GameLayout::Basic, false);
        stage.Step();
    }

    bool Shows(const std::string& path) const { return stage.IsShown("Hud/" + path); }
    float JudgeY() const { return ui->judgeBase.CachedRectTransform()->AnchoredPosition().y; }

    // The stage is declared before the reference into it, so the reference is destroyed first.
    Testing::Stage stage;
    Ref<GameUI> ui;
};

TEST_F(Hud, EachLayoutShowsItsOwnParts) {
    const struct {
        GameLayout layout;
        bool mission, energy, lives, league, scored;
    } cases[] = {
        {GameLayout::Sync, false, false, false, false, false},    {GameLayout::Basic, false, true, false, false, true},
        {GameLayout::MasterTour, true, false, true, false, true}, {GameLayout::League, false, true, false, true, true},
        {GameLayout::Tour, true, true, false, false, true},
    };
    // The mission is a flag of its own beside the layout. The stars come and go with the energy
    // gauge, and the average takes the place of the score in the sync layout.
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.layout));
        ui->ResetGameLayout(expected.layout, expected.mission);
        stage.Step();

        EXPECT_EQ(Shows("Energy"), expected.energy);
        EXPECT_EQ(Shows("Stars"), expected.energy);
        EXPECT_EQ(Shows("Lives"), expected.lives);
        EXPECT_EQ(Shows("Mission/Texts"), expected.mission);
        EXPECT_EQ(Shows("League/Texts"), expected.league);
        EXPECT_EQ(Shows("Score"), expected.scored);
        EXPECT_EQ(Shows("Average"), !expected.scored);
        // The same local point is inside the pause button's touch area in the scored layouts and
        // outside it in the sync layout.
        EXPECT_EQ(ui->Pause()->OverlapPointByLocal({-525, 276}), expected.scored);
    }
}

TEST_F(Hud, AJudgementShowsWhatItsTierEarnsAndThenGoes) {
    const struct {
        Judgement judge;
        uint32_t combo;
        float y;
        bool showsCombo, light, sparks;
    } cases[] = {
        {Judgement::Tier4, 0, 95, false, true, true},
        {Judgement::Tier2, 8, 60, false, false, false},
        {Judgement::Tier3, 9, 95, true, true, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.judge));
        ui->PlayJudge(expected.judge, 0, expected.combo, false);
        // After 400 ms the word must still stand. UpdateJudges comes after the clock has moved and
        // before the nodes are read.
        stage.Run(400ms);
        ui->UpdateJudges();

        EXPECT_TRUE(Shows("Word"));
        EXPECT_EQ(JudgeY(), expected.y);
        EXPECT_EQ(Shows("Numbers/Combo"), expected.showsCombo);
        EXPECT_EQ(Shows("Lights/Light"), expected.light);
        EXPECT_EQ(Shows("Sparks"), expected.sparks);
    }

    // This makes 800 ms since the last judgement, by which time word, combo and light must be
    // gone.
    stage.Run(400ms);
    ui->UpdateJudges();
    EXPECT_FALSE(Shows("Word") || Shows("Numbers/Combo") || Shows("Lights/Light"));
}

TEST_F(Hud, CalibrationShowsTheSignedTiming) {
    ui->ResetGameLayout(GameLayout::Sync, false);

    ui->PlayJudge(Judgement::Tier2, -0.034f, 5, false);
    // The box holds whole hundredths without a sign: 0.034 s is 3.4 hundredths, cut to 3. The sign
    // is a separate picture, Sign1 for negative and Sign0 for positive values.
    EXPECT_EQ(ui->judgeDeltaSeconds->Value(), 3u);
    EXPECT_TRUE(Shows("Delta/Sign1"));
    EXPECT_FALSE(Shows("Lights/Light"));

    ui->PlayJudge(Judgement::Tier2, 0.034f, 6, false);
    EXPECT_TRUE(Shows("Delta/Sign0"));
    EXPECT_FALSE(Shows("Delta/Sign1"));

    // What is cut to 0.00 shows no sign, whichever side it lies on.
    for (const float seconds : {-0.004f, 0.004f, -0.0f}) {
        SCOPED_TRACE(seconds);
        ui->PlayJudge(Judgement::Tier2, seconds, 7, false);
        ui->SetSumDeltaSecondsValue(seconds);
        for (const char* box : {"Delta", "Average"}) {
            EXPECT_FALSE(Shows(std::string(box) + "/Sign0") || Shows(std::string(box) + "/Sign1")) << box;
        }
        EXPECT_EQ(ui->SumDeltaSecondsValue(), 0u);
    }
    // 0.012 s is cut to one hundredth, which is no longer zero, so the sign comes back.
    ui->SetSumDeltaSecondsValue(-0.012f);
    EXPECT_TRUE(Shows("Average/Sign1"));
}

TEST_F(Hud, OptionIconsAndCounters) {
    ui->ShowInformations(4, NoteVisibleOption::FadeIn, SequencerType::B, false);
    EXPECT_EQ(ui->options->Text(), "3a#");
    ui->ShowInformations(0, NoteVisibleOption::Blind, SequencerType::C, true);
    EXPECT_EQ(ui->options->Text(), "$");

    // No count is kept for None: the 5 is dropped and reads back as 0.
    ui->SetJudgeStatistics(Judgement::None, 5);
    ui->SetJudgeStatistics(Judgement::Tier1, 7);
    EXPECT_EQ(ui->GetJudgeStatistics(Judgement::None), 0u);
    EXPECT_EQ(ui->GetJudgeStatistics(Judgement::Tier1), 7u);
}

TEST_F(Hud, LifeGlidesOverTheSegmentsOfTheEnergyGauge) {
    const auto main = ui->energyGauge->GetGauge(0), bonus = ui->energyGauge->GetGauge(1);
    // Each pair is the life at which a segment ends and the fill its gauge has there. The main
    // gauge goes from 0 to 1 over life 0 to 2/3, the bonus gauge from 0 to 0.5 over the rest.
    ui->SetEnergyRanges({{2.0 / 3, 1}, {1, 0.5f}});

    // 5/6 is halfway between 2/3 and 1, so the bonus gauge is at half of its 0.5, which is 0.25.
    // The tail sits on the gauge in which the life ends.
    ui->SetEnergyValue(5.0f / 6);
    EXPECT_EQ(main->FillAmount(), 1);
    EXPECT_NEAR(bonus->FillAmount(), 0.25f, 1e-5f);
    EXPECT_TRUE(bonus->GetGauge()->Tail() && !main->GetGauge()->Tail());

    // Unlike SetEnergyValue this glides: one step later the main gauge is still above 0.8. It
    // comes to rest at 0.5 / (2/3) = 0.75, with the bonus gauge empty and the tail moved over to
    // the main one.
    ui->PlayEnergyValue(0.5f);
    stage.Step();
    EXPECT_GT(main->FillAmount(), 0.8f);
    stage.Run(500ms);
    EXPECT_NEAR(main->FillAmount(), 0.75f, 1e-5f);
    EXPECT_EQ(bonus->FillAmount(), 0);
    EXPECT_TRUE(main->GetGauge()->Tail() && ui->energyGauge->IsDone());

    // Without ranges the main gauge shows the life one to one and the bonus gauge stays empty.
    ui->SetEnergyRanges({});
    ui->SetEnergyValue(0.9f);
    EXPECT_EQ(main->FillAmount(), 0.9f);
    EXPECT_EQ(bonus->FillAmount(), 0);
}

TEST_F(Hud, LivesAreLostFromTheRight) {
    ui->ResetGameLayout(GameLayout::MasterTour, false);
    // The count has to be set before the value, which is held to it: 5 becomes 3.
    ui->SetNoMissCount(3);
    ui->SetNoMissValue(5);
    EXPECT_EQ(ui->NoMissValue(), 3);
    EXPECT_TRUE(Shows("Life2") && !Shows("Life3"));

    // With one life left, slot 0 keeps sprite 1 and slot 1 changes to sprite 0, the lost one.
    ui->SetNoMissValue(1);
    EXPECT_EQ(stage.Get<Engine::Image>("Life0").GetSprite(), ui->noMissGauge->sprites->SpriteAt(1));
    EXPECT_EQ(stage.Get<Engine::Image>("Life1").GetSprite(), ui->noMissGauge->sprites->SpriteAt(0));
}

TEST_F(Hud, StarsFillInTurnAndCanBeTakenBack) {
    ui->SetStarGauge(1);
    EXPECT_EQ(ui->StarCount(), 5);
    EXPECT_TRUE(ui->star->elems[4].IsPlaying());
    stage.Run(1s);
    EXPECT_TRUE(Shows("Star4/Effect"));

    // Five stars share the range 0 to 1, so 0.19 * 5 fills the first star to 0.95. The last star's
    // effect has to vanish with its filling.
    ui->SetStarGauge(0.19f);
    EXPECT_NEAR(ui->star->elems[0].FillAmount(), 0.95f, 1e-5f);
    EXPECT_TRUE(ui->star->elems[0].FillingAnimation());
    EXPECT_FALSE(Shows("Star4/Effect"));
}

TEST_F(Hud, MissionRatesAreCutWithoutLosingAHundredth) {
    Unit::GameMission& mission = *ui->Mission();
    const struct {
        double rate;
        uint32_t whole, decimals;
    } cases[] = {{0.29, 29, 0},     {0.57f, 57, 0}, {0.98765, 98, 76}, {0.755, 75, 50},
                 {0.99999, 99, 99}, {1.2, 100, 0},  {-0.5, 0, 0}};

    // Rates are cut to hundredths of a percent, not rounded: 0.98765 gives 98 and 76, and 0.99999
    // must not pass for 100. Plain truncation would be wrong as well, since 0.29 * 100 is just
    // below 29 in a double and 0.57f lies below 0.57. Rates outside 0 to 1 are held at its ends.
    for (const auto& [rate, whole, decimals] : cases) {
        mission.SetCurrentRate(rate);
        mission.SetTargetRate(rate);
        EXPECT_EQ(mission.currentPercentHigh->Value(), whole) << rate;
        EXPECT_EQ(mission.currentPercent->Value(), decimals) << rate;
        EXPECT_EQ(mission.targetPercent->Value(), whole) << rate;
    }
}

TEST_F(Hud, AMissionCelebratesOnceAndSwitchesItsTextsWithIt) {
    ui->SetMissionActive(true);
    Unit::GameMission& mission = *ui->Mission();

    mission.SetIsSucceed(true);
    EXPECT_TRUE(mission.clearedAnim->IsPlaying());
    // The first celebration has to run out here, or the check below couldn't tell it from a second
    // one.
    stage.Run(1s);
    mission.SetIsSucceed(true);
    EXPECT_FALSE(mission.clearedAnim->IsPlaying());

    mission.SetActive(false);
    EXPECT_FALSE(mission.TextBase()->IsActivated());
}

TEST_F(Hud, TheComboFlashFollowsTheLeftEndOfItsNumber) {
    Unit::MaxComboEffect& effect = *ui->comboMaxEffect;
    effect.startPos = 100;
    effect.widthPerDigit = 20;
    effect.widthPerComma = 8;

    // The start position belongs to a number of one digit, and each further digit or comma moves
    // the effect left: 999 gives 100 - 2 * 20 = 60, and 1000 gives 100 - 3 * 20 - 8 = 32.
    effect.SetValue(999);
    EXPECT_EQ(effect.GetRectTransform().AnchoredPosition().x, 60);
    effect.SetValue(1000);
    EXPECT_EQ(effect.GetRectTransform().AnchoredPosition().x, 32);
}

TEST_F(Hud, ItemsShowInTheirSlots) {
    // Slots keep their numbers: filling 1 and 3 leaves 2 hidden instead of closing the gap.
    ui->HideAllItems();
    ui->ShowItem(1, ItemType::Shield, 12, false);
    ui->ShowItem(3, ItemType::Energy, 30, true);
    ui->UpdateItemAlignments();
    EXPECT_TRUE(Shows("Item1"));
    EXPECT_FALSE(Shows("Item2") || Shows("Item1/Percent"));

    ui->PlayItemConsumeAnim(1, 12);
    EXPECT_TRUE(ui->IsPlayingItemConsumeAnim(1));
    EXPECT_EQ(ui->item1->consumeImage->Index(), 9);
}

TEST_F(Hud, AWholePlayOfChangesAllocatesNothing) {
    ui->ResetGameLayout(GameLayout::Tour, true);
    ui->Mission()->SetTitleLabel("Accuracy");
    ui->Mission()->SetLayout(Unit::GameMission::Layout::Percent);
    ui->SetEnergyRanges({{0.5, 1}, {1, 1}});
    ui->SetEnergyValue(1);
    ui->ShowItem(1, ItemType::Shield, 200, false);
    Engine::FrameBuilder frames;
    // Two steps and one built frame come before the counter exists, so that what is allocated on
    // first use isn't counted.
    stage.Step(2);
    frames.Build();

    const Testing::AllocationCounter allocations;
    // The values sweep their whole range so that texts change length and states switch: the score
    // climbs to 1,000,000, the item falls from 200 to 0, and the mission succeeds from note 181
    // on, the first whose progress exceeds 0.9.
    for (uint32_t note = 0; note <= 200; ++note) {
        const float progress = static_cast<float>(note) / 200;
        const auto judge = static_cast<Judgement>(note % JUDGEMENT_COUNT);
        ui->PlayJudge(judge, 0, note, note % 2);
        ui->SetJudgeStatistics(judge, note);
        ui->SetScoreNextValue(note * 5000);
        ui->SetComboMaxValue(note);
        ui->SetPlayComboMaxEffext(true);
        ui->PlayEnergyValue(1 - progress);
        ui->SetEnergyAnimProgress(progress);
        ui->SetEnergyTailAnimProgress(progress);
        ui->SetStarGauge(progress);
        ui->SetItemValue(1, 200 - note);
        ui->PlayItemConsumeAnim(1, 1);
        ui->Mission()->SetCurrentRate(progress);
        ui->Mission()->SetIsSucceed(progress > 0.9f);

        stage.Step();
        ui->UpdateScore();
        ui->UpdateJudges();
        // The frame is built inside the counted stretch, so drawing the changes must not allocate
        // either.
        frames.Build();
    }
    EXPECT_EQ(allocations.Count(), 0u);
}

}  // namespace
}  // namespace Program::View::Content::Ingame::Play

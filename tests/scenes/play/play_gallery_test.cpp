// Pictures of the play's screens in build/screens/, to be looked at. Any error that drawing them logs fails the test.

#include <gtest/gtest.h>

#include "platform/runtime/format.h"
#include "play/hud/game_league.h"
#include "play/hud/game_mission.h"
#include "play/hud/game_ui.h"
#include "play/player/game_player.h"
#include "play/views/game_intro.h"
#include "play/views/gameover_view.h"
#include "play/views/ingame_view.h"
#include "play/views/pause_menu_view.h"
#include "play/views/play_view.h"
#include "play/views/sync_ingame_view.h"
#include "screens/calibration/advanced_setting_slider.h"
#include "screens/calibration/advanced_setting_view.h"
#include "screens/calibration/retry_view.h"
#include "screens/calibration/simple_play_view.h"
#include "screens/calibration/sync_setting_view.h"
#include "screens/calibration/synced_play_view.h"
#include "screens/labels/bgm_info_label.h"
#include "screens/labels/composer_info.h"
#include "support/scenes/stage.h"

namespace Program::View::Content {
namespace {

using namespace std::chrono_literals;
using namespace Ingame::Play;

// Fills the HUD with the figures of a play in progress. Layouts calls this before it resets the
// layout, Dialogs and ScreensOfEveryShape after, so the figures have to hold in either order.
void ShowMidPlay(GameUI& ui) {
    ui.BgmInfo()->SetBgmText("Ludwig van Beethoven", "Für Elise");
    ui.ShowInformations(2, NoteVisibleOption::None, SequencerType::A, false);
    ui.SetScoreValue(412680);
    ui.SetComboMaxValue(87);
    ui.SetEnergyValue(0.82f);
    ui.SetStarGaugeWithoutAnimate(0.5f);
    ui.SetNoMissCount(15);
    ui.SetNoMissValue(12);

    // The index is the numeric value of the judgement: Judgement{0} gets 2 and Judgement{1} gets
    // 1. With five entries here, a JUDGEMENT_COUNT above five would make the loop read past the
    // end.
    const uint32_t counts[] = {2, 1, 4, 21, 188};
    for (int judge = 0; judge < JUDGEMENT_COUNT; ++judge) ui.SetJudgeStatistics(Judgement{judge}, counts[judge]);
}

// Fills both the mission and the league panel, whatever layout is set, so one call serves several
// pictures. The Percent layout takes its figures through the rate setters, as fractions of one;
// the Number layout, used later in Layouts, takes them through the number setters.
void ShowPanels(GameUI& ui) {
    Unit::GameMission& mission = *ui.Mission();
    mission.SetTitleLabel("Accuracy");
    mission.SetCurrentLabel("Now");
    mission.SetTargetLabel("Goal");
    mission.SetLayout(Unit::GameMission::Layout::Percent);
    mission.SetCurrentRate(0.4127);
    mission.SetTargetRate(0.85);

    Unit::GameLeague& league = *ui.League();
    league.SetTitleLabel("Score");
    league.SetUpLabel("Rank");
    league.SetDownLabel("You");
    league.SetUpRank(10);
    league.SetUpNumber(1004120);
    league.SetDownNumber(412680);
}

void ShowComposer(Common::ComposerInfo& info, std::string_view title) {
    info.SetComposerName("Edvard Grieg");
    info.SetTitle(title);
    info.SetDifficult({{Common::DifficultLabel::DiffType::Technical, 7}});
}

// One HUD goes through all four layouts without being loaded again, so what is set for one picture
// is carried on to the next unless it is set anew.
TEST(PlayGallery, Layouts) {
    Testing::Stage stage;
    GameUI& ui = *stage.Load<IngameView>("Ingame").PlayView()->GamePlayer()->ui;
    // Resets the layout, plays a judgement on it and lets 150 ms go by, so the picture is taken
    // shortly after the judgement starts. The other figures must be set before the call.
    const auto shoot = [&](std::string_view name, GameLayout layout, bool mission, Judgement judge) {
        ui.ResetGameLayout(layout, mission);
        ui.PlayJudge(judge, 0, 87, false);
        stage.Shoot(name, 150ms);
    };
    ShowMidPlay(ui);
    ShowPanels(ui);
    shoot("hud-basic", GameLayout::Basic, false, Judgement::Tier4);
    // ShowMidPlay gives the composer without a dash. The label adds " -" itself to part the name
    // from the title, and the text has outlived the layout reset.
    EXPECT_EQ(stage.TextOf("Music/Composer"), "Ludwig van Beethoven -");
    shoot("hud-league", GameLayout::League, false, Judgement::Tier2);

    ui.SetEnergyRanges({{0.7, 1}, {1, 0.5f}});
    ui.SetEnergyValue(0.9f);
    ui.ShowItem(1, Unit::GameItemLabel::ItemType::Energy, 50, true);
    ui.ShowItem(2, Unit::GameItemLabel::ItemType::Shield, 3, false);
    ui.UpdateItemAlignments();
    ui.PlayItemConsumeAnim(2, 2);
    ui.SetStarGauge(0.62f);
    ui.SetComboMaxScaleUp(true);
    ui.SetPlayComboMaxEffext(true);
    shoot("hud-tour", GameLayout::Tour, true, Judgement::Tier3);

    ui.ShowInformations(3, NoteVisibleOption::FadeOut, SequencerType::B, true);
    ui.BgmInfo()->SetBgmText("Edvard Grieg", "In the Hall of the Mountain King");
    // The panel still holds the percent figures from ShowPanels, so its title, layout and numbers
    // are all replaced. The success mark is set by hand and agrees with the numbers: 412,680
    // against a goal of 400,000.
    ui.Mission()->SetTitleLabel("Score");
    ui.Mission()->SetLayout(Unit::GameMission::Layout::Number);
    ui.Mission()->SetTargetNumber(400000);
    ui.Mission()->SetCurrentNumber(412680);
    ui.Mission()->SetIsSucceed(true);
    shoot("hud-master", GameLayout::MasterTour, true, Judgement::Miss);
}

// The dialogs share one loaded screen, with the HUD of ShowMidPlay behind them. Each is ended or
// made inactive before the next one opens, or it would still be there in the next picture.
TEST(PlayGallery, Dialogs) {
    Testing::Stage stage;
    auto& view = stage.Load<IngameView>("Ingame");
    GamePlayer& player = *view.PlayView()->GamePlayer();
    player.ui->ResetGameLayout(GameLayout::Basic, false);
    ShowMidPlay(*player.ui);

    ShowComposer(*player.intro->SingleComposerInfo(), "In the Hall of the Mountain King");
    // The layout comes first because PlayAnimation refuses to start on an intro that has none, as
    // TheIntroCanBeFrozenAndSkipped checks.
    player.intro->SetLayout(GameIntro::Layout::Solo);
    player.intro->PlayAnimation(true);
    stage.Shoot("play-intro", 1s);
    player.intro->ForceDoneAnimation();

    ShowComposer(*view.PauseMenuView()->Composer(), "In the Hall of\nthe Mountain King");
    view.PauseMenuView()->SetLeaveButtonText("Leave");
    view.PauseMenuView()->SetContinueButtonText("Continue");
    view.PauseMenuView()->SetActive(true);
    stage.Shoot("play-pause");
    view.PauseMenuView()->SetActive(false);

    view.GameoverView()->SetButtonText("Next");
    view.GameoverView()->SetActive(true);
    view.GameoverView()->SetPlay(true);
    stage.Shoot("play-gameover", 1500ms);
}

// The SyncIngame screen has a player and HUD of its own, reached through SyncedView. The HUD is
// not hidden before the retry view opens, so the second picture has both.
TEST(PlayGallery, TestPlay) {
    Testing::Stage stage;
    auto& view = stage.Load<SyncIngameView>("SyncIngame");
    view.SyncedView()->Ready();
    GameUI& ui = *view.SyncedView()->GamePlayer()->ui;
    ui.ResetGameLayout(GameLayout::Sync, false);
    ui.ShowInformations(1, NoteVisibleOption::None, SequencerType::Unknown, false);
    ui.SetSumDeltaSecondsValue(0.021f);
    ui.PlayJudge(Judgement::Tier3, -0.054f, 3, false);
    stage.Shoot("hud-sync", 150ms);

    view.RetryView()->SetTitle("Test complete");
    view.RetryView()->SetMsg("Keep these settings, or try them once more.");
    view.RetryView()->SetOkText("Done");
    view.RetryView()->SetCancelText("Play again");
    view.RetryView()->SetActive(true);
    stage.Shoot("play-retry");
}

// Takes two pictures of the calibration scene, the sliders and then the tapping page. The name is
// a suffix that brings its own dash: "-1280" gives "calibration-1280" and
// "calibration-tapping-1280".
void ShootCalibration(Testing::Stage& stage, const std::string& name) {
    auto& root = stage.Load<SyncSettingView>("SyncSetting");
    Sync::AdvancedSettingView& view = *root.AdvancedView();
    view.SetTitle("Timing");
    view.SetApplyButtonText("Apply");
    view.SetResetDefaultButtonText("Default");
    for (const auto& slider : {view.TouchSlider(), view.MusicSlider()}) {
        slider->SetHeader("Touch timing");
        slider->SetDescription("Move this if your touches are judged early or late.");
        // The three sections are for positive, negative and zero values, so a zero is written
        // without a sign.
        slider->SetStatusFormat("{0:+0.00;-0.00;0.00} s");
        slider->SetValue(0);
    }
    // Only this slider leaves zero and is marked as changed, so one picture shows a touched and an
    // untouched slider side by side.
    view.MusicSlider()->SetValue(-7);
    view.MusicSlider()->SetIsChanged(true);
    stage.Shoot("calibration" + name);

    // The tapping page lives under the same root and is found by its type, so the scene must
    // contain one. The sliders are hidden first, since the two pages take each other's place.
    Sync::SimplePlayView& tapping = *root.GetNode().GetInChildren<Sync::SimplePlayView>();
    view.SetActive(false);
    tapping.SetActive(true);
    tapping.SetTitle("Timing");
    tapping.SetDescUpperHeader("Step 1");
    tapping.SetDescHeader("Tap with the beat");
    tapping.SetDescription("Touch the circle each time that it swells.");
    tapping.SetStartButtonText("Start");
    tapping.SetApplyButtonText("Apply");
    tapping.SetAdvancedButtonText("Advanced");
    tapping.SetState(Sync::SimplePlayView::State::Play);
    tapping.PlaySuccess();
    stage.Shoot("calibration-tapping" + name, 150ms);
}

// The shapes are 16:9, 20:9 and 4:3, each on a stage of its own. Picture names carry the width
// alone, so two shapes of equal width would end up with the same name.
TEST(PlayGallery, ScreensOfEveryShape) {
    for (const auto [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Testing::Stage stage(width, height);
        const std::string size = Engine::Format("-{0}", width);
        ShootCalibration(stage, size);

        GameUI& ui = *stage.Load<IngameView>("Ingame").PlayView()->GamePlayer()->ui;
        ui.ResetGameLayout(GameLayout::Tour, true);
        ShowMidPlay(ui);
        ShowPanels(ui);
        ui.PlayJudge(Judgement::Tier4, 0, 87, false);
        stage.Shoot("hud" + size, 300ms);
    }
}

}  // namespace
}  // namespace Program::View::Content

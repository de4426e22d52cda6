/*
 * Builds the node tree of the heads-up display and leaves in GameUI the handles through which play
 * drives it. The two digit sets come first, because the builders of numbers draw on them. Each
 * builder then fills the node that BuildHud has placed for it, and ShowZeros runs once the score,
 * combo, timing and counters exist. The optimizer goes on the root last, when the whole tree
 * stands below it.
 */
#include "scenes/play/hud/hud.h"

#include "platform/engine/graphics/image.h"
#include "play/hud/max_combo_effect.h"
#include "scenes/kit/option_glyphs.h"
#include "scenes/play/hud/hud_parts.h"
#include "screens/labels/bgm_info_label.h"
#include "toolkit/animation/number_animation_controller.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/engine/box2d.h"
#include "toolkit/tasks/progress_timer.h"

namespace Program {

using namespace Hud;

namespace {

constexpr TextLook SMALL_CAPS = {
    {.font = Engine::Font::SansSemiBold, .size = 13, .letterSpacing = 0.12f, .upperCase = true}, MUTED};

/// Its box is much larger than its icon, and far above the lanes.
void BuildPause(Builder node, GameUI& ui) {
    Picture(node.Child("Icon"), "hud/pause").SetColor(IVORY);

    ui.pause = node.Add<Ext::Quelt3D::Box2d>();
    // The same size as BuildHud gives the node, so the two have to be changed together.
    ui.pause->size = {88, 88};
}

void BuildMusicLabel(Builder node, GameUI& ui) {
    ui.bgmInfo = node.Add<View::Common::BgmInfoLabel>();
    ui.bgmInfo->composerName = Label(node.Child("Composer").FillX().Top().Height(18), SMALL_CAPS.Fitted());
    ui.bgmInfo->title = Label(node.Child("Title").FillX().Top(16).Height(36), NAME.Fitted());
}

void BuildCounters(Builder node, GameUI& ui, const Digits& digits) {
    // Indexed by judgement, from the worst at 0 to the best.
    constexpr std::array<Color, JUDGEMENT_COUNT> COLORS{WARNING, MUTED, GOOD, NORMAL, BRASS};
    constexpr float PITCH = 60;

    // The best comes first.
    for (int judgement = 0; judgement < JUDGEMENT_COUNT; ++judgement) {
        // Higher judgements lie further left. With five of them, judgement 4 stands at 60 * (2 -
        // 4) + 12 = -108 and judgement 0 at 60 * 2 + 12 = 132.
        const float x = PITCH * static_cast<float>(JUDGEMENT_COUNT / 2 - judgement) + 12;
        const Builder counter = node.Child("Counter" + std::to_string(judgement)).Centre(x, 0).Size(PITCH, 24);
        Plate(counter.Child("Dot").Left().Size(7, 7), COLORS[judgement], Engine::Shape::ROUND);
        // Appended in rising order, so the index in judgeStatistics is the judgement itself,
        // though the places on screen run the other way.
        ui.judgeStatistics.push_back(
            digits.Number(counter.Child("Count").Fill(12, 0, 0, 0),
                          {.digits = 4, .align = Align::LeftOrBottom, .scale = 0.85f, .color = MUTED}));
    }
}

void BuildScore(Builder node, GameUI& ui, const Digits& digits) {
    Label(node.Child("Caption").FillX().Top().Height(18), SMALL_CAPS.Right(), "Score");

    ui.scoreAnim = node.Add<NumberAnimationController>();
    ui.scoreAnim->numb =
        digits.Number(node.Child("Value").FillX().Top(14).Height(56), {.spacing = -1, .scale = 0.92f, .color = IVORY});
    ui.scoreAnim->timer = node.Add<Ext::Quelt3D::ProgressTimer>();
    ui.scoreAnim->timer->duration = 0.25f;
}

void BuildAverageTiming(Builder node, GameUI& ui, const Digits& digits) {
    ui.sumDeltaSecondsNumb = digits.Seconds(node, {.spacing = -1, .scale = 0.92f, .color = IVORY});
    Label(node.Child("Caption").FillX().Top(-14).Height(18), SMALL_CAPS.Right(), "Average timing");
    Label(node.Child("Legend").FillX().Top(60).Height(18), SMALL_CAPS.Right(), "− early    + late");
}

/// The number ends at the node's right edge, and its caption follows.
void BuildMaxCombo(Builder node, GameUI& ui, const Digits& digits) {
    constexpr float SCALE_UP = 1.2f;

    const Builder number = node.Child("Value").Fill();
    ui.comboMaxNumb = digits.Number(number, {.digits = 4, .color = IVORY});
    // The digits of the flash below are drawn at the same factor, so the two sizes change
    // together.
    ui.comboMaxScaleUp = {SCALE_UP, SCALE_UP, 1};
    // The negative offset carries the caption past the number's right edge, into the 104 that
    // BuildHud leaves free between this node and EDGE.
    Label(number.Child("Caption").Right(-104).Size(104, 18), SMALL_CAPS.Right(), "Max combo");

    const Builder flash = node.Child("Flash").Anchor(1, 0.5f).Pivot(0, 0.5f).Size(80, 24);
    auto& effect = flash.Add<Unit::MaxComboEffect>();
    effect.number = digits.Number(flash.Child("Value").Fill(),
                                  {.digits = 4, .align = Align::LeftOrBottom, .scale = SCALE_UP, .color = BRASS_LIGHT});
    // The widths are read from the finished number, so they follow its scale. The flash has its
    // left edge pinned to the number's right edge; a start of minus one digit's width therefore
    // lies over a single digit.
    effect.widthPerDigit = effect.number->NumberWidth();
    effect.widthPerComma = effect.number->CommaWidth();
    effect.startPos = -effect.widthPerDigit;

    const Keyframes fade(flash);
    // Only graphics that exist by now get a fade, so whatever the flash is to show must be built
    // above this loop. Each stays full for 0.15 seconds and is gone at 0.6.
    for (const auto& graphic : flash.GetNode().GetAllInChildren<Engine::Graphic>()) {
        fade.Alpha(graphic, {{0, 1}, {0.15f, 1}, {0.6f, 0}});
    }
    effect.anim = fade;
    HiddenAway(flash);
    ui.comboMaxEffect = effect;
}

// Reads the handles the builders have stored, so it must come after them; the counters are set one
// by one, the rest through GameUI.
void ShowZeros(GameUI& ui) {
    ui.SetScoreValue(0);
    ui.SetComboMaxValue(0);
    ui.ResetSumDelta();
    for (const auto& counter : ui.judgeStatistics) counter->SetValue(0);
}

}  // namespace

GameUI& BuildHud(Builder root) {
    auto& ui = root.Add<GameUI>();
    // These two objects end with the function, but their lists of sprites are components on the
    // nodes and stay with the display.
    const Digits large(root.Child("LargeDigits"), "large");
    const Digits small(root.Child("SmallDigits"), "small");

    BuildPause(root.Child("Pause").Anchor(0, 1).At(EDGE + 11, -44).Size(88, 88), ui);
    BuildMusicLabel(root.Child("Music").Left(EDGE + 44).Top(19).Size(336, 52), ui);
    BuildLife(root.Child("Life").Left(EDGE).Top(84).Size(260, 26), ui);
    BuildStars(root.Child("Stars").Left(EDGE - 2).Top(113).Size(140, 26), ui);
    BuildItems(root.Child("Items").Left(EDGE).Top(152).Size(260, 30), ui, small);

    BuildCounters(root.Child("Counters").Top(16).Size(270, 24), ui, small);
    ui.options = Kit::OptionGlyphs(root.Child("Options").Top(46).Size(270, 24), ui);

    BuildScore(root.Child("Score").Right(EDGE).Top(19).Size(260, 70), ui, large);
    // 33 is the score's 19 plus the 14 at which its value starts, so this number takes the same
    // place as the score, and its caption at -14 the place of the score's caption.
    BuildAverageTiming(root.Child("Average").Right(EDGE).Top(33).Size(260, 56), ui, large);
    BuildMaxCombo(root.Child("MaxCombo").Right(EDGE + 104).Top(92).Size(80, 24), ui, small);

    // Two panels of 104 with a gap of 8 take up 216 of the 220.
    const Builder panels = Column(root.Child("Panels").Right(EDGE).Top(134).Size(224, 220), 8);
    BuildMission(panels.Child("Mission").Size(224, 104), ui, small);
    BuildLeague(panels.Child("League").Size(224, 104), ui, small);

    // It keeps its place over the lanes, which stand on the bottom edge.
    BuildJudgement(root.Child("Judgement").Anchor(0.5f, 0).At(0, 280), ui, large);
    ShowZeros(ui);

    // Every digit and effect is created now, rather than in the frame that first shows it.
    root.Add<Ext::Quelt3D::ActiveOptimizer>().automatic = true;
    return ui;
}

}  // namespace Program

/*
 * Builds the mission and league panels, which share one frame and two lines of caption and number.
 * Frame has to come first in each, because it creates the Texts node that LineCaption looks up and
 * the title that the mission recolours. Both panels start inactive, and GameUI receives the
 * component that runs each.
 */
#include "platform/engine/graphics/image.h"
#include "play/hud/game_league.h"
#include "play/hud/game_mission.h"
#include "scenes/play/hud/hud_parts.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "toolkit/graphics/cull_graph.h"

namespace Program::Hud {
namespace {

constexpr float PADDING = 16;
constexpr float UPPER_LINE = 40, LOWER_LINE = 68;

/// Dresses the panel and gives it its title. Gives its outline.
Engine::Shape& Frame(Builder node, Unit::HudPanel& panel) {
    Plate(node.Inactive(), INK.WithAlpha(0.5f), 12);
    Engine::Shape& outline = Ring(node.Child("Outline").Fill(), LINE, 12);

    const Builder texts = node.Child("Texts").Fill(PADDING, 0, PADDING, 0);
    // Covers the title and the captions, which hang below Texts. The numbers hang on the panel
    // itself and are not affected by it.
    panel.textBase = SharedStatus::Of(texts);
    panel.titleLabel = Label(texts.Child("Title").FillX(0, 24).Top(12).Height(22), OVERLINE.In(IVORY).Fitted());
    return outline;
}

Engine::Text& LineCaption(Builder panel, const char* name, float top) {
    return Label(panel.Find("Texts").Child(name).Left().Top(top).Size(56, 24), OVERLINE.Sized(13).Fitted());
}

/// Where a line's number goes; it ends `inset` before the panel's padding.
Builder LineValue(Builder panel, const char* name, float top, float inset = 0) {
    // In a panel 224 wide, an inset of 18 makes the number end at 224 - 16 - 18 = 190, which
    // leaves room for a percent sign up to the padding at 208.
    return panel.Child(name).Right(PADDING + inset).Top(top).Size(120, 24);
}

void BuildPercents(Builder node, Unit::GameMission& mission, const Digits& digits) {
    constexpr float SIGN = 18, DECIMALS = 24, POINT = 5;

    const Builder current = LineValue(node, "CurrentPercent", UPPER_LINE, SIGN).Inactive();
    // The current percentage is two numbers: this one has the two decimals, and currentPercentHigh
    // the whole part to the left of the point. For 87.05 they show 05 and 87; without the filling
    // zero it would read 87.5.
    mission.currentPercent = digits.Number(current, {.digits = 2, .fillZero = 2, .color = IVORY});
    mission.currentPercentHigh =
        digits.Number(current.Child("Whole").Fill(0, 0, DECIMALS + POINT, 0), {.digits = 3, .color = IVORY});
    // The whole part, the point and the sign are children of the decimals' node, so they appear
    // and vanish with it.
    digits.Mark(current.Child("Point").Right(DECIMALS), "point");
    // A negative offset puts the sign outside the number's box, in the space that the inset keeps
    // free.
    digits.Mark(current.Child("Sign").Right(-SIGN - 1), "percent");

    const Builder target = LineValue(node, "TargetPercent", LOWER_LINE, SIGN).Inactive();
    mission.targetPercent = digits.Number(target, {.digits = 3, .color = MUTED});
    digits.Mark(target.Child("Sign").Right(-SIGN - 1), "percent", MUTED);
}

void BuildClearedMark(Builder node, Unit::GameMission& mission) {
    Engine::Image& halo = Light(node.Child("Halo").Size(72, 72), "hud/glow", GOOD);
    Icon(node.Child("Check").Size(26, 26), "check", GOOD);

    mission.cleared = SharedStatus::Of(node.Inactive());
    // The mark lands from 2.2 times its size in 0.4 seconds, and the halo behind it is gone at
    // 0.8.
    mission.clearedAnim =
        Keyframes(node).Scale(node, {{0, 2.2f, Easing::BackEaseOut}, {0.4f, 1}}).Alpha(halo, {{0, 0.9f}, {0.8f, 0}});
}

}  // namespace

void BuildMission(Builder node, GameUI& ui, const Digits& digits) {
    auto& mission = node.Add<Unit::GameMission>();
    Engine::Shape& outline = Frame(node, mission);

    mission.currentLabel = LineCaption(node, "Current", UPPER_LINE);
    mission.currentNumber = digits.Number(LineValue(node, "CurrentNumber", UPPER_LINE), {.color = IVORY});
    mission.targetLabel = LineCaption(node, "Target", LOWER_LINE);
    mission.targetNumber = digits.Number(LineValue(node, "TargetNumber", LOWER_LINE), {.color = MUTED});
    // The percentages use the same two lines as the plain numbers above, which is why they start
    // inactive.
    BuildPercents(node, mission, digits);
    BuildClearedMark(node.Child("Cleared").Anchor(1, 1).At(-PADDING - 9, -23).Size(26, 26), mission);

    // Index 0 is the ordinary colour and 1 the cleared one. The list for the title below keeps the
    // same order, so one index suits both.
    mission.color = node.Add<IndexedColor>().With({outline}, {LINE, GOOD});
    mission.colorText = node.Add<IndexedColor>().With({mission.titleLabel}, {IVORY, GOOD});
    mission.colorUpdate = node.Find("Outline").Add<CullGraph>();
    ui.mission = mission;
}

void BuildLeague(Builder node, GameUI& ui, const Digits& digits) {
    auto& league = node.Add<Unit::GameLeague>();
    // The outline is not kept, since nothing here recolours it.
    Frame(node, league);

    league.upLabel = LineCaption(node, "Rival", UPPER_LINE);
    league.upRank = digits.Number(node.Child("RivalRank").Left(PADDING + 48).Top(UPPER_LINE).Size(40, 24),
                                  {.digits = 3, .align = Align::LeftOrBottom, .color = BRASS});
    league.upNumber = digits.Number(LineValue(node, "RivalScore", UPPER_LINE), {.digits = 8, .color = BRASS});

    league.downLabel = LineCaption(node, "You", LOWER_LINE);
    league.downNumber = digits.Number(LineValue(node, "YourScore", LOWER_LINE), {.color = IVORY});
    ui.league = league;
}

}  // namespace Program::Hud

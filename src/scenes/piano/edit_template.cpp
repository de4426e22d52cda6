/*
 * Builds the popup for a single piano, and the dim hall of a separate back popup. The section
 * builders share one PianoEditView: each makes its part of the page and stores references to it
 * there, in an order that BuildPianoEditPopup fixes. The choosers that the stage and the button
 * row push into indexableLayout use a common numbering: 0 locked, 1 owned with an upgrade on
 * offer, 2 at the top level. The upgrade animation is one timed clip that calls a sequencer and
 * starts the counting timers.
 */
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "scenes/piano/piano_parts.h"
#include "scenes/piano/piano_popups.h"
#include "scenes/result/celebration.h"
#include "screens/piano/piano_edit_popup.h"
#include "toolkit/components/indexed/indexed_image.h"

namespace Program {

using namespace Kit;
using namespace View::Content::PianoInventory;
using View::SharedStatus;

namespace {

// Stage and side column take 464 + 552 of the 1040, which leaves 24 between them.
constexpr Vec2 BODY_SIZE{1040, 464};
constexpr float STAGE_WIDTH = 464;
constexpr float SIDE_WIDTH = 552;
constexpr float BUTTON_GAP = 16;
constexpr float UPGRADE_WIDTH = 312;
constexpr int OPTION_ROWS = 2;

/// A flash and a burst of sparks, whenever the node is activated.
SharedStatus& BuildBurst(Builder node, float radius) {
    // The glow starts transparent and is lit by the clip alone: its alpha climbs to 0.7 by 0.08
    // seconds and is back at 0 by 0.6.
    Engine::Shape& flash = Glow(node.Child("Flash").Size(radius, radius), BRASS_LIGHT.WithAlpha(0), radius * 0.6f);
    // The node is made inactive so that the burst waits until something activates it.
    Engine::Clip& clip = Celebration::Opening(node.Inactive());
    clip.Fade(flash, {{0, 0}, {0.08f, 0.7f}, {0.6f, 0}});
    Celebration::Sparks(clip, node, 0, radius);
    return SharedStatus::Of(node);
}

/// The piano in its own hall, before its lanes.
void BuildStage(Builder stage, PianoEditView& view) {
    Panel(stage);
    view.background = PictureSlot(stage.Child("Hall").Fill(8));
    view.background->SetKeepsAspect(false);
    view.track = PictureSlot(stage.Child("Lanes").FillX(8, 8).Bottom(8).Height(112));
    view.track->SetKeepsAspect(false);
    view.track->SetColor(Color::White().WithAlpha(0.55f));
    view.indexableGradeExtra = {
        Tints(stage, {Ring(stage.Child("Rim").Fill(), LINE, CORNER, 2)}, {LINE, BRASS, MASTER})};

    // An empty node, made ahead of the picture so that the rays BuildUpgradeClip later puts in it
    // lie behind the piano.
    stage.Child("Gathering").Fill();
    // Written through view.pianoInfo, which the caller must have set already.
    view.pianoInfo->piano = PianoParts::FloatingPiano(stage.Child("Picture").Centre(0, 16).Size(288, 288), 8);
    view.pianoCrossFx = BuildBurst(stage.Child("PianoBurst").Centre(0, 16), 200);

    const Builder emblem = stage.Child("Emblem").Left(24).Top(24);
    view.pianoInfo->emblem = view.pianoEmblem = PianoParts::Emblem(emblem, 88);
    view.emblemCrossFx = BuildBurst(emblem.Child("Burst"), 80);

    // A piano that is not owned has no level yet: it wears the lock of its card instead.
    const Builder lock = stage.Child("Lock").Left(24).Top(24).Size(88, 88);
    Plate(lock, INK.WithAlpha(0.85f), Engine::Shape::ROUND);
    Ring(lock.Child("Rim").Fill(), MUTED, Engine::Shape::ROUND, 2);
    Icon(lock.Child("Icon").Size(36, 36), "lock", MUTED);
    // The emblem is listed twice because it shows in both owned layouts. The positions must match
    // those of the choosers in BuildButtons.
    view.indexableLayout.push_back(OneOf(stage, {lock, emblem, emblem}));
}

PianoOptionLabel& BuildOption(Builder row) {
    auto& option = Well(row).Add<PianoOptionLabel>();
    option.iconLabel = IconText(row.Child("Name").Left(16).Width(216), {"star", "gold", "arrow_up", "bolt", "shield"},
                                Color::White(), BODY.Sized(18).Fitted());
    // The colours follow the order of the icon names above: icon 3, the bolt, gets GOOD. A new
    // icon needs a colour at the same position.
    const Ref tint = Tints(row, {option.iconLabel->icon->image}, {BRASS, Color::White(), MASTER, GOOD, NORMAL});
    // The icon is chosen after building, so the tint takes its index from the label's current
    // icon. Both references are copied because the callback outlives this function.
    KeepUp(row, [tint, name = option.iconLabel] { tint->SetIndex(name->Icon()); });

    // The values begin at 232, exactly where the name ends: 16 + 216.
    const Builder values = TextRow(row.Child("Values").Fill(232, 0, 16, 0), 10, 1);
    option.bonus = Label(values.Child("Bonus"), NUMBER.Sized(19).Fitted());
    option.upgradeBonus = Label(values.Child("Next"), NUMBER.Sized(17).In(GOOD).Fitted());
    option.indexableStates = {Tints(row, {option.bonus}, {IVORY, BRASS_LIGHT, MASTER})};
    return option;
}

void BuildBonuses(Builder panel, PianoEditView& view) {
    view.equipBonusText = Overline(Panel(panel).Child("Title").FillX(24, 24).Top(18));
    for (int index = 0; index < OPTION_ROWS; ++index) {
        const Builder row = panel.Child("Option" + std::to_string(index));
        // Rows of 52 stand 60 apart: the first starts at 52, the second at 112 and ends at 164,
        // inside the 184 of the panel. A third would end at 224 and need a taller panel.
        view.options.push_back(BuildOption(row.FillX(16, 16).Top(52 + 60.0f * index).Height(52)));
    }
}

void BuildCondition(Builder panel, PianoEditView& view) {
    view.conditionText = Overline(Panel(panel).Child("Title").FillX(24, 24).Top(18));
    view.achievementGauge = PianoParts::Achievement(panel.Child("Achievement").Fill(24, 52, 24, 20), false, 48);
}

/// Brass while the player can pay, with a light that swells and fades.
PianoUpgradeButton& BuildUpgradeButton(Builder node) {
    auto& button = node.Add<PianoUpgradeButton>();
    const Builder brass = node.Child("Brass").Fill();
    const Builder halo = brass.Child("Halo").Fill(8);
    // The light ends its one-second round at the same 0.1 it began with, so the loop repeats
    // without a jump.
    PianoParts::Clock(halo, 1).DefaultClip()->Fade(Glow(halo, BRASS, 24), {{0, 0.1f}, {0.5f, 0.6f}, {1, 0.1f}});
    button.effectAnim = halo;
    Plate(brass.Child("Face").Fill(), Color::White(), Engine::Shape::ROUND).SetGradient(BRASS_LIGHT, BRASS_DARK);

    const ButtonParts parts = OutlineButton(node);
    AsCommon(parts);
    button.iconLabel = Amount(ButtonRow(parts).Child("Price"), NUMBER.Sized(19));
    button.iconLabel->SetIcon(static_cast<int>(Common::RewardObject::Icon::Gold));
    // Index 0 shows no brass, an IVORY label and the price in WARNING. Index 1 shows the brass
    // face and turns both texts to INK, so the three lists have to keep the same order.
    button.components = {OneOf(node, {{}, brass}), Tints(node, {parts.label}, {IVORY, INK}),
                         Tints(node, {button.iconLabel->text}, {WARNING, INK})};
    return button;
}

/// Says that the piano is equipped while it cannot be pressed.
Common::IndexableButton& BuildEquipButton(Builder node) {
    const Builder done = TextRow(node.Child("Equipped").Fill(), 10, 0.5f);
    Icon(Square(done.Child("Check"), 20), "check", GOOD);

    const Builder offer = node.Child("Equip").Fill();
    const ButtonParts parts = OutlineButton(offer);
    auto& button = node.Add<Common::IndexableButton>();
    button.button = parts.button;
    button.text = parts.label;
    button.extraText = Label(done.Child("Label"), BUTTON.In(GOOD));
    // The pressable part lives inside the offer, so choosing index 0 hides it together with the
    // offer and leaves just the line with the check mark.
    button.components = {OneOf(node, {done, offer})};
    return button;
}

void BuildButtons(Builder row, PianoEditView& view) {
    view.buttons = SharedStatus::Of(FadeIn(row));
    // The two halves share the row as 224 + 16 + 312 = 552. Each state places its parts through
    // these helpers, so that they stay aligned when the layout changes.
    const auto left = [](Builder node) { return node.FillY().Left().Width(SIDE_WIDTH - UPGRADE_WIDTH - BUTTON_GAP); };
    const auto right = [](Builder node) { return node.FillY().Right().Width(UPGRADE_WIDTH); };

    const Builder locked = row.Child("Locked").Fill();
    const Builder message = TextRow(left(locked.Child("Message")), 10, 0.5f);
    Icon(Square(message.Child("Lock"), 20), "lock", MUTED);
    view.lockedMessage = Label(message.Child("Label"), BUTTON.In(MUTED));
    const Builder link = right(locked.Child("Try"));
    view.tryButton = link.Add<Common::IndexableButton>();
    AsCommon(BrassButton(link));
    // Index 0 leaves the locked message standing without its link.
    view.tryButton->components = {OneOf(locked, {{}, link})};

    const Builder equip = left(row.Child("Owned"));
    view.equipButton = BuildEquipButton(equip);
    const Builder upgrade = right(row.Child("Upgrade"));
    view.upgradeButton = BuildUpgradeButton(upgrade);

    const Builder top = TextRow(right(row.Child("TopLevel")), 10, 0.5f);
    Icon(Square(top.Child("Crown"), 22), "crown", BRASS);
    view.maxLevelBox = top.Add<Common::CommonButton>();
    view.maxLevelBox->text = Label(top.Child("Label"), BUTTON.In(BRASS));

    // The equip button needs a chooser of its own because it stays while its neighbour changes:
    // layout 1 gives equip and upgrade, 2 gives equip and the top level line, 0 gives the locked
    // row alone.
    view.indexableLayout.push_back(OneOf(row, {locked, upgrade, top}));
    view.indexableLayout.push_back(OneOf(row, {{}, equip, equip}));
}

/// Rays gather behind the piano while its bonuses count up; then it flashes, and takes its new level.
void BuildUpgradeClip(Builder node, Builder stage, PianoEditView& view) {
    constexpr float COUNT_SECONDS = 0.7f;

    auto& sequencer = stage.Add<PianoUpgradeSequencer>();
    // Set before the clip is built, since the loop below adds its timers through it.
    sequencer.timerController = stage.Add<Ext::Quelt3D::ProgressTimeController>();
    view.animSequencer = sequencer;

    const Builder rays = node.Child("Rays").Centre(0, 16).Size(416, 416);
    Celebration::Rays(rays.Child("Wheel").Fill());

    Engine::Clip& clip = Celebration::Opening(node.Inactive());
    view.upgradeAnim = node.GetNode().Get<Engine::ClipPlayer>();
    // Times are in seconds, and their order carries the sequence. The rays are full at 0.9, OnNext
    // comes at 1.05, OnLevelUp at 1.25 while the rays are fading, and OnEnd at 1.55, just after
    // they have gone at 1.5.
    clip.Fade(rays.Add<Engine::GroupAlpha>(), {{0, 0}, {0.9f, 1}, {1.2f, 1}, {1.5f, 0}})
        .Scale(rays, {{0, 0.6f}, {1.2f, 1}})
        .Mark(0.01f, {&sequencer, &PianoUpgradeSequencer::OnPlay})
        .Mark(1.05f, {&sequencer, &PianoUpgradeSequencer::OnNext})
        .Mark(1.25f, {&sequencer, &PianoUpgradeSequencer::OnLevelUp})
        .Mark(1.55f, {&sequencer, &PianoUpgradeSequencer::OnEnd});
    // The two counts overlap, running from 0.1 to 0.8 and from 0.3 to 1.0, so both are over before
    // OnNext at 1.05. A longer COUNT_SECONDS would need the later marks moved too.
    for (const float start : {0.1f, 0.3f}) {
        clip.Mark(start, {&sequencer.timerController->AddTimer(COUNT_SECONDS), &Ext::Quelt3D::ProgressTimer::Play});
    }
    Celebration::Pulse(clip, stage.Find("Picture"), 1.05f);
}

}  // namespace

void BuildPianoEditPopup(Builder root) {
    auto& popup = root.Add<View::Pop::Content::PianoEditPopup>();
    // The gold stays in sight, but a shop that the top bar opened would lie under this popup.
    Shield(root.Child("TopBarShield").FillX().Top().Height(TOP_BAR_HEIGHT));
    const Builder page = PopupPage(root, popup, /*keepsTopBar=*/true);

    auto& view = page.Add<PianoEditView>();
    view.blurLinker = page.Add<BackdropBlurLinker>();
    view.blurAuto = page.Add<BackdropBlurAutoObject>();
    view.blurAuto->target = SHARED_BLUR;
    // Each clock gets a child node of its own, because Clock adds a player to the node it is
    // given.
    view.pianoAlphaUnif = PianoParts::Clock(page.Child("PianoClock"), 4);
    view.gaugePassUnif = PianoParts::Clock(page.Child("ButtonClock"), 2);

    const HeaderParts header = PageHeader(page);
    AsClose(header.back, popup);
    header.title->GetRectTransform().SetWidth(BODY_SIZE.x - TOUCH);
    // Has to come before BuildStage, which stores the piano and the emblem through it. The page's
    // title doubles as the label for the piano's name.
    view.pianoInfo = page.Add<Common::PianoInfo>();
    view.pianoInfo->pianoName = header.title;

    const Builder body = page.Child("Body").Centre(0, -60).Size(BODY_SIZE);
    const Builder stage = body.Child("Stage").Left().FillY().Width(STAGE_WIDTH);
    BuildStage(stage, view);
    // Runs after BuildStage because it looks up the Gathering and Picture nodes made there.
    BuildUpgradeClip(stage.Find("Gathering"), stage, view);

    const auto side = [body](const char* name) { return body.Child(name).Right().Width(SIDE_WIDTH); };
    BuildBonuses(side("Bonuses").Top().Height(184), view);
    BuildCondition(side("Condition").Top(200).Height(184), view);
    BuildButtons(side("Buttons").Bottom().Height(TOUCH), view);
    popup.view = view;
}

void BuildPianoEditBackPopup(Builder root) {
    auto& popup = root.Add<View::Pop::Content::PianoEditBackPopup>();
    // The hall leaves out the height of the top bar, so the plate and pictures inside it begin
    // beneath the bar.
    const Builder hall = FadeIn(root.Fill().Child("Hall").Fill(0, TOP_BAR_HEIGHT, 0, 0));
    Plate(hall, INK);

    auto& view = hall.Add<PianoEditBackView>();
    view.background = PictureSlot(hall.Child("Back").Fill());
    view.background->SetKeepsAspect(false);
    // The lanes are twice the stage's width, 928, and far fainter than those of the edit popup:
    // alpha 0.12 against 0.55.
    view.track = PictureSlot(hall.Child("Lanes").FillY().Width(STAGE_WIDTH * 2));
    view.track->SetKeepsAspect(false);
    view.track->SetColor(Color::White().WithAlpha(0.12f));
    popup.blindBase = SharedStatus::Of(Blind(hall.Child("Blind").Fill()));
    popup.view = view;
}

}  // namespace Program

/*
 * Builds two sibling pages under one screen root: one that sets an offset for touch and one for
 * music, each with a slider and two arrows, and one with a round pad to tap. BuildSyncSetting adds
 * the SyncSettingView, gets the page node from ScreenRoot, and builds both pages in it. The
 * helpers lay out nodes and store references to the controls in a view component on the same page.
 * Presses and taps are not handled here, and clips are only defined, for the views to play.
 */
#include "scenes/play/calibration.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/controls/slider.h"
#include "platform/engine/graphics/group_alpha.h"
#include "play/judging/game_touches.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "screens/calibration/advanced_setting_slider.h"
#include "screens/calibration/advanced_setting_view.h"
#include "screens/calibration/simple_play_view.h"
#include "screens/calibration/sync_setting_view.h"
#include "toolkit/animation/keyframes.h"
#include "toolkit/components/active_optimizer.h"
#include "toolkit/components/object_toggle_activator.h"
#include "toolkit/engine/box2d.h"
#include "views/widgets/common_button.h"

namespace Program {

using namespace Kit;
using namespace View::Content;

using Ext::Quelt3D::UI::Keyframes;

namespace {

constexpr float PAGE_WIDTH = 880;
constexpr float HEADER_TOP = 16;

/// A mark under every fifth step. An offset runs both ways from the middle, so the track is not filled.
Engine::Slider& OffsetSlider(Builder node) {
    // Eight gaps need nine marks, so the loop below includes MARKS itself. Mark i stands at i / 8
    // of the track: mark 4, at 0.5, is the taller middle one, and mark 8 is at the right end.
    constexpr int MARKS = 8;

    Engine::Slider& slider = Slider(node, Color::Clear());
    for (int i = 0; i <= MARKS; ++i) {
        const bool middle = i == MARKS / 2;
        // Slider has to run first, as it puts the Track that Find looks for under the node. The
        // pivot is a mark's top edge, so the middle one is longer only downwards.
        const Builder mark =
            node.Find("Track").Child("Mark").Anchor(static_cast<float>(i) / MARKS, 0.5f).Pivot(0.5f, 1);
        Plate(mark.At(0, -18).Size(2, middle ? 12 : 6), middle ? MUTED : LINE, 1);
    }
    return slider;
}

View::Common::CommonButton& StepArrow(Builder node, std::string_view icon) {
    Ring(node.Size(TOUCH, TOUCH), LINE);
    return AsCommon(IconButton(node, icon, IVORY));
}

Sync::AdvancedSettingSlider& BuildOffset(Builder card) {
    auto& offset = Panel(card).Add<Sync::AdvancedSettingSlider>();
    offset.header = Label(card.Child("Header").Left(32).Top(20).Size(560, 40), NAME.Sized(30).Fitted());
    offset.description = Label(card.Child("Description").Left(32).Top(60).Size(620, 26), CAPTION.Fitted());
    offset.status = Label(card.Child("Status").Right(32).Top(22).Size(220, 56), FIGURE.Sized(44).Right());
    offset.statusColor = Tints(card, {offset.status}, {IVORY, BRASS});

    const Builder row = card.Child("Row").FillX(32, 32).Bottom(22).Height(TOUCH);
    offset.arrowL = StepArrow(row.Child("Less").Left(), "minus");
    // The insets keep an arrow's width, TOUCH, and a gap of 16 free at both ends.
    offset.slider = OffsetSlider(row.Child("Slider").Fill(TOUCH + 16, 0, TOUCH + 16, 0));
    offset.arrowR = StepArrow(row.Child("More").Right(), "plus");
    return offset;
}

Sync::AdvancedSettingView& BuildSliders(Builder page) {
    auto& view = page.Add<Sync::AdvancedSettingView>();
    const HeaderParts header = PageHeader(page, {}, HEADER_TOP);
    view.back = header.back;
    view.title = header.title;

    // Two cards of 184 and a gap of 16 take 384 of the 480 units, which leaves 96 for the foot and
    // the 8 below it.
    const Builder body = page.Child("Body").CentreY(-32).Size(PAGE_WIDTH, 480);
    view.touchSlider = BuildOffset(EaseIn(body.Child("Touch").FillX().Top().Height(184)));
    view.musicSlider = BuildOffset(EaseIn(body.Child("Music").FillX().Top(200).Height(184), {.delay = 0.06f}));

    const Builder foot = FadeIn(body.Child("Foot").FillX().Bottom(8).Height(TOUCH), 0.12f);
    // Both buttons are placed from the right edge; the 244 moves this one clear of Apply.
    const ButtonParts reset = OutlineButton(foot.Child("Default").Right(244));
    view.resetDefault = reset;
    view.resetDefaultButtonText = reset.label;
    const ButtonParts apply = BrassButton(foot.Child("Apply").Right());
    view.apply = apply;
    view.applyButtonText = apply.label;
    return view;
}

/// A ring of that colour that spreads from the pad.
Ref<Ext::Quelt3D::UI::UIAnim> Ripple(Builder node, Color color) {
    // The ring is drawn with alpha 0, so it does not show at rest. Its growth slows down: after
    // 0.2 of the 0.4 seconds three quarters of it are done, and the scale is 1.2625.
    return Keyframes(node.Fill())
        .Scale(node, {{0, 1, Ext::Quelt3D::Easing::QuadEaseOut}, {0.4f, 1.35f}})
        .Alpha(Ring(node, color.WithAlpha(0), Engine::Shape::ROUND, 4), {{0, 1}, {0.4f, 0}});
}

/// The round pad that beats, and that the player taps.
void BuildPad(Builder pad, Sync::SimplePlayView& view) {
    // This is 280 wider and 60 taller than the 200 by 200 pad, so a tap just beside the disc is
    // still within the box.
    view.touchBox = pad.Add<Ext::Quelt3D::Box2d>();
    view.touchBox->size = {480, 260};

    view.beatGuide = Glow(pad.Child("Guide").Fill(), BRASS.WithAlpha(view.beatGuideMinAlpha), 64);
    const Builder disc = pad.Child("Disc").Fill();
    Plate(disc, Color::White(), Engine::Shape::ROUND).SetFill(TOUR).SetOutline(BRASS, 2);
    view.beat = Keyframes(disc).Scale(disc, {{0, 1.08f, Ext::Quelt3D::Easing::QuadEaseOut}, {1, 1}});
    view.success = Ripple(pad.Child("Success"), GOOD);
    view.miss = Ripple(pad.Child("Miss"), WARNING);

    const auto sign = [&](const char* state, std::string_view icon, Color color) -> Ref<Engine::Node> {
        return Icon(pad.Child(state).Size(56, 56).Inactive(), icon, color).GetNode();
    };
    // Each sign is created inactive, and the activator gets them as a plain list, so their order
    // matters.
    view.activator = pad.Add<Ext::Quelt3D::ObjectToggleActivator>().With(
        {sign("Intro", "clock", MUTED), sign("Ready", "clock", IVORY), sign("Play", "note", IVORY),
         sign("Done", "check", GOOD)});
}

void BuildTapping(Builder page) {
    auto& view = page.Add<Sync::SimplePlayView>();
    view.touches = page.Add<Ingame::Play::Unit::GameTouches>();

    view.title = Label(page.Child("Title").Top(36).Width(PAGE_WIDTH), TITLE.Fitted());
    view.descUpperHeader = Label(page.Child("Kicker").Top(104).Width(PAGE_WIDTH), OVERLINE.Centred());
    view.descHeader = Label(page.Child("Heading").Top(128).Width(PAGE_WIDTH), NAME.Centred().Fitted());
    view.desc = Label(page.Child("Description").Top(168).Size(PAGE_WIDTH, 48), CAPTION.Centred().Wrapped().Fitted());

    const Builder pad = page.Child("Pad").CentreY(-40).Size(200, 200);
    BuildPad(pad, view);
    view.intro = page.Add<Engine::ClipPlayer>();
    // The rise ends at -40, the height given to the pad above; change both together, or the clip
    // leaves the pad somewhere else. The GroupAlpha sits on the pad, so the disc, ripples and
    // signs fade in as one.
    view.intro->Add("Intro")
        .Fade(pad.Add<Engine::GroupAlpha>(), {{0, 0}, {0.4f, 1}})
        .MoveY(pad, {{0, -64}, {0.5f, -40}});

    // The three buttons form a row, centred at -244, 0 and 244.
    const ButtonParts advanced = TextButton(page.Child("Advanced").Bottom(MARGIN).CentreX(-244));
    view.advanced = advanced;
    view.advancedButtonText = advanced.label;
    const ButtonParts start = OutlineButton(page.Child("Start").Bottom(MARGIN));
    view.start = start;
    view.startButtonText = start.label;
    const ButtonParts apply = BrassButton(page.Child("Apply").Bottom(MARGIN).CentreX(244));
    view.apply = apply;
    view.applyButtonText = apply.label;
}

}  // namespace

void BuildSyncSetting(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("SyncSetting");
    auto& view = root.Add<SyncSettingView>();
    const Builder page = ScreenRoot(root, view);

    const Builder sliders = page.Child("Sliders").Fill();
    view.advancedView = BuildSliders(sliders);
    view.activeOptimizer = sliders.Add<Ext::Quelt3D::ActiveOptimizer>();

    BuildTapping(page.Child("Tapping").Fill().Inactive());
}

}  // namespace Program

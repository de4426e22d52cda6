/*
 * Builds the node trees laid over the play field: the intro, the pause menu, the game over screen
 * and the retry question. Each public function adds its view to the given root, builds the
 * children, hands the view the parts it works with and returns it. The pause menu and the retry
 * question share one dialog frame, while the intro and the game over screen are animated by clips
 * on a ClipPlayer. A clip is bound to its targets when it is added, so the nodes have to be built
 * first. The intro starts transparent; the other three switch their root inactive.
 */
#include "scenes/play/play_overlays.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "platform/engine/graphics/image.h"
#include "play/views/game_intro.h"
#include "play/views/gameover_view.h"
#include "play/views/pause_menu_view.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "screens/calibration/retry_view.h"
#include "screens/labels/composer_info.h"
#include "screens/labels/difficult_label.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "views/widgets/common_button.h"

namespace Program {

using namespace Kit;
using namespace View::Content;

using Engine::Easing;
using Engine::GroupAlpha;
using View::Common::ComposerInfo;

namespace {

constexpr Color NIGHT = Color::Hex(0x05070f);

/// Without a picture it leaves the empty medallion in sight.
class Portrait : public Engine::Image {
protected:
    void BuildMesh(Engine::Mesh& mesh) override {
        if (CurrentSprite()) Image::BuildMesh(mesh);
    }
};

// The status is taken from the whole node, so it covers the disc and the picture together, whereas
// Portrait leaves out the picture alone.
void BuildMedallion(Builder node, ComposerInfo& info) {
    Plate(node.Child("Disc").Fill(4), Color::White(), Engine::Shape::ROUND).SetFill(TOUR).SetOutline(BRASS, 2);
    info.picture = node.Child("Picture").Fill().Add<Portrait>();
    info.pictureStatus = View::SharedStatus::Of(node);
}

// The frame and the text of the badge are both targets of one IndexedColor, so a single index into
// DIFFICULTIES colours them alike.
void BuildDifficulty(Builder node, ComposerInfo& info) {
    const BadgeParts badge = Badge(node, NORMAL);
    info.difficult = node.Add<View::Common::DifficultLabel>();
    info.difficult->text = badge.label;
    info.difficult->color = node.Add<Ext::Quelt3D::UI::IndexedColor>().With({badge.frame, badge.label},
                                                                            {DIFFICULTIES.begin(), DIFFICULTIES.end()});
}

/// The way through the intro, in seconds: in by `arrived`, and out between `leaves` and `gone`.
struct IntroTiming {
    // Points on the clip's own clock, not durations. The words come in latest, at `arrived` +
    // 0.25, and that has to stay below `leaves` or their keys would run out of order.
    float arrived, leaves, gone;
    float shade;  ///< How far the field is darkened.
};

// Adds one named clip to the root's player; BuildIntro calls it twice for the same tree. The
// targets are found by path, so renaming Shade, Card, Medallion or Words in BuildIntro means
// changing the paths here too.
void AddIntroClip(Builder root, std::string name, IntroTiming timing) {
    const auto [arrived, leaves, gone, shade] = timing;
    // Four keys: clear at `delay`, full at `arrived` + `delay`, held until `leaves`, clear again
    // at `gone`. The delay moves only the way in, so all parts leave together. The words of
    // "First" have the keys 0.15, 0.65, 2.2 and 2.7.
    const auto inAndOut = [&](float delay, float alpha = 1) -> Engine::Keys<float> {
        return {{delay, 0}, {arrived + delay, alpha}, {leaves, alpha}, {gone, 0, Easing::InOut}};
    };
    const Builder medallion = root.Find("Card/Medallion");
    const Builder words = root.Find("Card/Words");

    root.Ensure<Engine::ClipPlayer>()
        .Add(std::move(name))
        .Fade(root.Find("Shade").Ensure<Engine::Image>(), inAndOut(0, shade))
        .Fade(medallion.Ensure<GroupAlpha>(), inAndOut(0))
        .Scale(medallion, {{0, 0.84f}, {arrived * 1.4f, 1, Easing::Back}})
        .Fade(words.Ensure<GroupAlpha>(), inAndOut(0.15f))
        .MoveY(words, {{0.15f, -18}, {arrived + 0.25f, 0}, {leaves, 0}, {gone, 10, Easing::In}});
}

/// A panel over the blurred field.
Builder Dialog(Builder root, Vec2 size) {
    Shield(root.Inactive());
    FadeIn(Blind(root.Child("Blind").Fill()));

    const Builder dialog = EaseIn(root.Child("Dialog").Size(size), {.seconds = 0.2f, .from = {0, -10}, .scale = 0.96f});
    Glow(dialog.Child("Shadow").Fill(0, 16, 0, -16), Color::Black().WithAlpha(0.4f), 64, CORNER);
    return Panel(dialog.Child("Panel").Fill());
}

// The text may be left out when the view is to fill it in later, as BuildRetry does by keeping the
// returned label.
Engine::Text& DialogTitle(Builder panel, std::string_view text = {}) {
    Flourish(panel.Child("Flourish").Top(88));
    return Label(panel.Child("Title").FillX(MARGIN, MARGIN).Top(30).Height(48), TITLE.Fitted(), text);
}

/// `side` is -1 for the left answer and 1 for the right.
Builder Answer(Builder panel, const char* name, float side) {
    // The centres stand 122 to either side of the middle, 244 apart.
    return panel.Child(name).Bottom(32).CentreX(side * 122);
}

}  // namespace

Ingame::Play::GameIntro& BuildIntro(Builder root) {
    auto& intro = root.Add<Ingame::Play::GameIntro>();
    // Shade, medallion and words all begin at alpha 0, so nothing of them shows until a clip
    // plays. This stands in for an inactive root.
    root.Child("Shade").Fill().Add<Engine::Image>().SetColor(NIGHT.WithAlpha(0));

    const Builder card = root.Child("Card").Centre(0, 30).Size(880, 380);
    auto& info = card.Add<ComposerInfo>();
    intro.singleComposerInfo = info;

    const Builder medallion = card.Child("Medallion").CentreY(92).Size(184, 184);
    medallion.Add<GroupAlpha>().SetAlpha(0);
    Glow(medallion.Child("Glow").Fill(), BRASS.WithAlpha(0.16f), 120);
    BuildMedallion(medallion, info);

    // As large as the card, so the texts keep their places when the clip slides the whole box from
    // -18 to its rest at 0.
    const Builder words = card.Child("Words").Size(880, 380);
    words.Add<GroupAlpha>().SetAlpha(0);
    info.composerName =
        Label(words.Child("Composer").FillX().Top(212).Height(24), OVERLINE.Sized(16).Centred().Fitted());
    info.title = Label(words.Child("Title").FillX().Top(238).Height(72), DISPLAY.Sized(56).Centred().Fitted());
    BuildDifficulty(words.Child("Difficulty").Top(322), info);

    // AddIntroClip looks up the nodes and their GroupAlpha, so both calls stay below the code that
    // builds them.
    AddIntroClip(root, "First", {.arrived = 0.5f, .leaves = 2.2f, .gone = 2.7f, .shade = 0.78f});
    // The last notes of the piece before are still falling behind this one.
    AddIntroClip(root, "Medley", {.arrived = 0.4f, .leaves = 1.5f, .gone = 2, .shade = 0.3f});
    // Assigned last, when the root has its ClipPlayer with both clips.
    intro.singleAnim = root;
    return intro;
}

Ingame::PauseMenuView& BuildPauseMenu(Builder root) {
    auto& menu = root.Add<Ingame::PauseMenuView>();
    const Builder panel = Dialog(root, {600, 408});
    DialogTitle(panel, "Paused");

    const Builder card = panel.Child("Card").FillX(66, 48).Top(122).Height(160);
    auto& info = card.Add<ComposerInfo>();
    // The medallion is 152 wide and the texts begin at 180, which leaves a gap of 28. Downwards,
    // the title ends at 28 + 88 = 116, and the badge follows at 128.
    BuildMedallion(card.Child("Medallion").Left().Size(152, 152), info);
    info.composerName = Label(card.Child("Composer").FillX(180, 0).Top(2).Height(22), OVERLINE.Fitted());
    info.title = Label(card.Child("Title").FillX(180, 0).Top(28).Height(88), HEADING.Sized(34).Wrapped().Fitted());
    BuildDifficulty(card.Child("Difficulty").Left(180).Top(128), info);
    menu.composer = info;

    menu.leaveButton = AsCommon(OutlineButton(Answer(panel, "Leave", -1)));
    menu.continueButton = AsCommon(BrassButton(Answer(panel, "Continue", 1)));
    return menu;
}

Ingame::GameoverView& BuildGameover(Builder root) {
    auto& view = root.Add<Ingame::GameoverView>();
    Engine::Image& shade = Shield(root.Inactive());
    // The same alpha as the last key of the clip below. The title's height of 72 and the rule's
    // width of 160 also match their last keys, so a change to one needs a change to the other.
    shade.SetColor(NIGHT.WithAlpha(0.86f));

    Engine::Shape& glow = Glow(root.Child("Glow").CentreY(60).Size(560, 200), FELT, 280);
    const Builder title = root.Child("Title").CentreY(72).Size(800, 112);
    Engine::Text& words = Label(title, DISPLAY.Sized(88).Centred(), "Game over");
    const Builder rule = root.Child("Rule").CentreY(4).Size(160, 2);
    Plate(rule, FELT, 1);

    const Builder foot = root.Child("Foot").CentreY(-84);
    view.button = AsCommon(BrassButton(foot.Child("Next")));

    view.anim = root.Add<Engine::ClipPlayer>();
    // The parts overlap: the glow flares to 0.42 at 0.3 s and then sinks to 0.2, the title settles
    // at 0.9 s, and the rule has grown from nothing to its full width at 1 s.
    view.anim->Add("Gameover")
        .Fade(shade, {{0, 0}, {0.6f, 0.86f}})
        .Fade(glow, {{0, 0}, {0.3f, 0.42f}, {1.4f, 0.2f}})
        .Fade(words, {{0.15f, 0}, {0.8f, 1}})
        .MoveY(title, {{0.15f, 96}, {0.9f, 72}})
        .Resize(rule, {{0.4f, {0, 2}}, {1, {160, 2}}})
        // Held back, so that a finger that is still playing does not press it.
        .Show(foot, 0.9f)
        .Fade(foot.Add<GroupAlpha>(), {{0.9f, 0}, {1.3f, 1}});
    return view;
}

Sync::RetryView& BuildRetry(Builder root) {
    auto& view = root.Add<Sync::RetryView>();
    const Builder panel = Dialog(root, {560, 304});

    // Title and message are built without text and kept in the view. The message fills the space
    // between the title and the two buttons.
    view.title = DialogTitle(panel);
    view.message = Label(panel.Child("Message").Fill(40, POPUP_TITLE_HEIGHT, 40, POPUP_BUTTONS_HEIGHT),
                         BODY.Centred().Wrapped().Fitted().In(MUTED));
    view.btnCancel = AsCommon(OutlineButton(Answer(panel, "BtnCancel", -1)));
    view.btnOk = AsCommon(BrassButton(Answer(panel, "BtnOk", 1)));
    return view;
}

}  // namespace Program

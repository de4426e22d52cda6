/*
 * Builds the popups that show a composer's experience and level gains, and registers them, along
 * with the detail popup, under string keys. A builder gets an empty root, adds the popup
 * component, lays out a framed panel and stores references to its labels, gauges and clip players
 * in the popup's fields. The animations are written as clips at build time, so later playing needs
 * only those references. Order matters inside a builder: a field has to be filled by its helper
 * before another step reads it.
 */
#include "scenes/composer_stat/composer_stat_popups.h"

#include "scenes/composer_stat/composer_detail_template.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/result/celebration.h"
#include "scenes/result/result_widgets.h"
#include "screens/composer_stat/goal_gauge_popup.h"
#include "screens/composer_stat/stat_up_popup.h"
#include "screens/composer_stat/total_stat_up_popup.h"
#include "toolkit/animation/animation_controller.h"
#include "toolkit/tasks/progress_timer.h"

namespace Program {

using namespace Celebration;
using namespace View::Content::ComposerStat;
using namespace View::Pop::Content;
using Engine::Builder;
using Engine::Clip;
using Engine::ClipPlayer;
using Engine::Ref;

namespace {

constexpr float PADDING = 40;

/// A panel with the popup's title and its OK button.
Builder Frame(Builder root, View::Pop::NoticePopup& popup, Engine::Vec2 size) {
    const Builder panel = Kit::PopupPanel(root, popup, size);
    Kit::PopupTitle(panel, popup);
    Kit::Ok(panel, popup);
    return panel;
}

/// A level that swells when its clip plays.
View::Common::ComposerStatLabel& BuildLevel(Builder node, Engine::Color color, Ref<ClipPlayer>& anim) {
    // The disc is a child of its own, so the pulse swells the disc and not the node that holds the
    // player. The player goes back through the anim parameter and the label through the return
    // value.
    const Builder disc = node.Size(LEVEL_DISC_SIDE, LEVEL_DISC_SIDE).Child("Disc");
    anim = node.Add<ClipPlayer>();
    Pulse(anim->Add("LevelUp"), disc, 0, 1.25f);
    return LevelDisc(disc, color);
}

// Puts the current level at the left end, the coming one at the right end and the gauge between
// them. In the 680 wide panel the bar is 680 - 2 * 40 = 600 wide, and the indent of 84 on both
// sides leaves 600 - 168 = 432 for the gauge, clear of the discs.
void BuildExpBar(Builder node, StatUpPopup& popup) {
    constexpr float INDENT = 84;

    const Builder current = node.Child("Current").Left();
    popup.leftStatLabel = BuildLevel(current, Kit::BRASS, popup.leftStatAnim);
    // BuildLevel has to run first, since it is what sets leftStatAnim. Only the current level
    // throws sparks; the coming one just swells.
    Sparks(*popup.leftStatAnim->DefaultClip(), current, 0, 76);
    popup.rightStatLabel = BuildLevel(node.Child("Coming").Right(), Kit::MUTED, popup.rightStatAnim);
    popup.gauge = Kit::ProgressBar(node.Child("Gauge").FillX(INDENT, INDENT).Height(14));
    popup.speedController = node.Add<SpeedController>();

    const Builder amounts = Kit::TextRow(node.Child("Amounts").FillX(INDENT, INDENT).CentreY(-28).Height(24), 6, 0.5f);
    const Kit::TextLook look = Kit::NUMBER.Sized(17);
    popup.expCurText = Kit::Label(amounts.Child("Current"), look);
    Kit::Label(amounts.Child("Slash"), look.In(Kit::MUTED), "/");
    popup.expMaxText = Kit::Label(amounts.Child("Needed"), look.In(Kit::MUTED));

    // The component and its player sit on the outer node while the clip moves the inner line. The
    // place therefore stays put as the text drops in from an offset of -8.
    const Builder place = node.Child("Description").FillX(INDENT, INDENT).CentreY(30).Height(28);
    const Builder line = Kit::TextRow(place.Child("Line").Fill(), 10, 0.5f);
    popup.description = place.Add<Description>();
    popup.description->head = Kit::Label(line.Child("Head"), Kit::BODY.Fitted());
    popup.description->text = Kit::Label(line.Child("Text"), Kit::NUMBER.Sized(19).In(Kit::BRASS));
    popup.description->anim = place.Add<ClipPlayer>();
    Arrive(popup.description->anim->Add("Show"), line, 0, {0, -8});
}

/// Good news in a large word over a small line. Gives the player of its entrance.
ClipPlayer& BuildNews(Builder node, Ref<Engine::Text>& word, Ref<Engine::Text>& line) {
    // The whole node starts inactive, so the news stays unseen until something activates it. The
    // small line begins at 66, just under the word's height of 64.
    const Builder headline = node.Fill().Inactive().Child("Word").FillX().Top().Height(64);
    word = Kit::Label(headline, Kit::DISPLAY.In(Kit::BRASS).Fitted());
    line = Kit::Label(node.Child("Line").FillX().Top(66), Kit::BODY.Fitted());

    Stamp(Opening(node), headline.Pivot(0, 1), 0, 1.3f);
    // Ensure rather than Add, because the caller needs the player that already holds the entrance
    // written by Opening, not a second, empty one.
    return node.Ensure<ClipPlayer>();
}

// Shows the gain as one of three layouts in the same place (the counted total, a level up, the
// highest level) above a shared experience bar. Only the total is active when the popup is built.
void BuildStatUpPopup(Builder root) {
    auto& popup = root.Add<StatUpPopup>();
    const Builder panel = Frame(root, popup, {680, 520});

    const Builder portrait = panel.Child("Composer").Left(104).Top(116).Size(168, 168);
    const Builder rays = portrait.Child("Rays").Size(300, 300).Inactive();
    Rays(Kit::FadeIn(rays));
    popup.targetImage = Kit::Medallion(portrait.Child("Medallion").Fill());

    const Builder words = panel.Child("Words").FillX(308, PADDING).Top(132).Height(140);
    popup.messageLabel.push_back(Kit::Label(words.Child("Name").FillX().Top(), Kit::NAME.Fitted()));

    const Builder news = words.Child("News").Fill(0, 40, 0, 0);
    // All three cover the same area, so only one should be active at a time. BuildNews switches
    // the other two off.
    const Builder total = news.Child("Total").Fill(), up = news.Child("StatUp"), top = news.Child("MaxStat");
    const Builder amount = Kit::TextRow(total.Child("Amount").FillX().Top().Height(64), 2);
    Kit::Label(amount.Child("Plus"), Kit::FIGURE.In(Kit::BRASS), "+");
    popup.totalExpValue = Kit::Label(amount.Child("Value"), Kit::FIGURE.In(Kit::BRASS));
    popup.totalExpText = Kit::Overline(total.Child("Caption").FillX().Top(68));
    // Only the player of the highest level news is kept in the popup; the one for the level up
    // news is dropped here.
    BuildNews(up, popup.statUpText, popup.statUpDescText);
    popup.animMaxStat = BuildNews(top, popup.maxStatText, popup.maxStatDescText);

    popup.totalExpLayout = total;
    popup.statUpLayout = up;
    popup.maxStatLayout = top;
    // Ties the rays to the layouts: they are off while the total is active and on when it is not,
    // so code that changes the layout need not touch them. The callback hangs on the panel, not on
    // the rays it switches off, and copies its references because the locals are gone when it
    // runs.
    Kit::KeepUp(panel, [rays = Ref(rays.GetNode()), counting = popup.totalExpLayout] {
        rays->SetActive(!View::Elements::IsActive(counting));
    });

    BuildExpBar(panel.Child("Bar").FillX(PADDING, PADDING).Top(316).Height(68), popup);
    // Must follow BuildExpBar, which fills all three of these references.
    popup.anims = {popup.leftStatAnim, popup.rightStatAnim, popup.description->anim};

    popup.skipButton = SkipButton(panel.Child("Skip").Right(PADDING).Bottom(32));
}

// Shows the new level on a seal. The swell, the sparks and the controller's events share one
// moment, 0.7 into the opening clip, so a change of LEVEL_UP_TIME moves them together.
void BuildTotalStatUpPopup(Builder root) {
    constexpr float LEVEL_UP_TIME = 0.7f;

    auto& popup = root.Add<TotalStatUpPopup>();
    const Builder panel = Frame(root, popup, {560, 536});
    Kit::PopupMessage(panel.Child("Message").FillX(PADDING, PADDING).Top(102).Height(28), popup);

    const Builder place = panel.Child("Emblem").Top(168).Size(184, 184);
    const Builder rays = place.Child("Rays").Size(330, 330).Inactive();
    Rays(Kit::FadeIn(rays));
    // State 0 shows nothing and state 1 shows the rays, hence the null entry in front.
    popup.stateComponents.push_back(Kit::OneOf(place, {nullptr, rays}));

    const Builder seal = Seal(place.Child("Seal").Fill(), Kit::BRASS);
    Kit::Icon(seal.Child("Icon").CentreY(36).Size(44, 44), "piano", Kit::BRASS);
    popup.stat = Kit::Label(seal.Child("Stat").FillX(20, 20).CentreY(-16), Kit::TITLE.Fitted());

    popup.player = Kit::RisingComments(panel.Child("Comments").Top(416));

    auto& controller = panel.Add<Ext::Quelt3D::AnimationController>();
    Clip& clip = Opening(panel);
    // Opening comes first, so that the controller is given the player that holds the clip built
    // here.
    controller.anim = panel.Ensure<ClipPlayer>();
    popup.animCtrl = controller;

    Pulse(clip, seal, LEVEL_UP_TIME, 1.16f);
    Sparks(clip, place, LEVEL_UP_TIME, 136);
    // The event number is copied because the loop's variable no longer exists when the mark fires.
    // The controller can be held by reference, as it is the component on the panel and not a
    // local.
    for (const int event : {0, 1}) {
        clip.Mark(LEVEL_UP_TIME, {&controller, [&controller, event] { controller.OnEventAtIndex(event); }});
    }
}

// Shows progress as "current / max" over a gauge. The slash is fixed text; the numbers on both
// sides are left empty for the popup to fill.
void BuildGoalGaugePopup(Builder root) {
    auto& popup = root.Add<GoalGaugePopup>();
    const Builder panel = Frame(root, popup, {560, 380});
    Kit::PopupMessage(panel.Child("Message").FillX(PADDING, PADDING).Top(102).Height(28), popup);

    const Builder amounts = Kit::TextRow(panel.Child("Amounts").FillX().Top(148).Height(60), 10, 0.5f);
    popup.current = Kit::Label(amounts.Child("Current"), Kit::FIGURE.In(Kit::BRASS));
    Kit::Label(amounts.Child("Slash"), Kit::FIGURE.In(Kit::MUTED), "/");
    popup.max = Kit::Label(amounts.Child("Max"), Kit::FIGURE.In(Kit::MUTED));
    popup.gauge = Kit::ProgressBar(panel.Child("Gauge").FillX(64, 64).Top(224).Height(14));

    // The timer has a node of its own, so the opening clip can bring it in at 0.4 without
    // affecting the gauge or the amounts.
    const Builder clock = panel.Child("Timer");
    popup.timer = clock.Add<Ext::Quelt3D::ProgressTimer>();
    popup.timer->duration = 1;
    popup.timer->playAutomatically = popup.timer->ifInactiveThenAlwaysZero = true;
    Opening(panel).Show(clock, 0.4f).Lasting(0.5f);
}

}  // namespace

// Hands over functions and builds nothing yet. The keys are literals, so renaming one means
// changing it wherever that popup is asked for.
void RegisterComposerStatPopups() {
    Kit::RegisterPopup("Content/ComposerStatDetailPopup", &BuildComposerStatDetailPopup);
    Kit::RegisterPopup("Content/StatUpPopup", &BuildStatUpPopup);
    Kit::RegisterPopup("Content/TotalStatUpPopup", &BuildTotalStatUpPopup);
    Kit::RegisterPopup("Content/GoalGaugePopup", &BuildGoalGaugePopup);
}

}  // namespace Program

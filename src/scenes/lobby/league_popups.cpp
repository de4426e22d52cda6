/*
 * Builds three league popups, each on a root of its own. The result and the total rank-up share
 * BuildRankingPopup, which sets a medal and a message over a ranking table; they differ in width,
 * in the outcome columns and in the skip button. The tier change has a stage of its own, where one
 * medal gives way to another. Its clip is only defined here, and playing it is left to the popup.
 */
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/graphics/group_alpha.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/league_widgets.h"
#include "scenes/kit/popup_frames.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/league_popups/league_ranking_popups.h"
#include "screens/league_popups/league_tier_change_popup.h"

namespace Program {

using namespace Kit;
using namespace View::Pop::Content;
using Engine::GroupAlpha;

namespace {

LeagueViews::LeagueRankingView& BuildTable(Builder node, bool withOutcome) {
    // With an outcome the score's title moves left by the width of those columns. The list gets
    // the same flag, so the titles stay over its cells.
    const float outcome = withOutcome ? LEAGUE_OUTCOME_WIDTH : 0;
    const TextLook title = OVERLINE.Sized(13).Fitted();

    auto& view = node.Add<LeagueViews::LeagueRankingView>();
    view.rank = Label(node.Child("Rank").Left(6).Top().Width(80), title);
    view.playerAndPrincipals = Label(node.Child("Player").Left(128).Top().Width(200), title);
    view.score = Label(node.Child("Score").Right(outcome + 14).Top().Width(112), title.Right());
    if (withOutcome) {
        // The reward takes the last 92 units and this title ends at 104, which leaves 12 between
        // them. Without an outcome neither field is set.
        view.placement = Label(node.Child("Placement").Right(104).Top().Width(150), title);
        view.reward = Label(node.Child("Reward").Right().Top().Width(92), title.Centred());
    }
    Divider(node.Child("Rule").FillX().Top(26));
    view.listView = LeagueRankingList(node.Child("List").Fill(0, 30, 0, 0), withOutcome);
    return view;
}

/// Gives the panel.
Builder BuildRankingPopup(Builder root, LeagueRankingPopupBase& popup, float width, bool withOutcome) {
    popup.forceBlind = true;
    const Builder panel = PopupPanel(root, popup, {width, 584});
    PopupTitle(panel, popup);
    // The medal ends at 36 + 96 = 132, so 140 clears it. The same inset on the right keeps the
    // message centred in the panel.
    PopupMessage(panel.Child("Message").FillX(140, 140).Top(POPUP_TITLE_HEIGHT - 2).Height(28), popup);
    popup.leagueTierObject = Medal(panel.Child("Tier").Left(36).Top(24), 96);
    popup.rankingView = BuildTable(panel.Child("Ranking").Fill(40, 152, 40, POPUP_BUTTONS_HEIGHT), withOutcome);
    Ok(panel, popup);
    return panel;
}

}  // namespace

void BuildLeagueResultPopup(Builder root) {
    BuildRankingPopup(root, root.Add<LeagueResultPopup>(), 880, /*withOutcome=*/true);
}

void BuildLeagueTotalRankUpPopup(Builder root) {
    auto& popup = root.Add<LeagueTotalRankUpPopup>();
    // Fills the panel, draws nothing, and takes no press until its node is made active.
    const Builder skip = BuildRankingPopup(root, popup, 680, /*withOutcome=*/false).Child("Skip").Fill().Inactive();
    popup.skipButton = Pressable(skip, CORNER, Color::Clear());
}

void BuildLeagueTierChangePopup(Builder root) {
    constexpr float APART = 132;

    auto& popup = root.Add<LeagueTierChangePopup>();
    popup.forceBlind = true;
    const Builder panel = PopupPanel(root, popup, {640, 528});
    PopupTitle(panel, popup);

    const Builder stage = panel.Child("Medals").FillX().Top(POPUP_TITLE_HEIGHT + 8).Height(192);
    const Builder before = stage.Child("Before");
    popup.prevTierObject = Medal(before, 160);

    // Up and down fill the same square, as only one of them is shown at a time.
    const Builder arrows = stage.Child("Direction").CentreX(-44).Size(40, 40);
    const Builder up = arrows.Child("Up").Fill(), down = arrows.Child("Down").Fill();
    Icon(up, "arrow_up", GOOD);
    Icon(down, "arrow_down", WARNING);

    const Builder after = stage.Child("After").CentreX(APART - 32);
    // Under "After", so that it grows and fades in together with the new medal.
    const Ref halo = Glow(after.Child("Halo").Size(150, 150), BRASS, 72);
    popup.nextTierObject = Medal(after.Child("Tier"), 176);

    const Builder name = panel.Child("TierName").FillX(40, 40).Top(316);
    popup.leagueTierName = Label(name, TITLE.Fitted());
    PopupMessage(panel.Child("Message").FillX(40, 40).Top(372).Height(32), popup);
    Ok(panel, popup);

    // Both take the same index: 0 is a rise, with the up arrow and a brass halo, and 1 a fall,
    // with the down arrow and a faint one. Keep the two lists in step.
    popup.tierChangeIndexes = {OneOf(arrows, {up, down}),
                               Tints(stage, {halo}, {BRASS.WithAlpha(0.4f), MUTED.WithAlpha(0.15f)})};

    // The old medal steps aside, and the new one takes the stage.
    popup.tierChangeAnimation = stage.Add<Engine::ClipPlayer>();
    // Each key is a time in seconds and a value. The old medal ends at -148 and 0.65 of its 160,
    // so it spans -200 to -96; the arrow spans -64 to -24, and the new medal starts at 100 - 88 =
    // 12. Nothing overlaps at the end, so a change to one of these numbers needs a look at the
    // others.
    popup.tierChangeAnimation->Add("Change")
        .MoveX(before, {{0.4f, 0}, {0.8f, -APART - 16}})
        .Scale(before, {{0.4f, 1}, {0.8f, 0.65f}})
        .Fade(before.Add<GroupAlpha>(), {{0.4f, 1}, {0.8f, 0.55f}})
        .Fade(arrows.Add<GroupAlpha>(), {{0.7f, 0}, {0.9f, 1}})
        .Scale(after, {{0.8f, 0.5f}, {1.15f, 1, Engine::Easing::Back}})
        .Fade(after.Add<GroupAlpha>(), {{0.8f, 0}, {1, 1}})
        .Fade(name.Add<GroupAlpha>(), {{0.9f, 0}, {1.2f, 1}});
}

}  // namespace Program

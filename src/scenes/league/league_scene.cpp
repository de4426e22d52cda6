/*
 * Builds the league screen's node tree and stores its parts in the fields of the view, page, card
 * and tab classes. BuildLeaguePlay runs first and makes the frame, header medal, card list, arrows
 * and menu. Cards, music rows and tabs come from callbacks: BuildCard goes to CardList,
 * BuildMusicRow to ComposerCardFrame and BuildComposerTab to MenuNavigator, so each works from the
 * node it is handed. Some steps need the result of an earlier one, such as the marker, which sits
 * inside a finished tab.
 */
#include "scenes/league/league_scene.h"

#include "core/app/locale_text.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/kit/composer_cards.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/league_widgets.h"
#include "screens/league/league_music_button.h"
#include "screens/league/league_play_view.h"
#include "screens/league/league_select_page.h"

namespace Program {

using namespace Kit;
using namespace View::Content::LeaguePlay::LeagueSelectPageUnit;
using Core::LocaleText::Get;
using Ext::Quelt3D::SharedStatus;

namespace {

constexpr int64_t LEAGUE_TEXT = 13000009;
constexpr int64_t SEASON_ENDS_TEXT = 20011005;
constexpr int64_t ROTATION_TEXT = 20013002;
constexpr int64_t RANK_TEXT = 20012000;
constexpr int64_t SCORE_TEXT = 20012004;

constexpr int COMPOSERS_A_DAY = 3;
// The width is also the menu's base size and the marker's width, and the height is that of the
// menu's node, so a change here carries through the whole menu.
constexpr Vec2 TAB_SIZE{304, 72};
constexpr float SCORE_WIDTH = 116;

// Adds three things to the row that MusicRow lays out: a count of players, a notice and the
// player's score. The first two join its line, while the score hangs from "Piece", which is looked
// up and not made here, so it must exist by then.
void BuildMusicRow(Builder cell) {
    auto& button = cell.Add<LeagueMusicButton>();
    const Builder line = MusicRow(cell, button, SCORE_WIDTH);

    const Builder players = TextRow(line.Child("Players"), 4);
    Icon(Square(players.Child("Icon"), 17), "person", MUTED);
    button.highestUserCountText = Label(players.Child("Count"), NUMBER.Sized(17).In(MUTED));

    // Starts hidden. The button gets only the node's status, since the words are fixed here.
    const Builder rotation = line.Child("Rotation").Inactive();
    Label(rotation, OVERLINE.In(GOOD).Fitted(), Get(ROTATION_TEXT, "Playable today"));
    button.rotationNoticeStatus = SharedStatus::Of(rotation);

    // 108 wide (116 - 8), a little less than the width given to MusicRow.
    const Builder score = cell.Find("Piece").Child("Score").Right(52).Size(SCORE_WIDTH - 8, 50);
    button.myScoreTitle = Label(score.Child("Caption").FillX().Top(), OVERLINE.Right().Fitted());
    button.myScore = Label(score.Child("Value").FillX().Bottom(), NUMBER.Right().Fitted());
    button.myScoreColor = Tints(score, {button.myScore}, {MUTED, IVORY, BRASS_LIGHT});
}

Common::LeagueInfoLabel& BuildInfo(Builder node) {
    auto& info = node.Add<Common::LeagueInfoLabel>();
    Icon(node.Child("Trophy").Left().Size(22, 22), "trophy", BRASS);
    info.tierGradeText = Label(node.Child("Tier").Left(32).Width(232), NAME.Fitted());

    // The countdown takes the last 124 units and these words stop 132 from the right, which leaves
    // 8 between them.
    Label(node.Child("Ends").Right(132).Width(176), OVERLINE.Right().Fitted(), Get(SEASON_ENDS_TEXT, "Season ends in"));
    info.leagueTimerLabel = Countdown(node.Child("Timer").Right().Width(124), NUMBER.Sized(19), 1);
    return info;
}

void BuildCard(Builder root) {
    auto& card = root.Add<LeagueMainCellView>();
    const ComposerCard parts = ComposerCardFrame(root, card, EASY.WithAlpha(0.4f), BuildMusicRow);

    // The label must be set before the next three lines, which write through it.
    card.label = parts.face.Add<LeagueMainLabel>();
    card.label->composerInfo = parts.composer;
    card.label->musicListView = parts.musics;
    card.label->leagueInfoLabel = BuildInfo(parts.head);
}

void BuildComposerTab(Builder node, int) {
    // Clears the banner, which ends at 12 + 96 = 108, by 12.
    constexpr float INDENT = 120;

    auto& tab = node.Add<LeagueMenuElement>();
    Panel(node.Child("Panel").Fill());
    // An empty node, in which BuildMenu puts the marker for the first tab.
    tab.selectionBase = node.Child("Seat");

    const Builder banner = node.Child("Banner").Left(12).Size(96, 48);
    Plate(banner.Child("Blank").Fill(1), IVORY.WithAlpha(0.06f), 6);
    tab.composerImage = PictureSlot(banner.Child("Picture").Fill());
    const Ref name = Label(node.Child("Name").FillX(INDENT, 12).Top(6).Height(32), NAME.Sized(24).Fitted());

    // The player's place and best score among the composer's players, each under its name.
    const Builder standing = TextRow(node.Child("Standing").FillX(INDENT, 12).Bottom(9).Height(24), 6);
    Label(standing.Child("RankCaption"), CAPTION.Sized(12), Get(RANK_TEXT, "Rank"));
    tab.topRankIcon = PlaceMark(Square(standing.Child("Place"), 24), 24);
    const Builder line = standing.Child("Line").Size(HAIRLINE, 16).Inactive();
    // KeepSize holds the size that a node already has, so the line is sized before this call.
    Plate(KeepSize(line), LINE);
    tab.verticalLine = SharedStatus::Of(line);
    Label(standing.Child("ScoreCaption"), CAPTION.Sized(12), Get(SCORE_TEXT, "Score"));
    tab.scoreText = Label(standing.Child("Score"), NUMBER.Sized(17).In(MUTED).Fitted());

    // The whole tab is the press area. It brings no words of its own, so the name is handed to the
    // button as its text.
    tab.button = AsCommon(Pressable(node, CORNER, IVORY.WithAlpha(0.08f)));
    tab.button->text = name;
}

LeagueMenuNavigator& BuildMenu(Builder node) {
    auto& menu = node.Add<LeagueMenuNavigator>();
    menu.baseSize = TAB_SIZE.x;
    menu.maxSizeRatio = 1;
    MenuNavigator(node, menu, COMPOSERS_A_DAY, BuildComposerTab);

    // Tab 0 and its seat exist only once MenuNavigator has run BuildComposerTab, so this must stay
    // below that call. There is one marker for all the tabs.
    const Builder marker = Builder(menu.GetMenu<LeagueMenuElement>(0)->selectionBase->GetNode()).Child("Marker");
    Plate(marker.Size(TAB_SIZE), Color::White(), CORNER).SetFill(BRASS.WithAlpha(0.1f)).SetOutline(BRASS, 2);
    menu.selection = marker;
    return menu;
}

void BuildLeaguePlay(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("LeaguePlay");
    auto& view = root.Add<View::Content::LeaguePlayView>();
    const ComposerScreen screen = ComposerScreenFrame(ScreenRoot(root, view), Get(LEAGUE_TEXT, "League"));

    // The medal is published once, as the screen opens, so a card that is made later would miss it.
    const Builder title = screen.header.Find("Title");
    // The medal is 52 across from MARGIN + 36, so it ends at MARGIN + 88, and the title is moved
    // to 10 past that.
    Medal(screen.header.Child("Medal").Left(MARGIN + 36), 52);
    title.Left(MARGIN + 98);

    auto& page = screen.page.Add<View::Content::LeaguePlay::LeagueSelectPage>();
    view.selectPage = page;
    view.back = screen.back;
    view.musicSoftMask = screen.musicMask;

    auto& cards = screen.cards.Add<LeagueMainScrollView>();
    // The list, both arrows and the menu take the same card width, which keeps the arrows and the
    // tabs in line with the card.
    CardList(screen.cards, cards, cards.touchLocks, COMPOSER_CARD_SIZE.x, BuildCard);
    page.mainScrollView = cards;
    page.categories = screen.categories;
    page.arrowL = CardArrow(screen.cards, /*isNext=*/false, COMPOSER_CARD_SIZE.x);
    page.arrowR = CardArrow(screen.cards, /*isNext=*/true, COMPOSER_CARD_SIZE.x);
    page.menuNavigator = BuildMenu(screen.foot.Child("Menu").Size(COMPOSER_CARD_SIZE.x, TAB_SIZE.y));
}

}  // namespace

void RegisterLeagueScene() {
    // Nothing is built yet: the function is handed over by address and runs when it is given a
    // SceneBuilder.
    Engine::Scenes::Register("LeaguePlay", &BuildLeaguePlay);
}

}  // namespace Program

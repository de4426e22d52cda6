/*
 * Lays out the lobby on a board of four columns and registers it along with six popups. The tour
 * and the collection take a column each and the league card the last two, with a row of four small
 * buttons below. BuildLobby makes the view and the league card, then has BuildTaskBar make the
 * buttons, which also adds the league button's states to the view. The page for choosing a tour
 * lies beside the board, inactive, and fills the whole page.
 */
#include "scenes/lobby/lobby_scenes.h"

#include "core/app/locale_text.h"
#include "platform/engine/scene/scenes.h"
#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/popup_frames.h"
#include "scenes/kit/screen_frames.h"
#include "scenes/lobby/lobby_parts.h"
#include "screens/lobby/lobby_view.h"

namespace Program {

using namespace Kit;
using namespace View::Content::Lobby::MainPageUnit;
using Ext::Quelt3D::SharedStatus;
using View::Content::LobbyView;

namespace {

constexpr Vec2 BOARD{1040, 528};
constexpr float GAP = 16;
constexpr float CARD_HEIGHT = 448;
// (1040 - 3 * 16) / 4 = 248.
constexpr float COLUMN = (BOARD.x - 3 * GAP) / 4;

constexpr int64_t LOCALE_TOUR_CAPTION = 13000010;
constexpr int64_t LOCALE_COLLECTION_CAPTION = 13000011;

// One step is a column and its gap, 264. Column 2 with a span of 2 starts at 528 and is 2 * 264 -
// 16 = 512 wide, so it ends at 1040, the board's edge. The last gap of a span is taken off, since
// it lies outside.
Builder InColumn(Builder node, int column, int span = 1) {
    const auto step = [](int columns) { return static_cast<float>(columns) * (COLUMN + GAP); };
    return node.Left(step(column)).Width(step(span) - GAP);
}

// The cards come in from left to right, each column 0.05 later than the one before. The league
// card and the button over its foot both use column 2, so they share a place and a delay and move
// as one.
Builder CardSlot(Builder node, int column, int span = 1) {
    return EaseIn(InColumn(node, column, span).Top().Height(CARD_HEIGHT),
                  {.delay = 0.05f * static_cast<float>(column)});
}

// The task button goes on the node before AsCommon is called, so that it is there to be wired.
// What AsCommon returns is dropped, because the caller needs the task button.
Ref<LobbyTaskButton> AsTask(const ButtonParts& parts) {
    auto& task = parts.node.Add<LobbyTaskButton>();
    AsCommon(parts);
    return task;
}

Ref<LobbyTaskButton> ModeCard(Builder slot, Color hue, std::string_view picture, std::string_view caption) {
    const Builder card = Card(slot.Child("Card").Fill(), hue);
    Picture(card.Child("Picture").Top(24).Size(COLUMN - 3, 288), picture);
    const Ref name = Label(card.Child("Name").FillX(24, 16).Bottom(58).Height(60), DISPLAY.Sized(46).Fitted());
    Label(card.Child("Caption").FillX(24, 16).Bottom(28), CAPTION.Fitted(), caption);

    // The card is pressed as a whole and Pressable is given no words, so the name is put in as the
    // label before AsTask passes the parts on.
    ButtonParts parts = Pressable(card);
    parts.label = name;
    return AsTask(parts);
}

// Places the node in its column too, so the caller gives only a bare child of the row.
Ref<LobbyTaskButton> RowButton(Builder node, int column, std::string_view icon) {
    const ButtonParts parts = PlainButton(InColumn(node, column).FillY());
    Icon(node.Child("Icon").Left(24).Size(26, 26), icon, BRASS);
    return AsTask(parts);
}

// Finds the node through the button and hangs a dot 4 outside its top right corner. The dot is
// hidden until the status that is returned shows it.
SharedStatus& Notice(const Ref<LobbyTaskButton>& button) {
    const Builder dot = Builder(button->GetNode()).Child("Notice").Right(-4).Top(-4).Inactive();
    NoticeDot(dot);
    return SharedStatus::Of(dot);
}

LobbyTaskBar& BuildTaskBar(Builder node, LobbyView& view) {
    using Core::LocaleText::Get;

    // 528 - 448 - 16 leaves a row 64 high.
    const Builder row = FadeIn(node.Child("Row").FillX().Bottom().Height(BOARD.y - CARD_HEIGHT - GAP), 0.12f);
    const auto piano = RowButton(row.Child("Piano"), 0, "piano");
    const auto shop = RowButton(row.Child("Shop"), 1, "shop");
    const auto post = RowButton(row.Child("Post"), 2, "mail");
    const auto info = RowButton(row.Child("Info"), 3, "person");
    const auto tour =
        ModeCard(CardSlot(node.Child("Tour"), 0), TOUR, "lobby/tour", Get(LOCALE_TOUR_CAPTION, "Play stage by stage"));
    const auto collection = ModeCard(CardSlot(node.Child("Collection"), 1), COLLECTION, "lobby/collection",
                                     Get(LOCALE_COLLECTION_CAPTION, "Pieces by composer"));

    // Until the player has scored, the league page's own Start button stands in this place.
    const Builder leagueButton = InLeagueFoot(CardSlot(node.Child("Foot"), 2, 2).Child("League")).Inactive();
    const auto league = AsTask(BrassButton(leagueButton));
    // Index 0 shows nothing and index 1 this button, which starts inactive to agree with 0.
    view.leagueStates.emplace_back(OneOf(node, {nullptr, leagueButton}));

    auto& bar = node.Add<LobbyTaskBar>();
    bar.buttons = {piano, shop, post, info, tour, collection, league};
    // Of the seven buttons only the piano, the post and the tour have a notice.
    bar.pianoNotice = Notice(piano);
    bar.postNotice = Notice(post);
    bar.tourNotice = Notice(tour);
    return bar;
}

void BuildLobby(Engine::SceneBuilder& scene) {
    const Builder root = scene.Root("Lobby");
    auto& view = root.Add<LobbyView>();
    const Builder page = ScreenRoot(root, view);

    // Half the top bar's height down, which centres the board in the space under the bar.
    const Builder main = page.Child("MainPage").CentreY(-TOP_BAR_HEIGHT / 2).Size(BOARD);
    view.leaguePage = BuildLeaguePage(CardSlot(main.Child("LeaguePage"), 2, 2));
    view.mainPage = main.Add<View::Content::Lobby::LobbyMainPage>();
    // Fills the whole board and not just the bottom row, because the mode cards and the league
    // button are its children too. It needs the mainPage set on the line above.
    view.mainPage->taskBar = BuildTaskBar(main.Child("TaskBar").Fill(), view);

    view.selectTourPage = BuildSelectTourPage(page.Child("SelectPage").Fill().Inactive());
    view.activeOptimizer = page.Add<Ext::Quelt3D::ActiveOptimizer>();
}

}  // namespace

void RegisterLobbyScenes() {
    Engine::Scenes::Register("Lobby", &BuildLobby);
    RegisterPopup("Content/TutorialPopup", &BuildTutorialPopup);
    // The name is what a popup is asked for by, and it need not resemble its builder's, as here
    // and in the next line. Change a name only together with those who ask for it.
    RegisterPopup("Content/LinkableImageListPopup", &BuildNewsPagesPopup);
    RegisterPopup("Content/LinkableImagePopup", &BuildLinkedPicturePopup);
    RegisterPopup("Content/LeagueResultPopup", &BuildLeagueResultPopup);
    RegisterPopup("Content/LeagueTotalRankUpPopup", &BuildLeagueTotalRankUpPopup);
    RegisterPopup("Content/LeagueTierChangePopup", &BuildLeagueTierChangePopup);
}

}  // namespace Program

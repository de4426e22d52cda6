/*
 * Builds the ranking page: a header that says what is ranked, a table with headings and a
 * scrolling list, and two buttons to jump to the top or to the player's own rank. Headings and
 * rows get their columns from the same four functions, which is what keeps them aligned. BuildRow
 * is the template of a list row and fills a RankingLabel with its parts. BuildRanking puts the
 * pieces together and hands them to RankingView and RankingPopup.
 */
#include "scenes/ranking/ranking_template.h"

#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "screens/ranking/ranking_popup.h"

namespace Program {

using namespace Kit;
using namespace View::Content::Ranking;

using Ext::Quelt3D::SharedStatus;
using View::Pop::Content::RankingPopup;

namespace {

constexpr float HEADER_TOP = 16;
constexpr float TABLE_WIDTH = 1040;
constexpr float INSET = 20;
constexpr float HEADINGS_HEIGHT = 48;
constexpr float ROW_HEIGHT = 64;
constexpr float ROW_RADIUS = 10;

// The columns, of a row and of the headings alike.
Builder RankColumn(Builder node) {
    return node.Left(8).FillY().Width(88);
}
Builder PlayerColumn(Builder node) {
    return node.Left(176).FillY().Width(440);
}
Builder ScoreColumn(Builder node) {
    return node.Right(188).FillY().Width(176);
}
Builder AccuracyColumn(Builder node) {
    return node.Right(24).FillY().Width(140);
}

void BuildRow(Builder cell) {
    auto& row = cell.Add<RankingLabel>();
    cell.Add<RankingCellView>().label = row;

    row.background = Plate(cell, RAISED, ROW_RADIUS);
    // Five times as wide as it is high, and 2 lower than the row: 310 by 62. It runs behind the
    // piano and the start of the name, and is half transparent so that they stay readable.
    row.pianoBackground = PictureSlot(cell.Child("Backdrop").Left(104).Size(5 * (ROW_HEIGHT - 2), ROW_HEIGHT - 2));
    row.pianoBackground->SetColor(Color::White().WithAlpha(0.5f));
    Engine::Shape& frame = Ring(cell.Child("Frame").Fill(), BRASS, ROW_RADIUS);

    const Builder rank = RankColumn(cell.Child("Rank"));
    row.rank = Label(rank, NUMBER.Sized(26).Centred().Fitted());
    row.rankStatus = SharedStatus::Of(rank);
    // Shares the rank's column. Each of the two labels has its own status, so one can be shown in
    // place of the other.
    const Builder outOfRank = RankColumn(cell.Child("OutOfRank"));
    row.outOfRank = Label(outOfRank, CAPTION.Centred().Fitted());
    row.outOfRankStatus = SharedStatus::Of(outOfRank);

    row.piano = PianoPicture(cell.Child("Piano").Left(112).Size(52, 52));
    const Builder who = TextRow(PlayerColumn(cell.Child("Who")), 14);
    row.nickname = Label(who.Child("Nickname"), BODY.Literal().Fitted());
    row.level = Label(who.Child("Level"), CAPTION);
    // The order counts: the score first, then the accuracy.
    row.values = {Label(ScoreColumn(cell.Child("Score")), NUMBER.Right().Fitted()),
                  Label(AccuracyColumn(cell.Child("Accuracy")), NUMBER.In(MUTED).Right().Fitted())};

    // Both take the same index. At 0 the frame is fully transparent and the texts are ivory; at 1
    // the frame, nickname and rank are all brass, which marks the row out.
    row.userTypeComponents = {Tints(cell, {frame}, {BRASS.WithAlpha(0), BRASS}),
                              Tints(cell, {row.nickname, row.rank}, {IVORY, BRASS})};
}

/// What is ranked: a piece, or a pack at one difficulty.
void BuildSubject(Builder node, RankingView& view) {
    const Builder music = TextRow(node.Child("Music").Fill(), 20);
    view.composerInfo = music.Add<Common::ComposerInfo>();
    view.composerInfo->title = Label(music.Child("Piece"), HEADING.Fitted());
    view.composerInfo->composerName = Label(music.Child("Composer"), OVERLINE.Fitted());
    view.composerInfo->difficult = DifficultyPill(music.Child("Difficulty"));

    // Fills the same space as the music row. The index in `indexableState` chooses between them: 0
    // for the piece, 1 for the total.
    const Builder total = TextRow(node.Child("Total").Fill(), 20);
    view.totalRankText = Label(total.Child("Heading"), HEADING.Fitted());
    view.difficultLabel = DifficultyPill(total.Child("Difficulty"));
    // A total has a difficulty but no level of its own to show.
    view.difficultLabel->showLevel = false;

    view.indexableState = {OneOf(node, {music, total})};
}

void BuildTable(Builder table, RankingView& view) {
    const Builder headings = table.Child("Headings").FillX(INSET, INSET).Top().Height(HEADINGS_HEIGHT);
    view.rankHeader = Label(RankColumn(headings.Child("Rank")), OVERLINE.Centred().Fitted());
    view.playerHeader = Label(PlayerColumn(headings.Child("Player")), OVERLINE.Fitted());
    view.scoreHeader = Label(ScoreColumn(headings.Child("Score")), OVERLINE.Right().Fitted());
    view.accuracyHeader = Label(AccuracyColumn(headings.Child("Accuracy")), OVERLINE.Right().Fitted());

    // The side insets must equal those of the headings above, or the columns would no longer line
    // up. The list starts right where the headings end.
    const Builder rows = table.Child("Rows").Fill(INSET, HEADINGS_HEIGHT, INSET, 12);
    view.listView = rows.Add<RankingListView>();
    VerticalList(rows, *view.listView, {.cellLength = ROW_HEIGHT, .spacing = 6}, BuildRow);
}

void BuildRanking(Builder root) {
    auto& popup = root.Add<RankingPopup>();
    const Builder page = PopupPage(root, popup);
    auto& view = page.Add<RankingView>();
    popup.view = view;

    // The header gets no title of its own; the subject is built into its node instead.
    const HeaderParts header = PageHeader(page, {}, HEADER_TOP);
    AsClose(header.back, popup);
    BuildSubject(header.node.Child("Subject").Fill(MARGIN + 40, 0, MARGIN, 0), view);

    const Builder body = page.Child("Body").FillY(HEADER_TOP + HEADER_HEIGHT, 24).Width(TABLE_WIDTH);
    // The bottom inset leaves a strip for the two buttons, which are children of the body and
    // stand under the table.
    const Builder table = Panel(body.Child("Table").Fill(0, 0, 0, TOUCH + 16));
    BuildTable(table, view);

    view.topRankButton = AsCommon(OutlineButton(body.Child("TopRank").Right(244).Bottom()));
    view.myRankButton = AsCommon(BrassButton(body.Child("MyRank").Right().Bottom()));

    // Built after the table's contents and inside the table, so it covers the headings and rows
    // but leaves the header and the two buttons outside.
    const Builder blind = table.Child("LoadingBlind").Fill();
    Plate(blind, INK.WithAlpha(0.5f), CORNER);
    popup.loadingBlind = SharedStatus::Of(blind);
}

}  // namespace

void RegisterRankingPopup() {
    RegisterPopup(RankingPopup::NAME, BuildRanking);
}

}  // namespace Program

/*
 * Builds the two alternative side panels of the detail page: a short ranking and the list of daily
 * quests. Both stack their rows through the same placing helper and return a component whose
 * fields point at the labels, icons and state switches inside. Rows start without data; what
 * varies by state, such as tints or check marks, is prepared here as switchable looks.
 */
#include "scenes/detail/detail_panels.h"

#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"

namespace Program {

using namespace View::Content::PlayDetailPage;
using Engine::Builder;
using Engine::Color;
using Engine::Ref;
using Ext::Quelt3D::SharedStatus;
using View::Content::Ranking::RankingLabel;

namespace {

constexpr float INSET = 16;
constexpr float ROW_RADIUS = 10;
constexpr float ROW_GAP = 8;

// Places row number index below a heading of height top. For the ranking, index 2 gives 72 + (72 +
// 8) * 2 = 232.
Builder Row(Builder panel, std::string name, float top, float height, int index) {
    return panel.Child(std::move(name))
        .FillX(INSET, INSET)
        .Height(height)
        .Top(top + (height + ROW_GAP) * static_cast<float>(index));
}

// Builds one line of the ranking: place, piano, name and level, then score and accuracy. Later
// children lie over earlier ones, so the plate and the faint backdrop come before the words.
RankingLabel& BuildRankingRow(Builder node) {
    constexpr float WORDS_LEFT = 136;
    constexpr float SCORE_WIDTH = 120;

    auto& row = node.Add<RankingLabel>();
    row.background = Kit::Plate(node, Kit::RAISED, ROW_RADIUS);
    row.pianoBackground = Kit::PictureSlot(node.Child("Backdrop").Left(76).Size(330, 66));
    row.pianoBackground->SetColor(Color::White().WithAlpha(0.5f));
    Engine::Shape& frame = Kit::Ring(node.Child("Frame").Fill(), Kit::BRASS, ROW_RADIUS);

    const Builder rank = node.Child("Rank").Left(4).FillY().Width(68);
    row.rank = Kit::Label(rank, Kit::NUMBER.Sized(24).Centred().Fitted(0.6f));
    row.rankStatus = SharedStatus::Of(rank);

    // Takes practically the same spot as the rank. Each has its own status, so whoever shows one
    // has to hide the other.
    const Builder outOfRank = node.Child("OutOfRank").Left(5).FillY().Width(68);
    row.outOfRank = Kit::Label(outOfRank, Kit::CAPTION.Sized(14).Centred().Fitted());
    row.outOfRankStatus = SharedStatus::Of(outOfRank);

    row.piano = Kit::PianoPicture(node.Child("Piano").Left(80).Size(52, 52));
    // The right inset of 120 + 20 = 140 clears the values, which end 16 from the edge and are 120
    // wide, 136 in all. A positive y lies above the middle.
    const auto words = [&](const char* name, float y) {
        return node.Child(name).FillX(WORDS_LEFT, SCORE_WIDTH + 20).CentreY(y);
    };
    row.nickname = Kit::Label(words("Nickname", 12), Kit::BODY.Literal().Fitted(0.8f));
    row.level = Kit::Caption(words("Level", -13));

    const auto value = [&](const char* name, float y) {
        return node.Child(name).Right(16).CentreY(y).Width(SCORE_WIDTH);
    };
    // The order counts: the score is entry 0 and the accuracy entry 1.
    row.values = {Kit::Label(value("Score", 12), Kit::NUMBER.Right().Fitted()),
                  Kit::Label(value("Accuracy", -13), Kit::CAPTION.Right())};

    // Both switches need the same index. At 0 the frame is fully transparent and the words are
    // ivory; at 1 the frame, nickname and rank all turn brass.
    row.userTypeComponents = {Kit::Tints(node, {frame}, {Kit::BRASS.WithAlpha(0), Kit::BRASS}),
                              Kit::Tints(node, {row.nickname, row.rank}, {Kit::IVORY, Kit::BRASS})};
    return row;
}

/// All but the picture at its left.
void BuildQuestRow(Builder node, QuestLabel& label) {
    // Works on the base label, so the marble rows and the composers row can share it. The title
    // starts at 68 to leave the caller room for the picture.
    Kit::Plate(node, Kit::RAISED, ROW_RADIUS);
    label.title = Kit::Label(node.Child("Title").Fill(68, 4, 84, 4), Kit::BODY.Sized(17).Wrapped().Fitted(0.85f));

    Engine::Image& prize = Kit::Icon(node.Child("Prize").Right(50).Size(24, 24), "ticket", Color::White());
    // State 0 shows the prize at full strength, state 1 at 0.3 opacity.
    label.rewardIconsColor.push_back(Kit::Tints(node, {prize}, {Color::White(), Color::White().WithAlpha(0.3f)}));

    const Builder box = node.Child("Check").Right(14).Size(24, 24);
    Kit::Ring(box, Kit::LINE);
    // Only the filled mark is switched; the ring around it stays visible as an empty box. It
    // starts inactive, so a quest looks open until its status is set.
    const Builder mark = box.Child("Done").Fill().Inactive();
    Kit::Plate(mark, Kit::GOOD, Engine::Shape::ROUND);
    Kit::Icon(mark.Child("Tick").Size(15, 15), "check", Kit::INK);
    label.checkMark = SharedStatus::Of(mark);
}

}  // namespace

// Builds the panel with two tabs, four rows and a button for more. The last row ends at 72 + 80 *
// 3 + 72 = 384, and in a body 464 high the button begins at 464 - 12 - 56 = 396, so a fifth row
// would not fit.
SimpleRankingInfo& BuildShortRanking(Builder node) {
    constexpr int ROWS = 4;

    auto& info = Kit::Panel(node).Add<SimpleRankingInfo>();
    Engine::Text& title = Kit::Label(node.Child("Title").FillX(24, 216).Top(18), Kit::NAME.Fitted());

    const auto& tabs = Kit::CategoryTabs(node.Child("Tabs").Right(INSET - 8).Top(8), {{"Tour"}, {"Song"}}, 96);
    // Tied to the order of the tab list above: 0 is "Tour", 1 is "Song".
    info.tourButton = tabs.Item(0);
    info.songButton = tabs.Item(1);

    for (int index = 0; index < ROWS; ++index) {
        info.rankingLabels.push_back(BuildRankingRow(Row(node, "Row" + std::to_string(index), 72, 72, index)));
    }

    const Kit::ButtonParts more = Kit::TextButton(node.Child("More").FillX(INSET, INSET).Bottom(12).Height(Kit::TOUCH));
    info.button = Kit::AsCommon(more);
    // The common button's text is pointed at the panel's heading, while the words on the button
    // itself are reached through detailText. Setting the button's text therefore changes the
    // heading.
    info.button->text = title;
    info.detailText = more.label;
    return info;
}

// Stacks four marble quests and one for the composers. The fifth row ends at 96 + 72 * 4 + 64 =
// 448, inside the body's height of 464.
DailyQuestInfo& BuildDailyQuests(Builder node) {
    constexpr int MARBLES = 4;
    constexpr float ROWS_TOP = 96;
    constexpr float ROW_HEIGHT = 64;

    auto& info = Kit::Panel(node).Add<DailyQuestInfo>();
    info.title = Kit::Label(node.Child("Title").FillX(24, 180).Top(18), Kit::NAME.Fitted());
    info.description = Kit::Label(node.Child("Description").FillX(24, 24).Top(56), Kit::CAPTION.Fitted());
    info.timerLabel = Kit::Countdown(node.Child("Timer").Right(24).Top(22).Width(150), Kit::NUMBER.Sized(17), 1);

    for (int index = 0; index < MARBLES; ++index) {
        const Builder row = Row(node, "Marble" + std::to_string(index), ROWS_TOP, ROW_HEIGHT, index);
        auto& label = row.Add<DailyQuestLabel>();
        BuildQuestRow(row, label);
        label.icon = Kit::PictureSlot(row.Child("Icon").Left(12).Size(44, 44));
        info.marbleQuestLabels.push_back(label);
    }

    // Using MARBLES as the index puts this row straight after the last marble, at 96 + 72 * 4 =
    // 384.
    const Builder row = Row(node, "Composers", ROWS_TOP, ROW_HEIGHT, MARBLES);
    info.allComposerQuestLabel = row.Add<DailyAllComposerQuestLabel>();
    BuildQuestRow(row, *info.allComposerQuestLabel);
    // No reference to the medallion is kept, unlike the marbles' icons. It is 2 larger and starts
    // 1 further left, so its centre lines up with theirs at 34.
    Kit::Medallion(row.Child("Icon").Left(11).Size(46, 46));
    return info;
}

}  // namespace Program

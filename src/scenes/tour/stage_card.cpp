/*
 * Builds the card of one tour stage: the composer on the left, and on the right the piece, its
 * mission, its rewards and a foot with the play button. BuildStageCard creates the TourCellView
 * and its ComposerInfo first, because the helpers write their labels, buttons and switches into
 * them. Several helpers add to the same list of looks for the card's state, so their entries must
 * agree on four indices: the lock notice belongs to 0 and 3, the unlock text to 3, and the
 * darkened portrait to 0. The mission panel can also be built without a card.
 */
#include "scenes/tour/stage_card.h"

#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "screens/tour/tour_cell_view.h"
#include "screens/tour/tour_reward_holder.h"
#include "toolkit/layout/boxes.h"

namespace Program {

using namespace View::Content::TourPlay::TourPlayUnit;
namespace UI = Ext::Quelt3D::UI;
using Engine::Builder;
using Engine::Ref;

namespace {

constexpr float PADDING = 40;
constexpr float MEDALLION = 248;
constexpr float BUTTON_WIDTH = 224;
// Shared by the mission and the reward panel, which start at the same height on the card, so their
// rows line up.
constexpr float ROWS_TOP = 26;
constexpr float ROW_HEIGHT = 30;
constexpr Engine::Color LOCKED_TINT = Engine::Color::Hex(0x707890);

// Builds one row of the mission: a sign on the left, then the condition and the current result.
// The sign shows how the values are compared, or a check in its place.
TourConditionObject& BuildCondition(Builder node) {
    auto& row = node.Add<TourConditionObject>();

    const Builder mark = node.Child("Mark").Left().Size(18, 18);
    // The icons are children of the mark. Hiding the mark therefore hides whichever of them is
    // chosen, and the two switches below stay independent.
    const auto icon = [&](const char* name, std::string_view picture, Engine::Color color) -> Ref<Engine::Node> {
        return Kit::Icon(mark.Child(name).Fill().Inactive(), picture, color).GetNode();
    };
    const Ref check = Kit::Icon(node.Child("Check").Left().Size(18, 18).Inactive(), "check", Kit::GOOD).GetNode();
    // In the order equal, greater, less, which the operator's index has to follow.
    row.indexableOperator.push_back(
        Kit::OneOf(node, {icon("Equal", "note", Kit::MUTED), icon("Greater", "arrow_up", Kit::MUTED),
                          icon("Less", "arrow_down", Kit::MUTED)}));
    // Index 0 shows the comparison and index 1 the check.
    row.indexableCheck.push_back(Kit::OneOf(node, {mark, check}));

    const Builder words = Kit::TextRow(node.Child("Words").Fill(28, 0, 0, 0), 0);
    row.condition = Kit::Label(words.Child("Condition"), Kit::BODY.Fitted());
    row.currentMax = Kit::CurrentOfMax(words.Child("Result"), Kit::NUMBER.Sized(19));
    return row;
}

TourRewardObject& BuildReward(Builder node) {
    auto& row = node.Add<TourRewardObject>();
    // The currency and the piano share one slot: 3 + 12 and -1 + 16 both put their centre 15 from
    // the left. The piano starts hidden, so the two do not overlap.
    row.rewardObject = Kit::RewardPicture(node.Child("Currency").Left(3).Size(24, 24));
    row.pianoObject = Kit::PianoPicture(node.Child("Piano").Left(-1).Size(32, 32).Inactive());
    row.text = Kit::Label(node.Child("Text").Fill(38, 0, 0, 0), Kit::BODY.Fitted());
    return row;
}

// Builds a heading over three reward rows. Unlike the mission's rows, these get no offset of their
// own, because the box that holds them does the placing.
TourRewardHolder& BuildRewardPanel(Builder node) {
    constexpr int ROWS = 3;

    auto& holder = node.Add<TourRewardHolder>();
    const Builder head = Kit::TextRow(node.Child("Head").FillX().Top().Height(20), 8);
    holder.title = Kit::Overline(head.Child("Title"));
    const Builder taken = Kit::Square(head.Child("Taken"), 16).Inactive();
    Kit::Icon(taken, "check", Kit::GOOD);

    const Builder rows = node.Child("Rows").FillX().Top(ROWS_TOP).Height(ROWS * ROW_HEIGHT);
    holder.rectBox = UI::Boxes::Column(rows, UI::AlignedBox::ALIGN::RightOrTop);
    holder.rectBox->direction = UI::AlignedBox::Direction::Backward;
    for (int index = 0; index < ROWS; ++index) {
        // Creates the row as an element of the box, which is what lets the box arrange it.
        const Builder row = UI::Boxes::Element(*holder.rectBox, "Row" + std::to_string(index));
        holder.objects.push_back(BuildReward(row.Size(BUTTON_WIDTH, ROW_HEIGHT)));
    }

    // Sits on the rows and not on the whole panel, so the heading and its check stay bright when
    // the rewards have been taken.
    const Ref fading = rows.Add<Engine::GroupAlpha>();
    // Index 1 shows the check and dims the rows to 0.45; index 0 hides the check and restores
    // them.
    holder.indexableState = {Kit::OneOf(node, {nullptr, taken}),
                             Kit::Looks(node, 2, [fading](int done) { fading->SetAlpha(done == 1 ? 0.45f : 1); })};
    return holder;
}

/// The composer's picture and level, which together lead to the composer's page.
void BuildComposer(Builder node, View::Common::ComposerInfo& info) {
    // In a portrait 320 high the medallion ends at 12 + 248 = 260 and the level starts at 320 - 12
    // - 32 = 276, which leaves 16 between them.
    info.picture = Kit::Medallion(node.Child("Medallion").Top(12).Size(MEDALLION, MEDALLION));

    const Builder level = node.Child("Level").FillX().Bottom(12).Height(32);
    info.composerStat = Kit::ComposerStat(level, 0.5f);
    Kit::Icon(Kit::Square(level.Child("Info"), 18), "info", Kit::MUTED);
    info.button = Kit::Pressable(node, Kit::CORNER, Kit::IVORY.WithAlpha(0.06f));
}

void BuildPiece(Builder node, TourCellView& card) {
    // Dereferenced straight away, so the card's composerInfo has to be set before this call.
    View::Common::ComposerInfo& info = *card.composerInfo;
    info.composerName = Kit::Label(node.Child("Name").FillX().Top(), Kit::OVERLINE.Fitted());
    info.title = Kit::Label(node.Child("Title").FillX().Top(20).Height(64), Kit::DISPLAY.Sized(48).Fitted(0.6f));

    const Builder grade = Kit::Row(node.Child("Grade").FillX().Top(90).Height(28), 20, 0);
    info.difficult = Kit::DifficultyPill(grade.Child("Difficulty"));
    card.stars = Kit::StarRow(grade.Child("Stars"), 28);
    Kit::Divider(node.Child("Divider").FillX().Top(138));
}

/// Why the stage cannot be played.
void BuildLockNotice(Builder node, TourCellView& card) {
    const Ref padlock = Kit::Icon(node.Child("Lock").Left(-2).Size(22, 22), "lock", Kit::MUTED);

    const Builder words = Kit::Paragraphs(node.Child("Words").Fill(28, 0, 0, 0), 2);
    const Builder pass = words.Child("Pass");
    card.unlockPackCondition = Kit::Label(pass, Kit::OVERLINE.In(Kit::BRASS));
    card.unlockCondition = Kit::Label(words.Child("Condition"), Kit::CAPTION.Wrapped());

    // Index 2 adds the line about the pass above the condition. Index 1 mutes the padlock and the
    // condition, while 0 and 2 keep them ivory.
    card.locked = {Kit::OneOf(node, {nullptr, nullptr, pass}),
                   Kit::Tints(node, {padlock, card.unlockCondition}, {Kit::IVORY, Kit::MUTED, Kit::IVORY})};
}

void BuildFoot(Builder node, TourCellView& card) {
    // Leaves room on the right for the button and a gap: 224 + 16 = 240.
    const Builder notice = node.Child("Notice").Fill(0, 0, BUTTON_WIDTH + 16, 0);
    BuildLockNotice(notice, card);

    const Kit::ButtonParts play = Kit::BrassButton(node.Child("Play").Right().Width(BUTTON_WIDTH));
    card.button = Kit::AsCommon(play);
    card.buttonText = play.label;
    // A second text over the button's own label. The state shows one or the other, so the button
    // itself need not be rebuilt or its text exchanged.
    card.unlockPackButtonText = Kit::Label(play.node.Child("Unlock").Fill(), Kit::BUTTON.In(Kit::INK));

    const Ref playLabel = play.label->GetNode();
    // The notice appears in states 0 and 3; in 1 and 2 its place stays empty.
    card.indexableState.push_back(Kit::OneOf(node, {notice, nullptr, nullptr, notice}));
    // Naming the same label three times lets states 0 to 2 share it. State 3 alone shows the text
    // for unlocking.
    card.indexableState.push_back(
        Kit::OneOf(node, {playLabel, playLabel, playLabel, card.unlockPackButtonText->GetNode()}));
}

}  // namespace

// Sets its own height of 96 and leaves width and position to the caller. The rows start at 26 and
// 56 and end at 86.
TourConditionHolder& BuildMissionPanel(Builder node) {
    constexpr int ROWS = 2;

    auto& holder = node.Height(96).Add<TourConditionHolder>();
    holder.title = Kit::Overline(node.Child("Title").FillX().Top().Height(20));
    for (int index = 0; index < ROWS; ++index) {
        const Builder row = node.Child("Row" + std::to_string(index)).FillX().Height(ROW_HEIGHT);
        holder.objects.push_back(BuildCondition(row.Top(ROWS_TOP + ROW_HEIGHT * static_cast<float>(index))));
    }
    return holder;
}

void BuildStageCard(Builder root) {
    auto& card = Kit::Panel(root.Pivot(0.5f, 0.5f), 18).Add<TourCellView>();
    // Fades the whole card with its panel, while the group on the face below fades the contents
    // alone. Where both apply, their alphas multiply.
    card.canvasGroup = root.Add<Engine::GroupAlpha>();

    const Builder face = root.Child("Face").Fill();
    card.canvasGroup2 = face.Add<Engine::GroupAlpha>();
    card.composerInfo = face.Add<View::Common::ComposerInfo>();

    // The portrait is 12 wider than the medallion on each side, so starting at 40 - 12 puts the
    // medallion itself exactly at the padding.
    const Builder portrait = face.Child("Composer").Left(PADDING - 12).Size(MEDALLION + 24, MEDALLION + 72);
    // Added before the medallion so that it lies behind, and centred on it: 36 + 100 and 12 + 124
    // both give 136 from the top.
    Engine::Shape& glow =
        Kit::Glow(portrait.Child("Glow").Top(36).Size(MEDALLION - 48, MEDALLION - 48), Kit::EASY, 110);
    std::vector<Engine::Color> hues;
    // Keeps the order of the difficulties, so the difficulty's index picks its own glow, at half
    // strength.
    for (const Engine::Color hue : Kit::DIFFICULTIES) hues.push_back(hue.WithAlpha(0.5f));
    card.indexableDifficult.push_back(Kit::Tints(face, {glow}, hues));
    BuildComposer(portrait, *card.composerInfo);

    // The left inset is 2 * 40 + 248 = 328, one padding beyond the medallion's right edge at 288.
    const Builder words = face.Child("Piece").Fill(2 * PADDING + MEDALLION, 30, PADDING, 26);
    BuildPiece(words, card);
    // Ends 240 before the right edge, which leaves 224 for the rewards and a gap of 16.
    card.conditions = BuildMissionPanel(words.Child("Mission").FillX(0, BUTTON_WIDTH + 16).Top(154));
    card.rewards = BuildRewardPanel(words.Child("Rewards").Right().Top(154).Size(BUTTON_WIDTH, 116));
    BuildFoot(words.Child("Foot").FillX().Bottom().Height(Kit::TOUCH), card);

    const Engine::Color lit = Engine::Color::White();
    // State 0 darkens the portrait and the other three show it in full colour. It has to follow
    // BuildComposer, which creates the picture.
    card.indexableState.push_back(Kit::Tints(face, {card.composerInfo->picture}, {LOCKED_TINT, lit, lit, lit}));
}

}  // namespace Program

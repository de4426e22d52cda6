/*
 * Builds the popup that tells of a change in rank, either for one piece or for the total, and
 * registers it under its path. The two subjects are laid out in the same room, and the popup picks
 * one by index. Below them lies a well with rank and score side by side. The well has an opening
 * clip of its own, which stamps the figures, throws sparks and brings in the gains.
 */
#include "scenes/result/rank_up_template.h"

#include "core/app/locale_text.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/music_labels.h"
#include "scenes/kit/widgets.h"
#include "scenes/result/celebration.h"
#include "screens/result/rank_up_popup.h"

namespace Program {

using namespace Celebration;
using Engine::Builder;
using View::Content::RankUp::RankChangeInfo;
using View::Pop::Content::RankUpPopup;

namespace {

constexpr int64_t TITLE_TEXT = 17003001;

constexpr float PADDING = 40;
constexpr float SUBJECT_HEIGHT = 116;

void BuildTotalSubject(Builder node, RankUpPopup& popup) {
    const Builder emblem = node.Child("Emblem").Left().Size(SUBJECT_HEIGHT, SUBJECT_HEIGHT);
    emblem.Add<Engine::Shape>().SetRadius(Engine::Shape::ROUND).SetFill(Kit::TOUR).SetOutline(Kit::BRASS, 2);
    Kit::Icon(emblem.Child("Icon").Size(56, 56), "trophy", Kit::BRASS);

    constexpr float INDENT = SUBJECT_HEIGHT + 24;
    popup.totalRankText = Kit::Label(node.Child("Title").FillX(INDENT).CentreY(20), Kit::HEADING.Sized(44).Fitted());
    popup.difficultLabel = Kit::DifficultyPill(node.Child("Difficulty").Left(INDENT).CentreY(-28));
    popup.difficultLabel->showLevel = false;
}

RankChangeInfo& BuildChange(Builder node) {
    auto& info = Kit::Well(node).Add<RankChangeInfo>();
    Engine::Clip& clip = Opening(node);
    Kit::VerticalDivider(node.Child("Divider").FillY(20, 20));

    const Builder gains = node.Child("Gains").Fill();
    // Side 0 is anchored from 0 to 0.5 and side 0.5 from 0.5 to 1, less 32 units of width. The
    // gains layer is divided by the same lambda, which keeps each gain in line with its figure.
    const auto half = [](Builder parent, const char* name, float side) {
        return parent.Child(name).Anchors({side, 0}, {side + 0.5f, 1}).Size(-32, 0);
    };
    const auto column = [&](const char* name, float side, Engine::Color color, Engine::Ref<Engine::Text>& caption,
                            Engine::Ref<Engine::Text>& value, Engine::Ref<View::Common::IconLabel>& gain) {
        const Builder area = half(node, name, side);
        caption = Kit::Label(area.Child("Caption").FillX().Top(20), Kit::OVERLINE.Centred());

        const Builder figure = area.Child("Figure").FillX().CentreY(10).Height(64);
        value = Kit::Label(figure.Child("Value").Fill(), Kit::FIGURE.Centred().Fitted().In(color));
        // Side 0.5 adds 0.2 seconds, so the rank is stamped at 0.25 and the score at 0.45.
        Stamp(clip, figure, 0.25f + side * 0.4f, 1.5f);

        gain = Kit::IconText(half(gains, name, side).Child("Gain").FillX().Bottom(16), {"arrow_up"}, Kit::GOOD,
                             Kit::NUMBER.Sized(17).In(Kit::GOOD), 0.5f);
        return area;
    };

    const Builder rank = column("Rank", 0, Kit::BRASS, info.myRankingText, info.rank, info.changeRank);
    column("Score", 0.5f, Kit::IVORY, info.scoreText, info.score, info.changeScore);
    info.outOfRank = Kit::Label(rank.Child("Percent").FillX().Bottom(48), Kit::CAPTION.Centred());
    Sparks(clip, rank, 0.35f, 110);
    // The gains share one layer, so one fade serves both. It starts at 0.7 seconds, just before
    // the score comes to rest at 0.75.
    Arrive(clip, gains, 0.7f);

    // Index 0 has no node and index 1 has the gains, so both gains are hidden or shown together.
    info.rankUp = Kit::OneOf(node, {nullptr, gains});
    return info;
}

void BuildRankUpPopup(Builder root) {
    auto& popup = root.Add<RankUpPopup>();
    const Builder panel = Kit::PopupPanel(root, popup, {680, 552});
    Kit::Title(panel.Child("Heading").FillX().Top(30).Height(48), Core::LocaleText::Get(TITLE_TEXT, "Rank up"));
    Kit::Flourish(panel.Child("Flourish").Top(88));

    const auto subject = [&](const char* name) {
        return panel.Child(name).FillX(PADDING, PADDING).Top(112).Height(SUBJECT_HEIGHT).Inactive();
    };
    const Builder music = subject("Music"), total = subject("Total");
    popup.composerInfo = Kit::PieceHeader(music);
    BuildTotalSubject(total, popup);
    // The order sets the meaning of the index: 0 is the piece and 1 the total. Both start
    // inactive.
    popup.indexableState.push_back(Kit::OneOf(panel, {music, total}));

    // The subject ends at 112 + 116 = 228, which leaves a gap of 24. The well ends at 436 and
    // leaves 116 units of the panel for the OK button.
    popup.rankChangeInfo = BuildChange(panel.Child("Change").FillX(PADDING, PADDING).Top(252).Height(184));
    Kit::Ok(panel, popup);
}

}  // namespace

void RegisterRankUpPopup() {
    Kit::RegisterPopup("Content/RankUpPopup", &BuildRankUpPopup);
}

}  // namespace Program

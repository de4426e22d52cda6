/*
 * Builds the rows of a league ranking and the marks in them, and stores each piece in the field of
 * the view that will fill it. The list's recipe runs LeagueRow for each cell, which places the
 * mark, the picture, the names and the score, and adds the outcome strip only when asked. Parts
 * that depend on the player or the place are switched through status components, so a row can be
 * bound again without being rebuilt.
 */
#include "scenes/kit/league_widgets.h"

#include "scenes/kit/kit.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/piano_widgets.h"
#include "scenes/kit/widgets.h"
#include "screens/ranking/league/league_ranking_list_view.h"

namespace Kit {

using Engine::Shape;
using Ext::Quelt3D::SharedStatus;
using namespace LeagueViews;

namespace {

constexpr float ROW_HEIGHT = 48;
constexpr std::array PODIUM{BRASS, Color::Hex(0xc3c9d9), Color::Hex(0xc98a5c)};

void BuildOutcome(Builder node, LeagueRankingLabel& label) {
    const auto arrow = [&](const char* name, std::string_view icon, Color color) -> SharedStatus& {
        // Both arrows share one place and start hidden, so a row shows neither until one is
        // switched on.
        const Builder mark = node.Child(name).Left(32).Size(20, 20).Inactive();
        Icon(mark, icon, color);
        return SharedStatus::Of(mark);
    };
    label.tierUpIcon = arrow("Up", "arrow_up", GOOD);
    label.tierDownIcon = arrow("Down", "arrow_down", WARNING);
    label.leagueTierObject = Medal(node.Child("Tier").Left(56), 36);
    label.tierName = Label(node.Child("TierName").Left(98).Width(136), CAPTION.Fitted());
    label.rewardObject = RewardPicture(node.Child("Reward").Right(32));
}

}  // namespace

Common::LeagueTierObject& Medal(Builder node, float side) {
    // A downloaded medal takes its own size, so it is fitted by scale.
    constexpr float PICTURE_SIDE = 128;

    auto& medal = node.Size(side, side).Add<Common::LeagueTierObject>();
    // For a side of 36 the scale is 36 / 128 = 0.28, so a picture of 128 comes out 36 wide and a
    // larger one would stick out.
    medal.medalImage = PictureSlot(node.Child("Medal").Size(PICTURE_SIDE, PICTURE_SIDE).Scale(side / PICTURE_SIDE));
    return medal;
}

TopRankIcon& PlaceMark(Builder node, float side) {
    const TextLook figure = NUMBER.Sized(side * 0.58f).Centred();
    auto& mark = node.Size(side, side).Add<TopRankIcon>();

    const Builder podium = node.Child("Podium").Fill();
    const Ref disc = Plate(podium, BRASS, Shape::ROUND);
    const Ref place = Label(podium.Child("Number").Fill(), figure.Face(Engine::Font::SansSemiBold).In(INK));
    // The index counts from zero: 0 gives the brass disc with "1", and 2 the last colour with "3".
    // A negative index returns early, because it would read outside PODIUM.
    mark.iconImage = Looks(podium, PODIUM.size(), [disc, place](int index) {
        if (index < 0) return;
        disc->SetColor(PODIUM[index]);
        place->SetText(std::to_string(index + 1));
    });

    const Builder number = node.Child("Number").Fill();
    Plate(number, INK.WithAlpha(0.7f), Shape::ROUND);
    mark.rankText = Label(number.Child("Text").Fill(), figure.In(MUTED));
    mark.rankTextStatus = SharedStatus::Of(number);
    return mark;
}

LeagueRankingLabel& LeagueRow(Builder node, bool withOutcome) {
    // Shifts everything at the right. The score takes 14 to 126 from this offset and the names
    // stop at 128, so with 312 for the outcome they end 440 from the edge.
    const float outcome = withOutcome ? LEAGUE_OUTCOME_WIDTH : 0;
    auto& label = node.Add<LeagueRankingLabel>();

    const Builder light = node.Child("Own").Fill(0, 1, 0, 1).Inactive();
    Plate(light, Color::White(), 10).SetFill(BRASS.WithAlpha(0.14f)).SetOutline(BRASS.WithAlpha(0.7f), HAIRLINE);
    const Builder line = node.Child("Line").FillX(10, 10).Bottom().Height(1);
    Plate(line, IVORY.WithAlpha(0.08f));
    label.lineStatus = SharedStatus::Of(line);

    label.topRankIcon = PlaceMark(node.Child("Place").Left(10));
    const Builder banner = node.Child("Composer").Left(52).Size(64, 32);
    Plate(banner.Child("Blank").Fill(1), IVORY.WithAlpha(0.06f), 4);
    label.composerImage = PictureSlot(banner.Child("Picture").Fill());

    const Builder who = TextRow(node.Child("Who").Fill(128, 0, outcome + 128, 0), 8);
    label.nickname = Label(who.Child("Nickname"), BODY.Sized(18).Literal().Fitted());
    label.level = Label(who.Child("Level"), CAPTION.Sized(14));
    label.values.emplace_back(
        Label(node.Child("Score").Right(outcome + 14).Width(112), NUMBER.Sized(19).Right().Fitted()));
    // Both entries follow the same order of states: first no light and an ivory name, then the
    // light and a brass one.
    label.userTypeComponents = {OneOf(node, {nullptr, light}), Tints(node, {label.nickname}, {IVORY, BRASS_LIGHT})};

    if (withOutcome) BuildOutcome(node.Child("Outcome").FillY().Right().Width(outcome), label);
    return label;
}

LeagueRankingListView& LeagueRankingList(Builder node, bool withOutcome) {
    auto& list = node.Add<LeagueRankingListView>();
    VerticalList(node, list, {.cellLength = ROW_HEIGHT, .spacing = 0, .inPager = true}, [withOutcome](Builder cell) {
        if (!withOutcome) {
            cell.Add<LeagueRankingCellView>().label = LeagueRow(cell);
            return;
        }
        auto& result = cell.Add<LeagueResultRankingCellView>();
        // The outcome is required here: without it `tierName` and `rewardObject` would not be set,
        // and the lines below read both.
        result.label = LeagueRow(cell, /*withOutcome=*/true);
        result.tierName = result.label->tierName;
        result.rewardIcon = result.label->rewardObject->components.front();
    });
    return list;
}

}  // namespace Kit

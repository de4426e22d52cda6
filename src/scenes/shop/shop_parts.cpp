/*
 * Builds the pieces that several shop screens share: the row of offers, the price pill and the
 * benefit emblems. Callers place and size a node first, pass it in, and wire the returned parts
 * into their own views. BuildOfferRow instead fills in a list component that the caller has
 * already added.
 */
#include "scenes/shop/shop_parts.h"

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/result/result_widgets.h"
#include "screens/shop/grid_list_view.h"
#include "toolkit/components/indexed/indexed_image.h"

namespace Program {

using namespace Kit;
using ShopViews::BenefitsLabel;

void BuildOfferRow(Builder node, ShopViews::GridListView& list, float width, float lead, Engine::Recipe offer) {
    const auto margin = static_cast<int>(MARGIN);
    // The lead is added to the left padding, so it belongs to the row's content. Fractions of a
    // unit are cut off by the casts.
    const ListStyle style{width, OFFER_SPACING, {.left = margin + static_cast<int>(lead), .right = margin}};
    HorizontalList(node, list, style, std::move(offer));
    list.columnCount = 1;

    // On a wider screen the offers stay in the middle.
    list.dynamicPaddingNormalizedOffset = {.left = 1, .right = 1};

    list.anim = node.Add<Engine::ClipPlayer>();
    // The list holds the player and has to start "Enter" itself, which fades the row in over a
    // quarter of a second.
    list.anim->SetPlaysAutomatically(false);
    list.anim->Add("Enter").Fade(node.Add<Engine::GroupAlpha>(), {{0, 0}, {0.25f, 1}});
}

Builder PricePill(Builder card) {
    const Builder pill = card.Child("Price").FillX(20, 20).Bottom(20).Height(TOUCH);
    pill.Add<Engine::Shape>().SetRadius(Engine::Shape::ROUND).SetFill(INK).SetOutline(BRASS_DARK, HAIRLINE);
    return TextRow(pill.Child("Row").Fill(12, 0, 12, 0), 8, 0.5f);
}

BenefitsLabel& BuildBenefit(Builder node, float side) {
    auto& label = node.Add<BenefitsLabel>();

    const Builder icon =
        Seal(node.Child("Emblem").Top().Size(side, side), BRASS).Child("Icon").Size(side / 2, side / 2);
    auto& icons = OneOfIcons(icon, {"piano", "note", "ticket", "gift", "arrow_up", "gold"});
    const Color own = Color::White();
    // Both lists run in the order of the benefit types and must stay equally long. White leaves
    // the ticket and the gold in their own colours, while the other icons are tinted.
    label.benefitTypes = {icons, Tints(icon, {icons.image}, {BRASS, BRASS, own, BRASS, MASTER, own})};

    label.text = Label(node.Child("Text").Fill(0, side + 8, 0, 0), BODY.Sized(17).Centred().Wrapped().Fitted());
    return label;
}

std::vector<Ref<BenefitsLabel>> BuildBenefits(Builder row, int count, float width, float side) {
    // Each benefit takes the height of the row, so the caller must size the row beforehand. A row
    // of 144 with emblems of 88 leaves 144 - 96 = 48 units for the words.
    const float height = Row(row, 8).GetRectTransform().Size().y;

    std::vector<Ref<BenefitsLabel>> labels;
    for (int index = 0; index < count; ++index) {
        labels.push_back(BuildBenefit(row.Child(std::to_string(index)).Size(width, height), side));
    }
    return labels;
}

}  // namespace Program

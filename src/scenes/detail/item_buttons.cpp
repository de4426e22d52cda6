/*
 * Builds the pair of item buttons on the detail page, stacked one above the other in a holder.
 * Each button carries all its looks at once: an offer with picture, name, effect and price, and a
 * refusal text that can replace it. Two separate sets of switches choose what is seen, one for
 * which item it is and one for whether it is idle, bought or unavailable.
 */
#include "scenes/detail/item_buttons.h"

#include "scenes/kit/common_button.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/price_labels.h"
#include "scenes/kit/widgets.h"

namespace Program {

using namespace View::Content::PlayDetailPage;
using Engine::Builder;
using Engine::Color;
using Engine::Ref;
using Engine::Shape;
using Ext::Quelt3D::SharedStatus;

namespace {

constexpr float RADIUS = 10;
constexpr float WORDS_LEFT = 72;

/// The item before its glow; a member's wears a crown.
void BuildPicture(Builder node, GameItemButton& button) {
    // Built before the icons so that it lies behind them.
    Shape& glow = Kit::Glow(node.Child("Glow").Size(28, 28), Kit::NORMAL, 36);
    const Ref shield = Kit::Icon(node.Child("Shield").Fill(), "shield", Kit::NORMAL).GetNode();
    const Ref energy = Kit::Icon(node.Child("Energy").Fill(), "bolt", Kit::GOOD).GetNode();
    const Ref crown = Kit::Icon(node.Child("Crown").Centre(0, 30).Size(16, 16), "crown", Kit::BRASS).GetNode();

    const Color member = Kit::BRASS.WithAlpha(0.45f);
    // The three switches take one index from 0 to 3: shield, energy, then the same two for a
    // member. Index 3, for instance, shows the bolt, the crown and a brass glow. A node is listed
    // twice where two states share it.
    button.itemLooks = {
        Kit::OneOf(node, {shield, energy, shield, energy}), Kit::OneOf(node, {nullptr, nullptr, crown, crown}),
        Kit::Tints(node, {glow}, {Kit::NORMAL.WithAlpha(0.3f), Kit::GOOD.WithAlpha(0.3f), member, member})};
}

// Gives the tick back inactive; a status or state switch has to show it.
Builder BuildTick(Builder node, Color color) {
    Kit::Plate(node.Fill().Inactive(), color, Shape::ROUND);
    Kit::Icon(node.Child("Tick").Size(16, 16), "check", Kit::INK);
    return node;
}

GameItemButton& BuildItemButton(Builder node) {
    auto& button = node.Add<GameItemButton>();
    Kit::Plate(node, Kit::RAISED, RADIUS);
    Shape& frame = Kit::Ring(node.Child("Frame").Fill(), Kit::LINE, RADIUS);

    // Groups everything that the refusal replaces, so one switch can hide it all.
    const Builder offer = node.Child("Offer").Fill();
    BuildPicture(offer.Child("Picture").Left(16).Size(40, 40), button);

    const Builder words = Kit::TextRow(offer.Child("Words").FillX(WORDS_LEFT, 46).CentreY(15).Height(28), 8);
    button.itemName = Kit::Label(words.Child("Name"), Kit::BODY.Fitted());
    button.optionText = Kit::Label(words.Child("Effect"), Kit::BODY.In(Kit::BRASS).Fitted());

    const Builder price = offer.Child("Price").FillX(WORDS_LEFT, 46).CentreY(-16).Height(26);
    const Ref times = Kit::Label(price.Child("Times"), Kit::NUMBER.Sized(18).In(Kit::MUTED), "×").GetNode();
    button.purchaseLabel = Kit::Price(price, Kit::NUMBER.Sized(18), 0);
    // The "×" shows only while HasItem() is true. The check hangs on the button's node, because it
    // switches the sign's own node off.
    Kit::KeepUp(node, [button = Ref(button), times] { times->SetActive(button->HasItem()); });

    const Builder box = offer.Child("Check").Right(14).Size(26, 26);
    Kit::Ring(box, Kit::MUTED.WithAlpha(0.6f));
    // This tick is reached in two ways, through checkStatus and through state 1 of indexableState
    // below, so a change to one has to allow for the other. The "Held" tick has only its own
    // status.
    const Builder bought = BuildTick(box.Child("Bought"), Kit::BRASS);
    button.checkStatus = SharedStatus::Of(bought);
    button.hasItemCheckStatus = SharedStatus::Of(BuildTick(box.Child("Held"), Kit::GOOD));

    const Builder refusal = node.Child("Unavailable").Fill(12).Inactive();
    button.unavailableText = Kit::Label(refusal, Kit::BODY.Centred().Wrapped());

    // State 0 is a plain offer, 1 adds the tick and a brass frame, and 2 swaps the offer for the
    // refusal text. The offer appears twice because states 0 and 1 both show it.
    button.indexableState = {Kit::OneOf(node, {offer, offer, refusal}), Kit::OneOf(node, {nullptr, bought, nullptr}),
                             Kit::Tints(node, {frame}, {Kit::LINE, Kit::BRASS, Kit::LINE})};
    // Comes after all the contents so that the light covers them.
    Kit::AsCommon(Kit::Pressable(node, RADIUS));
    return button;
}

}  // namespace

GameItemHolder& BuildItemButtons(Builder node) {
    constexpr float HALF_GAP = 4;

    auto& holder = node.Add<GameItemHolder>();
    // Item0 is anchored to the upper half and Item1 to the lower. Each is 4 shorter than its half
    // and shifted 2 outwards, so the outer edges stay flush and 8 remains between them. In a node
    // 208 high that is 100 + 8 + 100.
    holder.buttons = {
        BuildItemButton(node.Child("Item0").Anchors({0, 0.5f}, {1, 1}).Size(0, -HALF_GAP).At(0, HALF_GAP / 2)),
        BuildItemButton(node.Child("Item1").Anchors({0, 0}, {1, 0.5f}).Size(0, -HALF_GAP).At(0, -HALF_GAP / 2)),
    };
    return holder;
}

}  // namespace Program

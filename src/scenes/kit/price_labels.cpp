/*
 * Builds the labels of prices, member badges and holdings out of the kit's smaller widgets, and
 * hands their parts to the label components that fill them later. Price is the base of BuyButton,
 * which places it in the button's row. Several steps rely on child order, since the line layouts
 * place children in that order.
 */
#include "scenes/kit/price_labels.h"

#include "platform/engine/animation/clip_player.h"
#include "platform/engine/layout/layout_group.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/layout/multiple_color_button.h"

namespace Kit {

using Ext::Quelt3D::SharedStatus;

Common::PurchaseLabel& Price(Builder node, const TextLook& look, float along) {
    const Builder currency = node.Child("Currency").Inactive();

    auto& price = node.Add<Common::PurchaseLabel>();
    price.currency = Label(currency, look);
    price.currencyStatus = SharedStatus::Of(currency);
    price.iconLabel = Amount(node, look, along);
    // The same image that iconLabel's IndexedImage draws to, so the rule below sees whether it is
    // switched on.
    price.iconImage = price.iconLabel->icon->image;

    // The icon takes no room while it is switched off, nor beside a store's currency.
    KeepUp(node, [price = Ref(price)] {
        price->iconLabel->SetIconVisible(price->iconImage->IsEnabled() && !price->CurrencyVisible());
    });
    return price;
}

Common::PurchaseButton& BuyButton(Builder node, ButtonFace face) {
    auto& buy = node.Add<Common::PurchaseButton>();
    buy.multipleColorButton = node.Add<Ext::Quelt3D::UI::MultipleColorButton>();

    const ButtonParts parts = face(node, {});
    buy.button = AsCommon(parts);
    // ButtonRow moves the face's words into the row first, so the price comes after them.
    buy.purchaseLabel = Price(ButtonRow(parts).Child("Price"), NUMBER.Sized(19));
    // Either the store's currency or the amount may show, so both follow the colour of the
    // button's words.
    MatchLabelColor(parts, buy.purchaseLabel->currency);
    MatchLabelColor(parts, buy.purchaseLabel->iconLabel->text);
    return buy;
}

Common::VipLabel& MemberBadge(Builder node) {
    auto& label = node.Add<Common::VipLabel>();
    label.vipText = SolidBadge(node, BRASS).label;

    // SolidBadge has already made its label, so the crown has to be moved in front of it.
    Icon(Square(node.Child("Crown"), 16), "crown", INK).GetNode().MoveToFirst();
    node.Ensure<Engine::LineLayout>().spacing = 6;
    return label;
}

Common::StatusLabel& StatusPill(Builder node) {
    // The size is set before Pill, whose own default of 144 x 36 then gives way.
    auto& label = Pill(DefaultSize(node, {240, 40})).Ensure<Common::StatusLabel>();

    const Builder head = node.Child("Head");
    label.headText = Label(head, OVERLINE.Fitted());
    // Takes the spare width and so pushes the amount to the right end.
    head.Add<Engine::LayoutElement>().flexible.x = 1;

    Amount(node, NUMBER.Sized(18));
    // Reaches the line layout that Amount has put on the node, so it has to come after Amount.
    node.Ensure<Engine::LineLayout>().padding = {.left = 18, .right = 18};

    const Builder dot = node.Child("Status").Anchor(1, 1).At(-6, -4).Size(14, 14).Inactive();
    // Keeps the dot in its corner; otherwise the line would place it after the amount.
    dot.Add<Engine::LayoutElement>().ignored = true;
    NoticeDot(dot);
    label.statusBase = SharedStatus::Of(dot);
    label.statusAnim = node.Add<Engine::ClipPlayer>();
    // Ends at the scale it starts from, so the loop has no jump.
    label.statusAnim->Add("Pulse").Scale(dot, {{0, 1}, {0.5f, 1.3f}, {1, 1}}).Loop();
    return label;
}

}  // namespace Kit

/*
 * Builds the popups that can show a price on their OK button, and those that ask for a nickname or
 * confirm it. BuildPricedFrame is the common base of the purchase question and the name
 * confirmation, and gives back its body so that callers can add to it. The name input has a fixed
 * layout of its own and shares only the price tag. Switching between looks and kinds of price is
 * done through indexed components that are handed to the popup.
 */
#include "scenes/popups/priced_popups.h"

#include "platform/engine/layout/size_fitter.h"
#include "scenes/kit/kit.h"
#include "toolkit/components/indexed/indexed_image.h"
#include "toolkit/components/indexed/indexed_values.h"
#include "toolkit/sprites/sprites_component.h"
#include "views/popups/input_popup.h"
#include "views/popups/priced_popup.h"
#include "views/widgets/icon_label.h"

namespace Program {

using Engine::Builder;
using Engine::Ref;
using View::Common::IconLabel;
using View::Pop::InputPopup;
using View::Pop::PricedPopup;
namespace UI = Ext::Quelt3D::UI;

namespace {

constexpr float PANEL_WIDTH = 600;
constexpr float BUTTON_WIDTH = 248;
constexpr float PRICE_WIDTH = 120;
/// Where the OK button's text stands beside a price.
constexpr Engine::Vec2 BESIDE_PRICE{-58, 0};

/// A dark pill at the right end of the OK button.
Builder PriceTag(Builder node) {
    // The tag has a fixed width and is inset by 7 from the button's right, top and bottom edges.
    // Every tag made here lands on the same spot, so two on one button must not show together.
    Kit::Plate(node.Right(7).FillY(7, 7).Width(PRICE_WIDTH), Kit::INK, Engine::Shape::ROUND);
    return Kit::Row(node, 5);
}

IconLabel& BuildPrice(Builder ok) {
    const Builder tag = PriceTag(ok.Child("Price"));
    auto& price = tag.Add<IconLabel>();

    const Builder icon = tag.Child("Icon").Size(24, 24);
    Kit::Icon(icon, "diamond", Engine::Color::White());
    // The index picks the picture: 0 is the ticket, 1 the gold, 2 the diamond. The diamond set
    // above is what shows until an index is given.
    icon.Add<UI::SpritesComponent>().With("Pictures/icon/", {"ticket", "gold", "diamond"});
    price.icon = icon.Add<UI::IndexedImage>();

    const Builder amount = tag.Child("Amount");
    price.text = Kit::SnugLabel(amount, Kit::NUMBER.Sized(18));
    price.textStatus = View::SharedStatus::Of(amount);
    price.textFitter = amount.Ensure<Engine::SizeFitter>();
    return price;
}

void BuildPurchaseQuestion(Builder root) {
    BuildPricedFrame(root, root.Add<PricedPopup>());
}

void BuildNameConfirmation(Builder root) {
    auto& popup = root.Add<PricedPopup>();
    BuildPricedFrame(root, popup, 3);

    // Labels count from 0, so this is the middle one of the three lines asked for above. They
    // exist only once BuildPricedFrame has run.
    const Ref<Engine::Text> name = popup.GetMessageLabel(1);
    name->SetStyle(Kit::TITLE.Literal().Fitted().style);
    name->SetColor(Kit::BRASS);
}

void BuildNameInput(Builder root, bool isPriced) {
    auto& popup = root.Add<InputPopup>();

    // Low enough to stay on the screen when it is raised for typing.
    const Builder panel = Kit::PopupPanel(root, popup, {PANEL_WIDTH, 372});
    panel.At(0, -48);
    // PopupPanel makes this node, so the lookup must follow it and depends on its node names. The
    // shadow is moved along with the panel and stays 16 below it.
    root.Find("ContentsBase/SafeArea/Shadow").At(0, -64);

    Kit::PopupTitle(panel, popup);
    Kit::PopupMessage(panel.Child("Message").FillX(40, 40).Top(104).Height(36), popup);

    // As wide as two buttons and a gap of 24: 2 * 248 + 24 = 520.
    const Builder field = panel.Child("Input").Top(152).Width(2 * BUTTON_WIDTH + 24);
    popup.inputBase = field;
    popup.input = {Kit::InputField(field)};
    popup.Input()->characterLimit = 32;

    const Builder extra = panel.Child("Extra").FillX(40, 40).Top(216).Height(52);
    popup.extraLabelBase = extra;
    popup.extraLabels = {Kit::Label(extra.Child("Problem").Fill(),
                                    Kit::CAPTION.Centred().Wrapped().Fitted().Literal().In(Kit::WARNING))};

    const Kit::ButtonParts ok = Kit::OkCancel(panel, popup, BUTTON_WIDTH);
    // The price is built in either case and switched off when the popup is free. The OK text moves
    // aside only when there is a price to make room for.
    BuildPrice(ok.node).GetNode().SetActive(isPriced);
    if (isPriced) ok.label->GetRectTransform().SetAnchoredPosition(BESIDE_PRICE);
}

}  // namespace

Builder BuildPricedFrame(Builder root, PricedPopup& popup, int lines) {
    const Builder panel = Kit::PopupPanel(root, popup, {PANEL_WIDTH, 340});
    Kit::PopupTitle(panel, popup);
    // Look 1 has a brass outline, and look 0 the ordinary line. The shape is fetched once and kept
    // by the callback.
    popup.indexableBackground = Kit::Looks(panel, 2, [face = panel.GetNode().Get<Engine::Shape>()](int look) {
        face->SetOutline(look == 1 ? Kit::BRASS : Kit::LINE, Kit::HAIRLINE);
    });

    const Builder body =
        Kit::Paragraphs(panel.Child("Body").Fill(40, Kit::POPUP_TITLE_HEIGHT, 40, Kit::POPUP_BUTTONS_HEIGHT), 16);
    Kit::PopupMessage(body.Child("Message"), popup, lines);
    Kit::FitPanelTo(popup, body, Kit::POPUP_TITLE_HEIGHT + Kit::POPUP_BUTTONS_HEIGHT + 40);

    // The OK button carries both price tags, so it has to be built before them. Its text has two
    // places: index 0 in the middle, index 1 moved left beside a price.
    const Kit::ButtonParts ok = Kit::OkCancel(panel, popup, BUTTON_WIDTH);
    popup.indexableOkTextPosition =
        ok.node.Add<UI::IndexedPosition>().With({ok.label->GetRectTransform()}, {{0, 0}, BESIDE_PRICE});
    popup.iconLabel = BuildPrice(ok.node);

    // A second tag for prices that come as text, with the currency and the amount in labels of
    // their own. It starts hidden.
    const Builder store = PriceTag(ok.node.Child("StorePrice").Inactive());
    popup.currencyText = Kit::SnugLabel(store.Child("Currency"), Kit::NUMBER.Sized(16).In(Kit::MUTED));
    popup.priceString = Kit::SnugLabel(store.Child("Amount"), Kit::NUMBER.Sized(18));

    // The price gives way by its alpha: whether its node is active is for the caller to say.
    auto& priceGroup = ok.node.Find("Price").Add<Engine::GroupAlpha>();
    // The two work as a pair on the same index. At 0 the icon price has alpha 1 and no store price
    // shows; at 1 the icon price fades to 0 and the store price takes its place.
    popup.indexableTypes = {ok.node.Add<UI::IndexedGroupCanvasAlpha>().With({priceGroup}, {1, 0}),
                            Kit::OneOf(ok.node, {nullptr, store})};
    return body;
}

void RegisterPricedPopups() {
    Kit::RegisterPopup("PricedPopup2Btn", &BuildPurchaseQuestion);
    Kit::RegisterPopup("Content/NameSurePopup", &BuildNameConfirmation);
    // Both names share one builder; the flag decides whether the price shows.
    Kit::RegisterPopup("Content/NamePopup", [](Builder root) { BuildNameInput(root, false); });
    Kit::RegisterPopup("Content/NameChangePopup", [](Builder root) { BuildNameInput(root, true); });
}

}  // namespace Program

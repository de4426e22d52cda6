// The membership's panel, and the offers beside it.
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/shop/shop_parts.h"
#include "screens/shop/membership/benefits_list_view.h"
#include "screens/shop/membership/subscribe_list_view.h"

namespace Program {

using namespace Kit;
using namespace ShopViews;
using namespace ShopViews::Subscribe;
using Ext::Quelt3D::SharedStatus;

namespace {

constexpr float INFO_WIDTH = 344;
constexpr float OFFER_WIDTH = 216;
constexpr float SECONDS_PER_BENEFIT = 2.5f;

// Builds one offer on the slot "0" of the cell. The views are tied from the inside out: the
// labels, the picture and the press area go to the SubscribeButton on the card, and the cell's
// view on the root then gets that button.
void BuildOfferCell(Builder root) {
    const Builder card = Card(root.Child("0").Fill().Child("Offer").Fill(), MEMBERSHIP_HUE);
    auto& offer = card.Add<SubscribeButton>();
    offer.image = PictureSlot(card.Child("Picture").Top(36).Size(168, 168));
    offer.title = Label(card.Child("Title").FillX(12, 12).Top(228), NAME.Centred().Fitted());
    offer.subtitle = Label(card.Child("Subtitle").FillX(12, 12).Top(268), OVERLINE.Centred().Fitted());

    const Builder price = PricePill(card);
    offer.currency = Label(price.Child("Currency"), CAPTION);
    offer.price = Label(price.Child("Amount"), NUMBER.Fitted().In(BRASS_LIGHT));
    offer.button = Pressable(card);
    // One entry is enough, since BuildOfferRow gives the list a single column.
    root.Add<SubscribeCellView>().buttons = {offer};
}

void BuildBenefitPage(Builder root) {
    root.Add<BenefitsCellView>().benefitsLabel = BuildBenefit(root.Child("Benefit").Fill(16, 4, 16, 0), 88);
}

SubscribeInfoView& BuildInfo(Builder card) {
    // Serves as both the width of the viewport and the length of a page. With no spacing between
    // pages, one benefit fills the view exactly when the list is at rest.
    constexpr float PAGE_WIDTH = INFO_WIDTH - 8;

    auto& info = Card(card, COLLECTION).Add<SubscribeInfoView>();
    info.title = Label(card.Child("Title").FillX(20, 20).Top(20), TITLE.Sized(34).Fitted().In(BRASS_LIGHT));

    const Builder pages = card.Child("Benefits").Top(80).Size(PAGE_WIDTH, 152);
    info.benefitsListView = pages.Add<BenefitsListView>();
    info.benefitsListView->nextDuration = SECONDS_PER_BENEFIT;
    PageList(pages, *info.benefitsListView, {.pageLength = PAGE_WIDTH, .spacing = 0}, &BuildBenefitPage);
    Divider(card.Child("Divider").FillX(24, 24).Top(240));

    // Both status nodes get the same rectangle, from 252 to 312. The time left and the invitation
    // would print over each other if both were active, so the view receives a separate status
    // handle for each.
    const auto status = [card](const char* name) { return card.Child(name).FillX(20, 20).Top(252).Height(60); };
    const Builder member = status("Member"), guest = status("Guest");
    info.timeRemainingTitle = Label(member.Child("Caption").FillX().Top(4), OVERLINE.Centred().Fitted());
    info.timerLabel = Countdown(member.Child("Timer").FillX().Bottom(2), NUMBER.In(BRASS_LIGHT), 0.5f);
    info.getPrestigeText = Label(guest.Child("Invitation").Fill(), CAPTION.Centred().Wrapped().Fitted());
    info.subscribeOnBase = SharedStatus::Of(member);
    info.subscribeOffBase = SharedStatus::Of(guest);

    info.viewBenefitsButton = AsCommon(OutlineButton(card.Child("ViewBenefits").FillX(20, 20).Bottom(20)));
    return info;
}

}  // namespace

// The list keeps INFO_WIDTH + OFFER_SPACING = 344 + 16 = 360 units free after its margin. The
// panel starts at the margin and is 344 wide, so the first offer follows it at the usual gap of
// 16.
SubscribeListView& BuildMemberships(Builder node) {
    auto& list = node.Add<SubscribeListView>();
    BuildOfferRow(node, list, OFFER_WIDTH, INFO_WIDTH + OFFER_SPACING, &BuildOfferCell);

    // BuildOfferRow has to run first, because this looks up a "Scroller" node that the list's
    // construction brings along. Anchor and pivot are both the top left corner, so the position
    // counts from there.
    const Builder info = node.Find("Scroller").Child("Info").Anchor(0, 1).Pivot(0, 1);
    list.infoView = BuildInfo(info.Size(INFO_WIDTH, OFFER_SIZE.y).At(MARGIN, 0));
    return list;
}

}  // namespace Program

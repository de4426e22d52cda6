/*
 * Builds the shop popup and registers it together with the popups of the membership and the tour
 * packs. The shop is a page with a header, a row of category tabs and two shelves that share one
 * place. The tabs, the shelves and the title are stored in the ShopPopup, which works with them
 * from then on.
 */
#include "scenes/shop/shop_templates.h"

#include "platform/engine/animation/clip_player.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/shop/shop_parts.h"
#include "screens/shop/shop_popup.h"

namespace Program {

using namespace Kit;
using ShopViews::ProductCategoryButton;
using ShopViews::ShopCategoryView;
using View::Pop::Content::ShopPopup;

namespace {

/// The controller knows a category by the name of its tab's node.
constexpr std::array TABS{"Subscription", "Ticket", "GameMoney", "InAppCash"};
// Also the unit of the whole strip: four tabs make it 4 * 152 = 608 wide, so another name in TABS
// widens it without further changes.
constexpr float TAB_WIDTH = 152;

ProductCategoryButton& BuildTab(Builder node) {
    const TabParts parts = Tab(node.Size(TAB_WIDTH, TOUCH));

    auto& tab = node.Add<ProductCategoryButton>();
    tab.button = parts.button;
    tab.text = parts.label;
    tab.onOffComponents = {parts.state};
    return tab;
}

// Builds the tabs on an inner row so that the slider can move them together while the outer node,
// which carries the components, stays in place.
ShopCategoryView& BuildTabs(Builder node) {
    constexpr float SLIDE_SECONDS = 0.3f;

    auto& view = node.Size(TAB_WIDTH * TABS.size(), TOUCH).Add<ShopCategoryView>();
    const Builder row = Row(node.Child("Row").Size(TAB_WIDTH * TABS.size(), TOUCH), 0);
    for (const char* name : TABS) view.categories.push_back(BuildTab(row.Child(name)));

    // Has no graphic. The view gets just its rectangle, one tab wide and without height.
    view.backgroundRectTransform = node.Child("Travel").Size(TAB_WIDTH, 0);
    const Ref slider = view.positionSlider = node.Add<Common::PositionSlider>();
    slider->targetTransform = row;
    slider->interpolator = Ext::Quelt3D::Easing::CubicEaseOut;

    view.categorySliderAnimation = node.Add<Engine::ClipPlayer>();
    view.categorySliderAnimation->SetPlaysAutomatically(false);
    // The clip drives the slider's progress from 0 to 1, and the slider turns that into a position
    // along its cubic curve. It does not play by itself, so the view has to start it.
    view.categorySliderAnimation->Add("Slide").Track<float>({slider, &Common::PositionSlider::SetProgressValue},
                                                            {{0, 0}, {SLIDE_SECONDS, 1}});
    return view;
}

void BuildShopPopup(Builder root) {
    auto& popup = root.Add<ShopPopup>();
    popup.forceHideScene = popup.forceSolo = popup.forceBlind = true;
    const Builder page = PopupPage(root, popup, /*keepsTopBar=*/true);

    const HeaderParts header = PageHeader(page);
    AsClose(header.back, popup);
    popup.titleLabel = header.title;
    popup.categoryView = BuildTabs(header.node.Child("Tabs").Right(MARGIN - 14));

    // Both shelves get the same strip of the page, so their lists would overlap if they were
    // active together. The height is that of an offer's card.
    const auto shelf = [page](const char* name) { return page.Child(name).FillX().CentreY(-56).Height(OFFER_SIZE.y); };
    popup.products = BuildProducts(shelf("Products"));
    popup.subscribeProducts = BuildMemberships(shelf("Memberships"));
}

}  // namespace

// The names are the keys by which the popups are opened, so they must match the callers to the
// letter. Note "Vip" in one and "VIP" in the next, and that the last has no "Content/" in front.
void RegisterShopPopups() {
    RegisterPopup("Content/ShopPopup", &BuildShopPopup);
    RegisterPopup("Content/VipBenefitDescriptionPopup", &BuildMembershipBenefitsPopup);
    RegisterPopup("Content/VIPDetailPopup", &BuildMembershipDetailPopup);
    RegisterPopup("Content/TourPackOverviewPopup", &BuildPackOverviewPopup);
    RegisterPopup("Content/BenefitsPopup", &BuildPackRewardPopup);
    RegisterPopup("Content/TourPassPopup", &BuildTourPassPopup);
    RegisterPopup("BenefitsPricedPopup2Btn", &BuildPackQuestionPopup);
}

}  // namespace Program

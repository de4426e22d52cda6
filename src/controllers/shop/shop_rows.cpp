// The shop's rows and its membership panel, made from the store's lists.
#include "account/economy/ads_checker.h"
#include "account/economy/subscription_updater.h"
#include "account/profile/account.h"
#include "account/store/product_lists.h"
#include "controllers/shop/shop_state.h"
#include "controllers/shop/shop_steps.h"
#include "foundation/text/grouped_numbers.h"
#include "net/status/net_time.h"
#include "views/timing/view_timer.h"

namespace Program::Presents::Helper {

using namespace Model::Service::Content;
using namespace ShopSteps;
using namespace View::Content::Shop;
using Engine::MakeShared;
using Engine::Shared;
using Row = ShopState::Row;

namespace {

constexpr Phrase FREE{71000, "FREE_"};
constexpr Phrase MEMBERSHIP_SUBTITLE{20000025, "Presteige"};
constexpr Phrase MEMBERSHIP_TITLE{20000047, "PRESTIGE_"};
constexpr Phrase INVITATION{20000050, "GET A MONTH OF\nPRESTIGE FOR &$9.99"};
constexpr Phrase VIEW_BENEFITS{20000051, "View Benefits_"};
constexpr Phrase TIME_REMAINING{18005001, "TIME REMAINING_"};
constexpr Phrase TIME_REMAINING_FORMAT{18005002, "{0}DAYS {1:D2}:{2:D2}:{3:D2}_"};

// The panel lists the benefits in this order.
constexpr std::pair<BenefitsLabel::Type, Phrase> BENEFITS[] = {
    {BenefitsLabel::Type::EverySongUnlock, {20000056, "EVERY SONG\nUNLOCK_"}},
    {BenefitsLabel::Type::UnlimitedMusicPoints, {20000059, "UNLIMITED MUSICPOINT\nUNLOCK_"}},
    {BenefitsLabel::Type::DailyItemGifts, {20000060, "DAILY ITEM GIFTS\nUNLOCK_"}},
    {BenefitsLabel::Type::ExpBonus, {20000061, "EXP BONUS\nUNLOCK_"}},
    {BenefitsLabel::Type::GoldBonus, {20000062, "GOLD BONUS\nUNLOCK_"}},
};

// These two are positions in the AdsTicketImages group, so its pictures have to come in this
// order.
constexpr int ADVERT_ON_OFFER = 0;
constexpr int ADVERT_NOT_ON_OFFER = 1;

// Clears an existing list in place instead of replacing it, so whoever already holds the list sees
// the new rows.
template <class List>
void MakeEmpty(Shared<List>& list) {
    if (!list) list = MakeShared<List>();
    list->Clear();
}

// This is the taxed price, whereas ItemInitiatedCheckout reports the plain Price() to analytics.
std::string PriceText(const Store::IapProduct& product) {
    return Ext::String::StringExtension::ToCommaSeparatedStringR(product.TaxedPrice());
}

// The element type of the product list selects between this overload and the next. A basic product
// has a numeric price, with a negative one shown as 0, while a store product has a currency and a
// finished text.
void SetPrice(Row& row, const Store::BasicProduct& product) {
    row.type = Row::ProductType::Basic;
    row.price = ToAmount(product.Price());
}

void SetPrice(Row& row, const Store::IapProduct& product) {
    row.type = Row::ProductType::InAppPurchase;
    row.currency = product.Currency();
    row.priceStr = PriceText(product);
}

// Refills a list with the additional rows first and then one row for each product in store order.
// BuyTicketRow relies on this order to get from a row back to its product. Products and pictures
// are matched by position, so a new order in one needs the same order in the other; if the
// pictures are not loaded, the row is still added, with a null image.
void DoResetSmallViewDatas(Shared<ShopState::Rows>& target, const auto& products, const CdnLoader::Group& sprites,
                           Store::ItemCategoryType category, const ShopState::Rows::Records& additionalViewDatas = {}) {
    MakeEmpty(target);
    target->AddRange(additionalViewDatas);

    for (int i = 0; i < products.Count(); ++i) {
        const auto row = MakeShared<Row>();
        row->name = Store::ToCategoryName(category);
        row->image = PictureAt(sprites, i);
        SetPrice(*row, *products[i]);
        target->Add(row);
    }
}

void DoResetSubscriptionViewDatas(Shared<ShopState::SubscribeRows>& target) {
    MakeEmpty(target);

    const Store::SubscriptionList& products = Store::SubscriptionProducts();
    for (int i = 0; i < products.Count(); ++i) {
        const auto product = products[i];
        target->Add(MakeShared<Subscribe::SubscribeViewData>(Subscribe::SubscribeButton::Data{
            .isIntractable = ShopState::IsMembershipOnSale(),
            .title = product->Name(),
            .subtitle = MEMBERSHIP_SUBTITLE.Get(),
            .image = PictureAt(CdnLoader::ShopSubscriptionImages(), i),
            .imagePath = product->ImagePath(),
            .price = PriceText(*product),
            .currency = product->Currency(),
        }));
    }
}

}  // namespace

ShopState& ShopState::Get() {
    // Never destroyed: its sprites would outlive the renderer.
    static auto* state = new ShopState;
    return *state;
}

bool ShopState::IsMembershipOnSale() {
    // Without a subscription the remaining time is not consulted. The comparison is strict, so a
    // member whose remaining time exactly equals the limit cannot buy yet.
    return !Account::IsSubscribing() || SubscriptionUpdater::RemainMs() < Store::RemainDaysForInteractableMs();
}

void ShopState::DoResetSubScriptionInfoViewData() {
    using View::ViewTimer;

    // Empties the stored panel and then refers to that same object. What the branches below do not
    // set is back at its default, so a membership that has ended leaves no timer behind.
    auto& panel = subscriptionInfoData = {};
    panel.isSubscribed = Account::IsSubscribing();
    panel.title = MEMBERSHIP_TITLE.Get();
    panel.viewDetailText = VIEW_BENEFITS.Get();

    panel.benefitsViewDatas = MakeShared<BenefitsViewDatas>();
    for (const auto& [type, text] : BENEFITS) panel.benefitsViewDatas->Add(Benefit(type, text.Get()));

    // Without a membership the panel carries the invitation and no timer; with one it is the other
    // way round.
    if (!panel.isSubscribed) {
        panel.getPrestigeText = INVITATION.Get();
        return;
    }

    // The division drops the part of a second: 90,061,999 ms becomes 90,061 seconds, which is 1
    // day, 1 hour, 1 minute and 1 second.
    const int64_t wholeSeconds = SubscriptionUpdater::RemainMs() / 1000;
    panel.timeRemainingTitle = TIME_REMAINING.Get();
    panel.remainingTimerFormat = TIME_REMAINING_FORMAT.Get();
    // The remaining time was read just above and the timer starts from the network time of this
    // moment, so the countdown starts from a matching pair.
    panel.timerLabelData = {
        .timer = ViewTimer::CreateTimer(ViewTimer::Function::Network, Model::Service::NetTime::TimeMs(), 0),
        .type = View::Common::TimerLabel::Type::Decrease,
        .baseTime = static_cast<double>(wholeSeconds),
    };
}

// Covers the three lists of small rows. The membership panel and its rows are left to
// ResetViewSubscriptionDatas.
void ShopController::ResetViewDatas() {
    ResetViewTicketDatas();
    ResetViewGameMoneyDatas();
    ResetViewInAppCashDatas();
}

void ShopController::ResetViewTicketDatas() {
    ShopState& shop = ShopState::Get();

    // The advert's row is one lasting object that is put into the ticket list again after each
    // clearing. That lets UpdateAdTicketImage change the row in place without a refill.
    Row& advert = *shop.adsViewData;
    advert.name = Store::ToCategoryName(ItemCategoryType::Ticket);
    advert.type = Row::ProductType::Ads;
    advert.priceStr = FREE.Get();
    advert.image = PictureAt(CdnLoader::AdsTicketImages(), ADVERT_ON_OFFER);
    advert.enabled = AdsChecker::IsAvailable();

    DoResetSmallViewDatas(shop.ticketDatas, Store::TicketProducts(), CdnLoader::ShopTicketImages(),
                          ItemCategoryType::Ticket, {shop.adsViewData});
}

void ShopController::ResetViewGameMoneyDatas() {
    DoResetSmallViewDatas(ShopState::Get().gameMoneyDatas, Store::GameMoneyProducts(), CdnLoader::ShopGameMoneyImages(),
                          ItemCategoryType::GameMoney);
}

void ShopController::ResetViewInAppCashDatas() {
    DoResetSmallViewDatas(ShopState::Get().inAppCashDatas, Store::InAppCashProducts(), CdnLoader::ShopInAppCashImages(),
                          ItemCategoryType::InAppCash);
}

// The panel and the rows both depend on the state of the membership, so they are rebuilt together.
void ShopController::ResetViewSubscriptionDatas() {
    ShopState& shop = ShopState::Get();
    shop.DoResetSubScriptionInfoViewData();
    DoResetSubscriptionViewDatas(shop.subscriptionDatas);
}

void ShopController::UpdateAdTicketImage() {
    const CdnLoader::Group pictures = CdnLoader::AdsTicketImages();
    // Both pictures must be there, so a group of 0 or 1 is turned away. In that case the row keeps
    // its enabled state as well as its picture, and the two do not drift apart.
    if (!pictures || pictures->Count() <= ADVERT_NOT_ON_OFFER) return;

    Row& advert = *ShopState::Get().adsViewData;
    advert.enabled = AdsChecker::IsAvailable();
    advert.image = pictures->DataAt(advert.enabled ? ADVERT_ON_OFFER : ADVERT_NOT_ON_OFFER);
}

// Returns the shared list itself and not a copy, so later refills show through it. Subscription
// rows are of another type and come from GetTourPassViewDatas, hence the null for that category. A
// list that has not been filled yet is null too.
Shared<SmallProductViewDatas> ShopController::GetSmallViewDatas(Category category) {
    switch (category) {
        case Category::Ticket: return ShopState::Get().ticketDatas;
        case Category::GameMoney: return ShopState::Get().gameMoneyDatas;
        case Category::InAppCash: return ShopState::Get().inAppCashDatas;
        default: return nullptr;
    }
}

Shared<Subscribe::SubscribeViewDatas> ShopController::GetTourPassViewDatas(Category category) {
    return category == Category::Subscription ? ShopState::Get().subscriptionDatas : nullptr;
}

}  // namespace Program::Presents::Helper

// The questions before a purchase, and the notices of one that was refused.
#include "account/store/products.h"
#include "controllers/shop/shop_state.h"
#include "controllers/shop/shop_steps.h"
#include "core/analytics/analyst.h"
#include "screens/shop/benefits_priced_popup.h"

namespace Program::Presents::Helper {

using namespace ShopSteps;
using Engine::Action;
using Engine::MakeShared;
using Engine::Ref;
using Engine::Shared;
using Model::Service::Content::Store;
using View::Pop::BenefitsPricedPopup;
using View::Pop::NoticePopup;
using View::Pop::Popup;
using View::Pop::PricedPopup;

namespace {

// Both places that open a purchase question log under this tag, so a logged failure does not tell
// the plain question from the tour pack one.
constexpr const char* QUESTION_EXCEPT = "SHOPCONTROLLER:SHOW_POP_QUERY_PURCHASE_EXCEPT:";

// The four texts of a purchase question. The message has to keep its {0}, which
// InitQueryPurchasePopupGenericData replaces with the product's name.
struct Question {
    Phrase title, message, ok, cancel;
};

constexpr Question PRODUCT_QUESTION{
    {5001001, "PURCASE"}, {5001002, "BUY TO\n{0}?"}, {5001003, "BUY"}, {5001004, "CANCEL"}};
constexpr Question PACK_QUESTION{{14006201, "PURCHASE_"},
                                 {14006202, "Would you like to buy {0} NORMAL PASS?_"},
                                 {14006203, "BUY_"},
                                 {14006204, "CANCEL_"}};
constexpr Phrase BENEFITS{20000046, "Benefits_"};

constexpr Phrase REFUSAL_TITLE{5000001, ""};
constexpr Phrase FAILED{5000012, "FAILED"};
constexpr Phrase ERROR_OK{5000013, "OK"};
// It has the same id as ERROR_OK, so one locale entry serves both buttons and only the fallback
// differs.
constexpr Phrase STAY_IN_SHOP{5000013, "OK_"};
constexpr Phrase GO_TO_SHOP{5000014, "GO TO SHOP_"};
constexpr Phrase GET_TICKET{5000015, "GET TICKET_"};

// The refusals that have a text of their own. GetGenericErrorString reports a result that is
// absent here as unhandled, and ShowBuyResultGeneric then shows it with its reason, so adding a
// row moves that result to the plain notice. The {0} of NotEnoughMoney is still open at this point
// and is filled by ShowNotEnoughMoneyPopupGeneric.
constexpr std::pair<Store::PurchaseResult, Phrase> REFUSALS[] = {
    {Store::PurchaseResult::Cancelled, {5000003, "Cancelled"}},
    {Store::PurchaseResult::NotEnoughMoney, {5000004, "Not Enough {0}_"}},
    {Store::PurchaseResult::NotLoggedIn, {5000005, "NotLoggedIn"}},
    {Store::PurchaseResult::InvalidItem, {5000006, "InvalidItem"}},
    {Store::PurchaseResult::UnknownSku, {5000007, "UnknownSku"}},
    {Store::PurchaseResult::Unavailable, {5000008, "Unavailable"}},
    {Store::PurchaseResult::PaymentFailed, {5000009, "PaymentFailed"}},
};

// A payment that is neither InAppCash nor GameMoney, None included, falls through to the ticket
// icon.
int IconOf(Store::PaymentType payment) {
    constexpr int TICKET = 0, GOLD = 1, DIAMOND = 2;

    if (payment == Store::PaymentType::InAppCash) return DIAMOND;
    return payment == Store::PaymentType::GameMoney ? GOLD : TICKET;
}

// Fills in what the plain and the tour pack question have in common; the caller adds price and
// icon. With the fallback texts, a product named Gold is asked about as "BUY TO", a line break and
// "Gold?". A press on OK runs nextFlow but does not release the popup here: BuyBasic and
// OfferAdvert do that inside the flow they pass.
void InitQueryPurchasePopupGenericData(PricedPopup::Params& p, Store::ItemCategoryType category,
                                       const std::string& productName, int backgroundType,
                                       ShopController::NextFlow nextFlow) {
    const Question& question = category == Store::ItemCategoryType::TourPack ? PACK_QUESTION : PRODUCT_QUESTION;
    p.title = question.title.Get();
    p.message = Engine::Format(question.message.Get(), productName);
    p.btnOkText = question.ok.Get();
    p.btnCancelText = question.cancel.Get();
    p.background = backgroundType;
    p.blind = true;
    // The flow is captured by copy, because the click comes after this function has returned.
    p.onClickOverrideExternal = [nextFlow](Popup& popup, const Ref<Engine::Node>& clicked) {
        if (popup.IsBtnOk(clicked)) nextFlow(&popup);
        return true;
    };
}

/// Also sounds the warning.
Shared<NoticePopup::Params> BeginRefusal(std::string message, std::string button) {
    PlaySound("warning.a");

    const auto p = MakeShared<NoticePopup::Params>();
    p->title = REFUSAL_TITLE.Get();
    p->message = std::move(message);
    p->btnOkText = std::move(button);
    p->foremost = true;
    return p;
}

/// Opens a notice whose answer leads to a tab of the shop. It stays until the shop is there to take its place.
void OpenWayToShop(const Shared<NoticePopup::Params>& p, ShopController::Category category, const Action& callback) {
    // True once an answer has asked a closed shop to open. From then on the callback is the shop's
    // to run, and the closing notice must leave it alone. The flag is shared because both handlers
    // hold copies of the answer and the close callback reads it too.
    const auto shopCallsBack = MakeShared<bool>(false);
    const auto answer = [=](Popup& notice) {
        // A second press after the shop has opened would otherwise set the flag back to false, and
        // the closing notice would run a callback that the shop has already been given.
        if (*shopCallsBack && ShopController::IsOpened()) return;

        *shopCallsBack = !ShopController::IsOpened();
        // The flag is set before this call because the call receives the notice's releaser, and
        // closing the notice reads the flag. If the call returns false, the notice is released
        // right here.
        if (!ShopController::OpenOrSelectCategory(category, callback, ReleaserOf(&notice))) notice.Release();
    };
    // Going back counts as an answer, so it leads to the shop just as OK does.
    p->onBackOverrideExternal = answer;
    p->onClickOverrideExternal = [answer](Popup& notice, const Ref<Engine::Node>& clicked) {
        if (!notice.IsBtnOk(clicked)) return true;

        answer(notice);
        return false;
    };

    // If the shop was open when the player answered, the flag is still false and the notice runs
    // the callback as it closes.
    Popup::Open("NoticePopup1Btn", p, WhenClosed([=] {
                    if (!*shopCallsBack) callback();
                }));
}

}  // namespace

// The checkout is reported before the question opens, so a purchase that the player then cancels
// is counted as well. The product must not be null; BuyBasic checks that before it calls.
void ShopController::ShowQueryPurchaseGeneric(const Shared<Store::BasicProduct>& product, NextFlow nextFlow) {
    Model::Service::Implement::Analyst::ItemInitiatedCheckout(product->AnalyticsType(), product->AnalyticsId(),
                                                              product->TotalQuantity(), product->Payment(),
                                                              product->Price());
    ShowQueryBasicPurchasePopup(product->Category(), product->Name(), product->GradeType(), product->Payment(),
                                product->Price(), std::move(nextFlow));
}

void ShopController::ShowQueryBasicPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                                 PaymentType paymentType, int price, NextFlow nextFlow) {
    ShowQueryPurchasePopupGeneric(category, productName, backgroundType, PricedPopup::Type::Basic, IconOf(paymentType),
                                  price, {}, {}, std::move(nextFlow));
}

// The price arrives as finished text with its currency, so the icon and the numeric price are
// passed as 0.
void ShopController::ShowQueryInAppPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                                 Text currency, Text priceStr, NextFlow nextFlow) {
    ShowQueryPurchasePopupGeneric(category, productName, backgroundType, PricedPopup::Type::Iap, 0, 0, currency,
                                  priceStr, std::move(nextFlow));
}

// The capture by reference is sound because TryShow runs the action before it returns. If the
// popup cannot be built, nextFlow is not run, so nothing is bought.
void ShopController::ShowQueryPurchasePopupGeneric(ItemCategoryType category, Text productName, int backgroundType,
                                                   PricedPopup::Type type, int iconType, int price, Text currency,
                                                   Text priceStr, NextFlow nextFlow) {
    TryShow(QUESTION_EXCEPT, {}, [&] {
        const auto p = MakeShared<PricedPopup::Params>();
        InitQueryPurchasePopupGenericData(*p, category, productName, backgroundType, nextFlow);
        p->type = type;
        p->iconType = iconType;
        p->price = price;
        p->currency = currency;
        p->priceStr = priceStr;
        Popup::Open("PricedPopup2Btn", p);
    });
}

// The two benefits are fixed here and do not depend on the package.
void ShopController::ShowQueryTourPackPurchasePopup(ItemCategoryType category, Text productName, int backgroundType,
                                                    PaymentType paymentType, int price, const Package& /*package*/,
                                                    NextFlow nextFlow) {
    TryShow(QUESTION_EXCEPT, {}, [&] {
        const auto p = MakeShared<BenefitsPricedPopup::Params>();
        InitQueryPurchasePopupGenericData(*p, category, productName, backgroundType, nextFlow);
        p->iconType = IconOf(paymentType);
        p->price = price;
        p->benefitsText = BENEFITS.Get();
        p->benefitViewDatas = {Benefit(BenefitsLabel::Type::TourUnlock),
                               Benefit(BenefitsLabel::Type::UnlimitedMusicPoints)};
        Popup::Open("BenefitsPricedPopup2Btn", p);
    });
}

std::string ShopController::GetGenericErrorString(PurchaseResult ret) {
    bool handled = false;
    return GetGenericErrorString(ret, handled);
}

// Sets handled to true for Ok, which has no text, and for the results listed in REFUSALS. Anything
// else yields the general failure text with handled set to false, which tells the caller to show
// the reason as well.
std::string ShopController::GetGenericErrorString(PurchaseResult ret, bool& handled) {
    handled = true;
    if (ret == PurchaseResult::Ok) return {};
    for (const auto& [result, text] : REFUSALS) {
        if (result == ret) return text.Get();
    }

    handled = false;
    return FAILED.Get();
}

// Puts the payment's name into the format and goes on to the overload that takes a Category. That
// overload catches its own failures to show the notice, so the catch here serves for the
// formatting and the lookups before it.
void ShopController::ShowNotEnoughMoneyPopupGeneric(Text format, PaymentType pay, Action callback, bool openShop,
                                                    Text button) {
    TryShow("SHOPCONTROLLER:SHOW_POP_NOT_ENOUGH_1_EXCEPT:", callback, [&] {
        const std::string message = Engine::Format(format, Store::ToPaymentName(pay));
        ShowNotEnoughMoneyPopupGeneric(message, ToCategoryWithPayment(pay), callback, openShop, button);
    });
}

void ShopController::ShowNotEnoughMoneyPopupGeneric(Text message, Category cat, Action callback, bool openShop,
                                                    Text button) {
    TryShow("SHOPCONTROLLER:SHOW_POP_NOT_ENOUGH_2_EXCEPT:", callback, [&] {
        // The button's text is chosen before the notice opens, while the shop can still be the
        // focused popup that GetNotEnoughMoneyButton looks for.
        const auto p = BeginRefusal(message, button.empty() ? GetNotEnoughMoneyButton(cat) : button);
        if (openShop) return OpenWayToShop(p, cat, callback);

        Popup::Open("NoticePopup1Btn", p, WhenClosed(callback));
    });
}

std::string ShopController::GetNotEnoughMoneyButton(Category cat) {
    if (cat == Category::Ticket) return GET_TICKET.Get();

    // Without the null test, a missing shop and a missing focused popup would compare equal and
    // give the text for staying in the shop.
    const Ref<Popup> shop = ShopState::Get().popShop;
    return (shop && shop == Popup::Focused() ? STAY_IN_SHOP : GO_TO_SHOP).Get();
}

// PaymentType::None also ends at Ticket, which is what ShowBuyResultGeneric passes for a product
// that is not a BasicProduct.
ShopController::Category ShopController::ToCategoryWithPayment(PaymentType pay) {
    if (pay == PaymentType::InAppCash) return Category::InAppCash;
    return pay == PaymentType::GameMoney ? Category::GameMoney : Category::Ticket;
}

void ShopController::ShowPurchaseErrorPopupGeneric(Text message, Action callback) {
    TryShow("SHOPCONTROLLER:SHOW_POP_ERROR_EXCEPT:", callback,
            [&] { Popup::Open("NoticePopup1Btn", BeginRefusal(message, ERROR_OK.Get()), WhenClosed(callback)); });
}

// The texts go into messageList as two entries, the general message and then the reason, so the
// single message stays empty.
void ShopController::ShowUnhandledPurchaseErrorPopupGeneric(Text message, Text reason, Action callback) {
    TryShow("SHOPCONTROLLER:SHOW_POP_UNHANDLED_ERROR_EXCEPT:", callback, [&] {
        const auto p = BeginRefusal({}, ERROR_OK.Get());
        p->messageList = {message, reason};
        Popup::Open("NetworkPopup1Btn", p, WhenClosed(callback));
    });
}

}  // namespace Program::Presents::Helper

/*
 * Builds the shop's catalogue when the service opens and answers questions about it afterwards.
 * OpenSingleton reads the settings and sheets, fills the product lists, and maps each SKU to its
 * product and the server call that buys it. Prices for real money are set at once and again when
 * the phone's store reports that it is ready. The static methods read the lists from the open
 * singleton, while the conversions between category, payment and name need no state. Reset prices
 * come from a table sorted once at opening.
 */
#include "account/store/store.h"

#include "account/store/iap/managed_store_controller.h"
#include "account/store/store_state.h"
#include "content/settings/config.h"
#include "content/settings/locale.h"
#include "core/storage/app_storage.h"
#include "foundation/models/model.h"
#include "foundation/text/currency_symbol.h"
#include "net/api/shop.h"
#include "platform/runtime/log.h"

namespace Program::Model::Service::Content {

using namespace Domain::Asset;
using Engine::Shared;
using Ext::Quelt3D::Iap::ManagedStoreController;

namespace {

// 24 × 60 × 60 × 1000. The 64-bit type matters where it is multiplied by a number of days: 25 days
// would already overflow 32 bits.
constexpr int64_t DAY_MS = 86'400'000;
constexpr int RENEWAL_DAYS = 3;

template <class Row, class Key>
std::vector<Shared<Row>> RowsBy(Key key) {
    // The pointers are copied into a new vector, so sorting leaves the model's own order alone.
    std::vector<Shared<Row>> rows;
    for (const auto& row : MVC::Model<int64_t, Row>::Values()) rows.push_back(row);
    // The key is a pointer to a member of the row. Rows with equal keys stay in the order in which
    // the model gave them.
    std::ranges::stable_sort(rows, {}, [key](const Shared<Row>& row) { return (*row).*key; });
    return rows;
}

template <class Row>
std::vector<Shared<Row>> RowsByIndex() {
    return RowsBy<Row>(&Row::index);
}

std::vector<Shared<StoreSubscriptionData>> ActiveSubscriptionRows() {
    auto rows = RowsByIndex<StoreSubscriptionData>();
    // A subscription is offered only if its code also has an entry in ActiveSubscriptionData; the
    // others never become products.
    std::erase_if(rows, [](const auto& row) { return !MVC::Model<int64_t, ActiveSubscriptionData>::Get(row->code); });
    return rows;
}

void DoResetIapPrice(Store::IapProduct& product) {
    const auto offer = ManagedStoreController::GetProduct(product.Sku());
    if (!offer) {
        // The warning is kept for when purchases are available; otherwise a missing offer passes
        // silently. Either way the product falls back to the sheet's price, so no older store
        // price lingers.
        if (Store::IsAvailableIap()) Engine::Log::Warning(Engine::Format("STORE_NOT_FOUND:{0}", product.Sku()));
        return product.SetDefaultPrice();
    }

    const Ext::CurrencySymbol* symbol = Ext::CurrencySymbol::GetSymbol(offer->currency);
    product.SetCurrencyCode(offer->currency);
    // If no symbol is known for the currency, its code is shown in that place.
    product.SetCurrency(symbol ? symbol->AppleSymbol() : offer->currency);
    product.SetTaxedPrice(offer->price);
}

int64_t NameIdOf(Store::ItemCategoryType category) {
    using enum Domain::Type::ItemCategoryType;
    switch (category) {
        case InAppCash: return LocaleCode::ITEM_DIAMOND;
        case GameMoney: return LocaleCode::ITEM_GOLD;
        case Ticket: return LocaleCode::ITEM_TICKET;
        case Pattern: return LocaleCode::ITEM_MUSIC;
        case Piano: return LocaleCode::ITEM_PIANO;
        case Shield: return LocaleCode::ITEM_SHIELD;
        case EnergyBonus: return LocaleCode::ITEM_ENERGY_BONUS;
        case Subscription: return LocaleCode::ITEM_VIP;
        case NicknameReset: return LocaleCode::ITEM_NAME;
        default: return LocaleCode::UNDEFINED;
    }
}

}  // namespace

void Store::_Singleton::OpenSingleton() {
    // The setting is in days. The fallback of 3 becomes 259,200,000 ms.
    remainDaysForInteractableMs = Config::GetInteger(Config::NO_ID, RENEWAL_DAYS) * DAY_MS;
    // GetResetData depends on this ascending order by code.
    resetPrices = RowsBy<ResetData>(&ResetData::code);

    inAppCashProducts.Setup(RowsByIndex<StoreDiamondData>());
    subscriptionProducts.Setup(ActiveSubscriptionRows());
    ticketProducts.Setup(RowsByIndex<StoreTicketData>());
    gameMoneyProducts.Setup(RowsByIndex<StoreGoldData>());
    // Unlike the other lists, this one keeps the model's order and is not sorted by index.
    gameItemProducts.Setup(MVC::Model<int64_t, StoreGameItemData>::Values());

    for (const auto& product : inAppCashProducts) {
        // The SKU is the key, so if two products share one, the later entry replaces the earlier.
        skuFromIapInfos[product->Sku()] = {product, &Api::Http::Shop::buyDiamond};
    }
    for (const auto& product : subscriptionProducts) {
        skuFromIapInfos[product->Sku()] = {product, &Api::Http::Shop::buySubscription};
    }

    // The phone's store opens once in a run, so its answer may be for a later opening of this service.
    ManagedStoreController::InitOnetime([](ManagedStoreController::InitResult result) {
        // The callback captures nothing and asks for the singleton only when it runs, after
        // IsOpened has confirmed that there is one.
        if (result == ManagedStoreController::InitResult::Ok && IsOpened()) Singleton().ResetIapPrices();
    });
    // Prices the products now, without waiting for the callback. This also serves a reopening,
    // when the store may have answered long before.
    ResetIapPrices();
}

void Store::_Singleton::ResetIapPrices() {
    for (const auto& product : inAppCashProducts) DoResetIapPrice(*product);
    for (const auto& product : subscriptionProducts) DoResetIapPrice(*product);
    // The default subscription is set only past this point, so that it stays null until purchases
    // are available.
    if (!IsAvailableIap()) return;

    for (const auto& product : subscriptionProducts) {
        // If several products have index 0, the last one is kept.
        if (product->Index() == 0) subscriptionProducts.SetDefaultProduct(product);
    }
}

Shared<Core::ISingleton> Store::NewSingleton() {
    return Engine::MakeShared<_Singleton>();
}

const Store::InAppCashList& Store::InAppCashProducts() {
    return Singleton().inAppCashProducts;
}

const Store::SubscriptionList& Store::SubscriptionProducts() {
    return Singleton().subscriptionProducts;
}

const Store::TicketList& Store::TicketProducts() {
    return Singleton().ticketProducts;
}

const Store::GameMoneyList& Store::GameMoneyProducts() {
    return Singleton().gameMoneyProducts;
}

const Store::GameItemList& Store::GameItemProducts() {
    return Singleton().gameItemProducts;
}

Shared<Store::SubscriptionProduct> Store::QuerySubscriptionProductByRawItemCode(int64_t code) {
    return SubscriptionProducts().FindByRawItemId(code);
}

int64_t Store::RemainDaysForInteractableMs() {
    return Singleton().remainDaysForInteractableMs;
}

std::string Store::Dirname() {
    return Core::AppStorage::SetDirname("res/shop/", false);
}

Store::ItemCategoryType Store::CategoryOf(const Item& item) {
    return item ? static_cast<ItemCategoryType>(item->category) : ItemCategoryType::None;
}

Store::ItemCategoryType Store::ToCategory(PaymentType pay) {
    switch (pay) {
        case PaymentType::InAppCash: return ItemCategoryType::InAppCash;
        case PaymentType::GameMoney: return ItemCategoryType::GameMoney;
        case PaymentType::Ticket: return ItemCategoryType::Ticket;
        default: return ItemCategoryType::None;
    }
}

// The reverse of ToCategory for the three currencies. IsCredits relies on every other category
// giving None.
Store::PaymentType Store::ToPayment(ItemCategoryType category) {
    switch (category) {
        case ItemCategoryType::InAppCash: return PaymentType::InAppCash;
        case ItemCategoryType::GameMoney: return PaymentType::GameMoney;
        case ItemCategoryType::Ticket: return PaymentType::Ticket;
        default: return PaymentType::None;
    }
}

std::string Store::ToCategoryName(ItemCategoryType category) {
    // Categories without a name of their own all share the UNDEFINED text id.
    return Locale::Get(NameIdOf(category), "ITEM");
}

Shared<ResetData> Store::GetResetData(int step) {
    const auto& rows = Singleton().resetPrices;
    // The null makes the three price getters below return 0.
    if (rows.empty()) return nullptr;

    // Takes the first row whose code is not below the step, and the last row beyond the end. With
    // codes 1, 3 and 5, step 0 gives row 1, step 2 gives row 3 and step 9 gives row 5, so the
    // price stops changing after the table ends.
    const auto found = std::ranges::find_if(rows, [step](const auto& row) { return row->code >= step; });
    return found == rows.end() ? rows.back() : *found;
}

int Store::GetPriceOfChangeNickname(int step) {
    const auto row = GetResetData(step);
    return row ? row->nickname : 0;
}

int Store::GetPriceOfResetComposerStat(int step) {
    const auto row = GetResetData(step);
    return row ? row->composerStat : 0;
}

int Store::GetPriceOfResetmusicRotate(int step) {
    const auto row = GetResetData(step);
    return row ? row->musicRotate : 0;
}

}  // namespace Program::Model::Service::Content

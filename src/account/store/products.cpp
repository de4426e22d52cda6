/*
 * Turns a sheet row into a product that can be shown and sold. Product::Setup stores the row,
 * looks up its item, requests the picture, and then calls two virtual steps: OnSetup, where a
 * derived class reads its own columns, and OnMakeName, which builds the name from them. Products
 * for real money start at the sheet's price and may later be given the price and currency of the
 * phone's store. Whether they can be bought is asked of ManagedStoreController at each call, not
 * remembered.
 */
#include "account/store/products.h"

#include "account/economy/subscription_updater.h"
#include "account/profile/account.h"
#include "account/store/iap/managed_store_controller.h"
#include "content/preloaded_image.h"
#include "content/settings/locale.h"
#include "core/analytics/analyst.h"
#include "foundation/models/model.h"
#include "foundation/system/ignore_errors.h"
#include "foundation/text/grouped_numbers.h"

namespace Program::Model::Service::Content {

using Engine::Format;
using Ext::Quelt3D::Iap::ManagedStoreController;
using Implement::Analyst;

namespace {

constexpr int64_t TEXT_CURRENCY_CODE = 1;
constexpr int64_t TEXT_CURRENCY_SYMBOL = 2;

// Reads the item's option 0 as a whole number, dropping any fraction, so 10.9 gives 10. A null
// item or an option that is not a number gives 0.
int FirstOptionOf(const Store::Item& item) {
    const Engine::Json option = item ? item->GetOption(0) : Engine::Json();
    return option.IsNumber() ? static_cast<int>(option.AsDouble()) : 0;
}

}  // namespace

void Store::Product::Setup(Engine::Shared<Row> row) {
    // The row has to be stored first: the lines below, Code() and the OnSetup overrides all read
    // it through assetModel_.
    assetModel_ = std::move(row);
    term_ = Ext::ITimingExtension::ToTerm(*assetModel_);
    item_ = MVC::Model<int64_t, Domain::Asset::ItemData>::Get(assetModel_->itemCode);
    typeName_ = MakeTypeName(item_);

    if (!assetModel_->image.empty()) {
        // Category() reads item_, so the item must be looked up before this. Category number 3
        // with shop id 12 gives the file name 3.12.
        const std::string filename = Format("{0}.{1}", static_cast<int>(Category()), Code());
        imagePath_ = PreloadedImage(assetModel_->image, Dirname(), filename);
    }

    // OnSetup must come before OnMakeName, since the names of game items and subscriptions use
    // count_ and benefitDays_, which are computed there.
    OnSetup();
    name_ = OnMakeName();
}

std::string Store::Product::AnalyticsType() const {
    return Analyst::GetItemCategoryString(Category());
}

std::string Store::Product::AnalyticsId() const {
    return Analyst::BindContentIdString(AnalyticsType(), Code());
}

std::string Store::Product::MakeTypeName(const Item& item) {
    return Locale::Get(item && item->name ? *item->name : LocaleCode::UNDEFINED, "ITEM");
}

std::string Store::Product::MakeCreditsName(const std::string& typeName, int quantity) {
    // The pattern given here puts the type name first, so 1500 of Gold reads "Gold 1,500"; a
    // translated pattern can swap the two.
    return Format(Locale::Get(LocaleCode::PRODUCT_NAME_FORMAT, "{1} {0}"),
                  Ext::String::StringExtension::ToCommaSeparatedStringI(quantity), typeName);
}

void Store::Product::JsonFields(Engine::JsonTable& table) {
    table.Getter("AssetModel", [this] { return assetModel_; });
    table("RawItem", item_)("TypeName", typeName_)("Name", name_);
}

std::string Store::Product::ToString() const {
    return IgnoreErrors::ToString(*this);
}

std::string Store::Product::OnMakeName() const {
    // The amount in a currency's name includes the bonus: 100 plus a bonus of 10 is shown as 110.
    return IsCredits() ? MakeCreditsName(typeName_, TotalQuantity()) : typeName_;
}

void Store::BasicProduct::OnSetup() {
    basicModel_ = AssetModel().As<Domain::Asset::Base::StoreBasicAssetData<int64_t>>();
}

int Store::GameItemProduct::MakeCount(const Item& item) {
    return FirstOptionOf(item);
}

std::string Store::GameItemProduct::MakeName(const std::string& typeName, int count, ItemCategoryType category,
                                             int totalQuantity) {
    return Format("{0} {1}", typeName, MakeCountString(count, category, totalQuantity));
}

std::string Store::GameItemProduct::MakeCountString(int count, ItemCategoryType category, int totalQuantity) {
    // A count of 10 for an energy bonus with a total quantity of 3 gives "+10% (x3)". With a total
    // of 1 the bracket is left out, and other categories get no percent sign.
    std::string text = Format("+{0}", count);
    if (category == ItemCategoryType::EnergyBonus) text += '%';
    if (totalQuantity != 1) text += Format(" (x{0})", totalQuantity);
    return text;
}

void Store::GameItemProduct::OnSetup() {
    // The base step fills basicModel_, which Price and Payment read.
    BasicProduct::OnSetup();
    count_ = MakeCount(RawItem());
}

std::string Store::GameItemProduct::OnMakeName() const {
    return MakeName(TypeName(), count_, Category(), TotalQuantity());
}

Store::IapProduct::IapType Store::IapProduct::GetIapType() const {
    const auto offer = ManagedStoreController::GetProduct(Sku());
    // Anything the store does not call consumable, subscriptions included, counts as lasting. A
    // SKU without an offer is taken as consumable.
    const bool lasts = offer && offer->definition.type != Engine::ProductType::Consumable;
    return lasts ? IapType::NonConsumable : IapType::Consumable;
}

std::string Store::IapProduct::CurrencyCode() const {
    // An empty code means that no store price has been set, so the text comes from the locale
    // instead.
    return currencyCode_.empty() ? Locale::Get(TEXT_CURRENCY_CODE, DefaultMagicCurrencyCode) : currencyCode_;
}

std::string Store::IapProduct::Currency() const {
    return currency_.empty() ? Locale::Get(TEXT_CURRENCY_SYMBOL, DefaultMagicCurrency) : currency_;
}

void Store::IapProduct::SetDefaultPrice() {
    // Clearing both strings brings back the locale's currency in the getters, which keeps it in
    // step with the sheet's price set below.
    currencyCode_.clear();
    currency_.clear();
    taxed_ = Price();
}

bool Store::IapProduct::CanPurchase() const {
    const auto offer = ManagedStoreController::GetProduct(Sku());
    return offer && offer->available;
}

void Store::IapProduct::JsonFields(Engine::JsonTable& table) {
    Product::JsonFields(table);
    table("CurrencyCode", currencyCode_)("Currency", currency_)("TaxedPrice", taxed_);
}

void Store::IapProduct::OnSetup() {
    // The typed row must be in place before SetDefaultPrice, which reads Price() from it.
    iapModel_ = AssetModel().As<Domain::Asset::Base::StoreIapAssetData<int64_t>>();
    SetDefaultPrice();
}

int Store::SubscriptionProduct::MakeBenefitDays(const Item& item, int totalQuantity) {
    // An item worth 30 days, sold with quantity 1 and bonus 1, gives 60 days. An item without a
    // numeric option gives 0.
    return totalQuantity * FirstOptionOf(item);
}

std::string Store::SubscriptionProduct::MakeName(int benefitDays) {
    return Format(Locale::Get(LocaleCode::SHOP_SUBSCRIBE_TITLE, "{0}"), benefitDays);
}

bool Store::SubscriptionProduct::CanPurchase() const {
    // With a limit of 3 days, a member with exactly 259,200,000 ms left is still refused, and one
    // with a millisecond less is not. For others the remaining time is not asked.
    const bool tooEarly = Account::IsSubscribing() && SubscriptionUpdater::RemainMs() >= RemainDaysForInteractableMs();
    return !tooEarly && IapProduct::CanPurchase();
}

void Store::SubscriptionProduct::OnSetup() {
    IapProduct::OnSetup();
    benefitDays_ = MakeBenefitDays(RawItem(), TotalQuantity());
}

}  // namespace Program::Model::Service::Content

#pragma once

#include <cstdint>
#include <string>

#include "account/store/store.h"
#include "foundation/time/term.h"
#include "net/cdn/www_path.h"
#include "net/records/store_asset_data.h"

namespace Program::Model::Service::Content {

/// One row of a store sheet, with its item, name and picture. It is of no use before Setup.
class Store::Product {
public:
    using Row = Domain::Asset::Base::StoreAssetData<int64_t>;
    using Path = Ext::Quelt3D::Cdn::WWWFile::Path;

    virtual ~Product() = default;

    /// Also asks for the picture to be downloaded. The row must be of the kind that the product's class reads.
    void Setup(Engine::Shared<Row> row);

    /// The shop id, as the server knows it.
    int64_t Code() const { return assetModel_->code; }
    int Index() const { return assetModel_->index; }
    const Engine::Shared<Row>& AssetModel() const { return assetModel_; }

    /// Null when the item sheet lacks it.
    const Item& RawItem() const { return item_; }
    ItemCategoryType Category() const { return CategoryOf(item_); }
    std::string CategoryName() const { return ToCategoryName(Category()); }

    const std::string& TypeName() const { return typeName_; }
    const std::string& Name() const { return name_; }

    /// The period of sale.
    const Ext::Term& Term() const { return term_; }
    bool IsValid(Engine::DateTime time) const { return term_.Contains(time); }

    int Quantity() const { return assetModel_->quantity; }
    int BonusQuantity() const { return assetModel_->bonusQuantity; }
    int TotalQuantity() const { return Quantity() + BonusQuantity(); }

    const Engine::Shared<Path>& ImagePath() const { return imagePath_; }
    bool HasImage() const { return imagePath_ != nullptr; }

    std::string PriceString() const { return assetModel_->GetPrice(); }
    int GradeType() const { return assetModel_->gradeType.value_or(0); }

    virtual bool IsCredits() const { return Store::IsCredits(Category()); }
    virtual bool IsProvideImmediatly() const { return false; }
    virtual bool CanPurchase() const { return true; }

    /// What analytics calls the product's category, and the product.
    std::string AnalyticsType() const;
    std::string AnalyticsId() const;

    /// The item's name in the player's language, and that of an amount of a currency.
    static std::string MakeTypeName(const Item& item);
    static std::string MakeCreditsName(const std::string& typeName, int quantity);

    virtual void JsonFields(Engine::JsonTable& table);
    std::string ToString() const;

protected:
    virtual void OnSetup() {}
    virtual std::string OnMakeName() const;

private:
    Engine::Shared<Row> assetModel_;
    Ext::Term term_;
    Item item_;
    std::string typeName_, name_;
    Engine::Shared<Path> imagePath_;
};

/// Sold for a currency of the game.
class Store::BasicProduct : public Product {
public:
    int Price() const { return basicModel_->price; }
    PaymentType Payment() const { return static_cast<PaymentType>(basicModel_->payment); }
    std::string PaymentName() const { return ToPaymentName(Payment()); }

    bool IsProvideImmediatly() const override { return true; }

protected:
    void OnSetup() override;

private:
    Engine::Shared<Domain::Asset::Base::StoreBasicAssetData<int64_t>> basicModel_;
};

/// A shield or an energy bonus, bought along with a play.
class Store::GameItemProduct : public BasicProduct {
public:
    /// How strong one item is.
    int Count() const { return count_; }
    static int MakeCount(const Item& item);

    /// "ENERGY +10% (x3)", and the same without the type's name.
    static std::string MakeName(const std::string& typeName, int count, ItemCategoryType category, int totalQuantity);
    static std::string MakeCountString(int count, ItemCategoryType category, int totalQuantity);

protected:
    void OnSetup() override;
    std::string OnMakeName() const override;

private:
    int count_ = 0;
};

/// Sold for real money, through the phone's store.
class Store::IapProduct : public Product {
public:
    enum class IapType { Consumable, NonConsumable };

    static constexpr const char* DefaultMagicCurrencyCode = "USD";
    static constexpr const char* DefaultMagicCurrency = "US$";

    const std::string& Sku() const { return iapModel_->sku; }
    IapType GetIapType() const;

    /// The sheet's price, and the one that the player pays.
    double Price() const { return iapModel_->price; }
    double TaxedPrice() const { return taxed_; }
    void SetTaxedPrice(double price) { taxed_ = price; }

    std::string CurrencyCode() const;
    void SetCurrencyCode(std::string code) { currencyCode_ = std::move(code); }

    /// The symbol.
    std::string Currency() const;
    void SetCurrency(std::string symbol) { currency_ = std::move(symbol); }

    /// Goes back to the sheet's price, in the default currency.
    void SetDefaultPrice();

    bool CanPurchase() const override;

    void JsonFields(Engine::JsonTable& table) override;

protected:
    void OnSetup() override;

private:
    Engine::Shared<Domain::Asset::Base::StoreIapAssetData<int64_t>> iapModel_;
    std::string currencyCode_, currency_;
    double taxed_ = 0;
};

/// Days of membership.
class Store::SubscriptionProduct : public IapProduct {
public:
    int BenefitDays() const { return benefitDays_; }
    static int MakeBenefitDays(const Item& item, int totalQuantity);
    static std::string MakeName(int benefitDays);

    /// A member can buy it only in the last days.
    bool CanPurchase() const override;

protected:
    void OnSetup() override;
    std::string OnMakeName() const override { return MakeName(benefitDays_); }

private:
    int benefitDays_ = 0;
};

}  // namespace Program::Model::Service::Content

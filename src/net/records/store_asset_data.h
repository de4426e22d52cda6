#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/records/asset_data.h"
#include "net/records/timed_record.h"

namespace Program::Model::Domain::Asset::Base {

/// A product of the shop, on sale during its period.
template <typename CodeType>
struct StoreAssetData : OrderedAssetData<CodeType>, TimedRecord {
    int64_t itemCode = 0;  ///< Code of the granted `ItemData`.
    int quantity = 0;
    int bonusQuantity = 0;         ///< Bonus quantity granted on top.
    std::string image;             ///< CDN file of the product picture; empty: no picture.
    std::optional<int> gradeType;  ///< Display grade of the product; absent counts as 0.

    /// The price as a bare number, for display.
    virtual std::string GetPrice() const = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A product that is bought with a currency of the game.
template <typename CodeType>
struct StoreBasicAssetData : StoreAssetData<CodeType> {
    int price = 0;    ///< Price in the currency named by `payment`.
    int payment = 0;  ///< A `PaymentType`.

    std::string GetPrice() const override;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A product that is sold through the app store.
template <typename CodeType>
struct StoreIapAssetData : StoreAssetData<CodeType> {
    double price = 0;  ///< For reference: the store has the last word.
    std::string sku;   ///< The app-store product identifier.

    std::string GetPrice() const override;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset::Base

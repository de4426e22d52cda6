#pragma once

#include <string>
#include <vector>

namespace Engine {

class JsonTable;

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What one store calls a product.
struct StoreSpecificId {
    std::string store, id;

    void JsonFields(JsonTable& table);
};

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreSpecificId> storeIds;
};

struct CatalogueItem : ProductDefinition {
    std::string title, description;
    double price = 0;
    std::string currency;  ///< ISO 4217.

    void JsonFields(JsonTable& table);
};

/// What the build offers for real money.
struct StoreCatalogue {
    std::vector<CatalogueItem> products;

    /// Reads the built-in "Data/StoreCatalogue"; empty when there is none.
    static StoreCatalogue LoadDefault();

    void JsonFields(JsonTable& table);
};

}  // namespace Engine

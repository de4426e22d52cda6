/*
 * Reads the products for sale from JSON. LoadDefault passes the built-in text to ParseJson, and
 * the JsonFields methods tie each JSON key to its member, from the catalogue down to the store
 * ids.
 */
#include "platform/services/store_catalogue.h"

#include "platform/engine/scene/resources.h"
#include "platform/runtime/json.h"

namespace Engine {
namespace {

ProductType ReadProductType(const std::string& name) {
    if (name == "Consumable") return ProductType::Consumable;
    if (name == "NonConsumable") return ProductType::NonConsumable;
    if (name == "Subscription") return ProductType::Subscription;
    throw ArgumentError("Unknown product type " + name);
}

}  // namespace

void StoreSpecificId::JsonFields(JsonTable& table) {
    table("store", store)("id", id);
}

void CatalogueItem::JsonFields(JsonTable& table) {
    table("id", id)("storeIds", storeIds)("title", title)("description", description);
    table("price", price)("currency", currency);
    // The JSON gives the type as a word, so a setter translates it. An unknown word throws instead
    // of passing as the default Consumable.
    table.Setter<std::string>("type", [this](const std::string& name) { type = ReadProductType(name); });
}

void StoreCatalogue::JsonFields(JsonTable& table) {
    table("products", products);
}

StoreCatalogue StoreCatalogue::LoadDefault() {
    const auto text = Resources::LoadText("Data/StoreCatalogue");
    return text ? ParseJson<StoreCatalogue>(*text) : StoreCatalogue();
}

}  // namespace Engine

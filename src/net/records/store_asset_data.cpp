/*
 * Maps shop products to JSON keys in layers: the shared fields first, then the price and what
 * belongs to its way of paying. "p" is bound in the derived types because it is an int in one and
 * a double in the other.
 */
#include "net/records/store_asset_data.h"

#include "platform/runtime/format.h"
#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset::Base {

template <typename CodeType>
void StoreAssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData<CodeType>::JsonFields(table);
    table("it", itemCode);
    table("q", quantity);
    table("bq", bonusQuantity);
    table("img", image);
    table("gt", gradeType);
    table("s", startAt);
    table("e", endAt);
}

// The template bodies are visible only here, so another code type needs its own instantiation or
// it fails to link.
template struct StoreAssetData<int64_t>;

template <typename CodeType>
void StoreBasicAssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    StoreAssetData<CodeType>::JsonFields(table);
    table("p", price);
    table("pm", payment);
}

template <typename CodeType>
std::string StoreBasicAssetData<CodeType>::GetPrice() const {
    return Engine::ToText(price);
}

// It has to follow both member definitions, since an explicit instantiation covers only members
// defined before it.
template struct StoreBasicAssetData<int64_t>;

template <typename CodeType>
void StoreIapAssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    StoreAssetData<CodeType>::JsonFields(table);
    table("p", price);
    table("sk", sku);
}

template <typename CodeType>
std::string StoreIapAssetData<CodeType>::GetPrice() const {
    return Engine::ToText(price);
}

template struct StoreIapAssetData<int64_t>;

}  // namespace Program::Model::Domain::Asset::Base

/*
 * Binds the key, and for ordered rows the place in the list, that the derived rows share.
 */
#include "net/records/asset_data.h"

#include <cstdint>
#include <string>

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset::Base {

template <typename CodeType>
void AssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    table("c", code).Alias("code", code);
}

template <typename CodeType>
void OrderedAssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    AssetData<CodeType>::JsonFields(table);
    table("i", index);
}

template struct AssetData<int64_t>;
template struct AssetData<std::string>;
// Ordered rows exist for int64_t codes only; another code type needs its own line here.
template struct OrderedAssetData<int64_t>;

}  // namespace Program::Model::Domain::Asset::Base

/*
 * Binds a text row; LocaleTableData adds no binding, so its `values` are not read through
 * JsonFields.
 */
#include "net/records/locale_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void LocaleData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("tx", text);
}

}  // namespace Program::Model::Domain::Asset

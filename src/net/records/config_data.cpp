#include "net/records/config_data.h"

#include <limits>

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void GameConfigData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("i", integerValue);
    table("d", dobuleValue);
    table("s", stringValue);
}

int GameConfigAssetDataExt::ToInteger(const Row& row) {
    // The fallback differs from 1, so ToBoolean is false for a missing value.
    return HasInteger(row) ? *row->integerValue : std::numeric_limits<int>::min();
}

double GameConfigAssetDataExt::ToDouble(const Row& row) {
    // NaN equals nothing, itself included, so callers must test with HasDouble or isnan.
    return HasDouble(row) ? *row->dobuleValue : std::numeric_limits<double>::quiet_NaN();
}

std::optional<std::string> GameConfigAssetDataExt::ToText(const Row& row) {
    return row ? row->stringValue : std::nullopt;
}

}  // namespace Program::Model::Domain::Asset

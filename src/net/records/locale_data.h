#pragma once

#include <cstdint>
#include <string>

#include "net/records/asset_data.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Asset {

/// One text; `code` is its locale id.
struct LocaleData : Base::AssetData<int64_t> {
    std::string text;

    void JsonFields(Engine::JsonTable& table) override;
};

/// One language's texts, gathered from a locale sheet; `code` is the language tag.
struct LocaleTableData : Base::AssetData<std::string> {
    Engine::OrderedMap<int64_t, Engine::Shared<LocaleData>> values;  ///< By locale id.
};

}  // namespace Program::Model::Domain::Asset

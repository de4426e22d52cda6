#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "net/records/asset_data.h"
#include "platform/runtime/json_value.h"

namespace Program::Model::Domain::Asset {

/// An item of the economy: a currency, a ticket, a piano, a pass.
struct ItemData : Base::AssetData<int64_t> {
    static constexpr int64_t CODE_DIAMOND = 1;
    static constexpr int64_t CODE_GOLD = 2;
    static constexpr int64_t CODE_TICKET = 3;

    std::optional<int64_t> name;        ///< Locale id.
    int category = 0;                   ///< An `ItemCategoryType`.
    std::vector<Engine::Json> options;  ///< Numbers and texts, whose meaning depends on the category.

    /// Sets the options from a text that holds a JSON array. An empty text leaves none.
    void SetOpt(const std::string& text);

    int OptionCount() const { return static_cast<int>(options.size()); }
    const std::vector<Engine::Json>& Options() const { return options; }

    /// The null value outside the options.
    Engine::Json GetOption(int index) const;

    void JsonFields(Engine::JsonTable& table) override;
};

/// An item that acts during a play.
struct IngameItemData : Base::AssetData<int64_t> {
    int type = 0;
    int value = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

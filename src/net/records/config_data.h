#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/records/asset_data.h"
#include "platform/runtime/shared.h"

namespace Program::Model::Domain::Asset {

/// A value of the remote configuration; `code` is its id. `GameConfigAssetDataExt` reads it.
struct GameConfigData : Base::AssetData<int64_t> {
    std::optional<int> integerValue;
    std::optional<double> dobuleValue;
    std::optional<std::string> stringValue;

    void JsonFields(Engine::JsonTable& table) override;
};

/// A configuration value in the store channel's own sheet.
struct ChannelConfigData : GameConfigData {};

/// Tests and conversions of a configuration row, which may be null.
class GameConfigAssetDataExt {
public:
    using Row = Engine::Shared<const GameConfigData>;

    static bool HasInteger(const Row& row) { return row && row->integerValue; }
    static bool HasDouble(const Row& row) { return row && row->dobuleValue; }
    static bool HasString(const Row& row) { return row && row->stringValue; }

    /// The smallest `int` when there is no such value.
    static int ToInteger(const Row& row);

    /// NaN when there is no such value.
    static double ToDouble(const Row& row);

    static std::optional<std::string> ToText(const Row& row);

    /// True for the integer 1 alone.
    static bool ToBoolean(const Row& row) { return ToInteger(row) == 1; }
};

}  // namespace Program::Model::Domain::Asset

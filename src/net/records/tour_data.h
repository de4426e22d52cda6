#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/system/inline_string_jarray.h"
#include "net/records/asset_data.h"
#include "net/records/tour_asset_data.h"

namespace Program::Model::Domain::Asset {

// Each difficulty has a sheet, and so a registry, of its own.
struct TourNormalStageData : Base::TourAssetData<int64_t> {};
struct TourHardStageData : Base::TourAssetData<int64_t> {};
struct TourMasterStageData : Base::TourAssetData<int64_t> {};
struct TourEasyStageData : Base::TourAssetData<int64_t> {};

/// A pack of tour stages.
struct TourPackData : Base::AssetData<int64_t> {
    int64_t name = 0;      ///< Locale id.
    std::string imageUrl;  ///< CDN file.
    int unlockPrice = 0;
    bool newArrival = false;
    InlineStringJArray<int64_t> musicId;  ///< The codes of its pieces.

    /// Absent when the sheet lists none, which differs from an empty list.
    std::optional<std::vector<int64_t>> GetMusicIds() const;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

#pragma once

#include <cstdint>
#include <string>

#include "net/records/asset_data.h"
#include "net/records/timed_record.h"

namespace Program::Model::Domain::Asset {

/// A news entry of the lobby, shown during its period.
struct NewsData : Base::OrderedAssetData<int64_t>, TimedRecord {
    int time = 0;
    std::string imageUrl;  ///< CDN file.
    bool isHidden = false;
    std::string link;
    std::string popupImageUrl;  ///< CDN file.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A news popup, shown during its period.
struct PopupNewsData : Base::OrderedAssetData<int64_t>, TimedRecord {
    std::string imageUrl;  ///< CDN file.
    std::string link;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

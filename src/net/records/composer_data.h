#pragma once

#include <cstdint>
#include <string>

#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset {

/// A composer of the catalogue.
struct ComposerData : Base::OrderedAssetData<int64_t> {
    std::string smallImage;   ///< CDN file.
    std::string largeImage;   ///< CDN file.
    std::string bannerImage;  ///< CDN file.
    int64_t name = 0;         ///< Locale id.
    int64_t fullName = 0;     ///< Locale id.
    int birthYear = 0;        ///< A negative year is shown as 0.
    int deathYear = 0;
    int64_t era = 0;        ///< Locale id.
    int64_t nation = 0;     ///< Locale id.
    int64_t active = 0;     ///< Locale id of the active period.
    int64_t detail = 0;     ///< Locale id of the biography.
    std::string colorCode;  ///< Colour code of the composer's theme.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A level of the composer stat; `code` is the level.
struct ComposerStatData : Base::AssetData<int64_t> {
    int64_t exp = 0;  ///< Experience needed for the level.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

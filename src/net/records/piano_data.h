#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/domain/piano_types.h"
#include "foundation/algorithm/calculator.h"
#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset {

/// A collectable piano: a skin for the track, with its advantages and the achievement that unlocks it.
struct PianoData : Base::OrderedAssetData<int64_t> {
    int64_t name = 0;          ///< Locale id.
    std::string bgImage;       ///< CDN file.
    std::string smallBgImage;  ///< CDN file.
    std::string trackImage;    ///< CDN file.
    std::string sideImage;     ///< CDN file.
    std::string iconImage;     ///< CDN file.
    std::string trackColor;    ///< Colour code of the lanes (24-bit colour).
    int64_t item = 0;          ///< Code of the piano's `ItemData`.

    Type::AdvantageType option1{};
    int optionDefault1 = 0;  ///< Base value of the first advantage.
    std::optional<Type::AdvantageType> option2;
    std::optional<int> optionDefault2;  ///< Base value of the second advantage.

    std::optional<Type::AchieveType> achieveType1;  ///< The first of up to three unlock conditions.
    std::optional<int> achieveValue1;               ///< Its target.
    std::optional<Ext::Calculator::Operator> achieveOper1;
    std::optional<Type::AchieveType> achieveType2;
    std::optional<int> achieveValue2;
    std::optional<Ext::Calculator::Operator> achieveOper2;
    std::optional<Type::AchieveType> achieveType3;
    std::optional<int> achieveValue3;
    std::optional<Ext::Calculator::Operator> achieveOper3;

    int64_t achieveName = 0;                   ///< Locale id.
    int64_t achieveDescription = 0;            ///< Locale id.
    std::optional<int64_t> hiddenDescription;  ///< Locale id; shown while the piano is hidden.
    int achieveIcon = 0;                       ///< An `AchieveIconType`.
    bool isHidden = false;
    int type = 0;  ///< A `PianoCategoryType`.
    std::string link;

    void JsonFields(Engine::JsonTable& table) override;
};

/// What a piano gains at one upgrade level; `code` is the level.
struct PianoUpgradeData : Base::AssetData<int64_t> {
    int price = 0;  ///< Gold price of reaching this level.
    int score = 0;
    int gold = 0;
    int exp = 0;
    int energy = 0;
    int shield = 0;

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

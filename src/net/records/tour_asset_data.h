#pragma once

#include <cstdint>
#include <optional>

#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset::Base {

/// One stage of a tour pack at one difficulty.
template <typename CodeType>
struct TourAssetData : AssetData<CodeType> {
    int64_t stage = 0;               ///< Stage number within its pack.
    int64_t patternId = 0;           ///< Code of the stage's `PatternData`.
    int64_t packId = 0;              ///< Code of the stage's `TourPackData`; 0 for the built-in pack.
    std::optional<int64_t> itemId1;  ///< Code of a game-item product offered before the stage.
    std::optional<int64_t> itemId2;  ///< Code of a second such product.

    std::optional<int> missLimit;     ///< Most misses allowed; absent: no limit.
    std::optional<int> missionType;   ///< A `TourMissionType`; absent: no mission.
    std::optional<int> missionValue;  ///< Target or setting of the mission.

    std::optional<int> goldRewardQuantity;   ///< Gold reward for clearing.
    std::optional<int> jewelRewardQuantity;  ///< Diamond reward for clearing.
    std::optional<int64_t> patternReward;    ///< Code of a pattern unlocked as reward.
    std::optional<int64_t> pianoReward;      ///< Code of a piano granted as reward.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset::Base

/*
 * Maps one tour stage to its JSON keys, after the base's own, for the record types of all
 * difficulties.
 */
#include "net/records/tour_asset_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset::Base {

template <typename CodeType>
void TourAssetData<CodeType>::JsonFields(Engine::JsonTable& table) {
    AssetData<CodeType>::JsonFields(table);
    table("s", stage);
    table("pi", patternId);
    table("pid", packId);
    table("it1", itemId1);
    table("it2", itemId2);
    // "mv1" stands alone as the miss limit, whereas "mt2" and "mv2" belong together as type and
    // value.
    table("mv1", missLimit);
    table("mt2", missionType);
    table("mv2", missionValue);
    table("gr", goldRewardQuantity);
    table("jr", jewelRewardQuantity);
    table("ptr", patternReward);
    table("pr", pianoReward);
}

template struct TourAssetData<int64_t>;

}  // namespace Program::Model::Domain::Asset::Base

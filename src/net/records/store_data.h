#pragma once

#include <cstdint>

#include "net/records/asset_data.h"
#include "net/records/store_asset_data.h"

namespace Program::Model::Domain::Asset {

/// A pack of diamonds.
struct StoreDiamondData : Base::StoreIapAssetData<int64_t> {};

/// A monthly membership.
struct StoreSubscriptionData : Base::StoreIapAssetData<int64_t> {};

/// A pack of tickets.
struct StoreTicketData : Base::StoreBasicAssetData<int64_t> {};

/// A pack of gold.
struct StoreGoldData : Base::StoreBasicAssetData<int64_t> {};

/// Any other game item.
struct StoreGameItemData : Base::StoreBasicAssetData<int64_t> {};

/// Puts the membership with the same code on offer.
struct ActiveSubscriptionData : Base::AssetData<int64_t> {};

}  // namespace Program::Model::Domain::Asset

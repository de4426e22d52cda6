#pragma once

#include <cstdint>

#include "net/records/asset_data.h"

namespace Program::Model::Domain::Asset {

/// The prices of paid resets; `code` is the number of resets that the player has made before.
struct ResetData : Base::AssetData<int64_t> {
    int nickname = 0;      ///< Changing the nickname.
    int composerStat = 0;  ///< Resetting the composer stats.
    int musicRotate = 0;   ///< Drawing a new music rotation.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A range of characters that nicknames may contain.
struct NicknameValidateData : Base::OrderedAssetData<int64_t> {
    int min = 0;              ///< First character code of the range (inclusive).
    int max = 0;              ///< Last character code of the range (inclusive).
    uint8_t first = 0;        ///< 1, and only 1, lets these characters begin a nickname.
    uint8_t consecutive = 0;  ///< 1, and only 1, lets one of them follow itself.

    void JsonFields(Engine::JsonTable& table) override;
};

/// A step of the table of ticket capacities.
struct TicketBonusData : Base::AssetData<int64_t> {
    int totalStat = 0;  ///< Total stat from which the step applies.
    int maxTicket = 0;  ///< Ticket capacity from that step on.

    void JsonFields(Engine::JsonTable& table) override;
};

}  // namespace Program::Model::Domain::Asset

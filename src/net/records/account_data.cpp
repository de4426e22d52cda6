/*
 * Binds the short JSON keys of the reset prices, nickname rules and ticket steps to their fields,
 * after the base has bound the code.
 */
#include "net/records/account_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void ResetData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("n", nickname);
    table("cs", composerStat);
    table("m", musicRotate);
}

// Keys count per record: "m" and "cs" mean something else in ResetData.
void NicknameValidateData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("m", min);
    table("mx", max);
    table("f", first);
    table("cs", consecutive);
}

void TicketBonusData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("ts", totalStat);
    table("mt", maxTicket);
}

}  // namespace Program::Model::Domain::Asset

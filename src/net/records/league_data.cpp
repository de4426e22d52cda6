/*
 * Binds the league's rows, from schedule and feed to rewards, marbles and filler players, to their
 * JSON keys. Each method lets AssetData bind the code first and then adds its own fields.
 */
#include "net/records/league_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void LeagueScheduleData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("ci1", composerId1);
    table("ci2", composerId2);
    table("ci3", composerId3);
}

void LeagueFeedData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("t", type);
    table("v", value);
    table("m", message);
}

void LeagueBenefitData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    // "t" is the tier here and in PublicUserData, but the message type in LeagueFeedData.
    table("t", tier);
    table("g", grade);
    table("i", item);
    table("q", quantity);
}

void MarbleData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("n", name);
    // Holds a code that leads to a MarbleIconData row; the picture's file is bound there, under
    // "img".
    table("ic", icon);
    table("v", value);
}

void MarbleIconData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("img", image);
}

void PublicUserData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("n", name);
    table("l", level);
    table("t", tier);
    table("p", piano);
    table("pl", pianoLevel);
    // The total is read under its own key and not added up from the three scores below.
    table("s", scoreTotal);
    table("s1", scoreComp1);
    table("s2", scoreComp2);
    table("s3", scoreComp3);
}

}  // namespace Program::Model::Domain::Asset

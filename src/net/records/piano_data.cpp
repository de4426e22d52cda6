/*
 * Maps pianos and their upgrade levels to short JSON keys, each record adding its own fields after
 * those of its base. Keys hold within one record only, so a key may be reused elsewhere with
 * another meaning.
 */
#include "net/records/piano_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void PianoData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("n", name);
    table("bi", bgImage);
    table("sbi", smallBgImage);
    table("ti", trackImage);
    table("si", sideImage);
    table("ii", iconImage);
    table("tc", trackColor);
    table("it", item);
    table("o1", option1);
    table("od1", optionDefault1);
    table("o2", option2);
    table("od2", optionDefault2);
    // Conditions are numbered by suffix: "at1", "au1" and "aop1" form the first, and the same
    // number must stay on all three.
    table("at1", achieveType1);
    table("au1", achieveValue1);
    table("aop1", achieveOper1);
    table("at2", achieveType2);
    table("au2", achieveValue2);
    table("aop2", achieveOper2);
    table("at3", achieveType3);
    table("au3", achieveValue3);
    table("aop3", achieveOper3);
    table("an", achieveName);
    table("adesc", achieveDescription);
    table("hdesc", hiddenDescription);
    table("ai", achieveIcon);
    table("hd", isHidden);
    table("t", type);
    table("li", link);
}

// This one extends the unordered `AssetData`, so its level arrives as the base's code.
void PianoUpgradeData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("p", price);
    table("sc", score);
    table("gd", gold);
    table("ex", exp);
    table("en", energy);
    table("sd", shield);
}

}  // namespace Program::Model::Domain::Asset

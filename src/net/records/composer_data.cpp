/*
 * Binds the rows of composers and of composer levels to their JSON keys, each starting with its
 * base's fields.
 */
#include "net/records/composer_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void ComposerData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("si", smallImage);
    table("li", largeImage);
    table("bi", bannerImage);
    table("nm", name);
    table("fnm", fullName);
    table("by", birthYear);
    table("dy", deathYear);
    table("e", era);
    table("nt", nation);
    table("at", active);
    table("dt", detail);
    table("tc", colorCode);
}

void ComposerStatData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    // The same key "e" holds the era, a locale id, in ComposerData.
    table("e", exp);
}

}  // namespace Program::Model::Domain::Asset

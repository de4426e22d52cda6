/*
 * Maps the fields of the two news records to short JSON keys, after those of their base. The keys
 * are matched per record: `imageUrl` is "url" in one and "img" in the other.
 */
#include "net/records/news_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void NewsData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("t", time);
    table("url", imageUrl);
    table("hd", isHidden);
    table("li", link);
    table("purl", popupImageUrl);
    table("s", startAt);
    table("e", endAt);
}

void PopupNewsData::JsonFields(Engine::JsonTable& table) {
    OrderedAssetData::JsonFields(table);
    table("img", imageUrl);
    table("li", link);
    table("s", startAt);
    table("e", endAt);
}

}  // namespace Program::Model::Domain::Asset

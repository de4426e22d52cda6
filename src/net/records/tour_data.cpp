/*
 * Maps a tour pack to its JSON keys and reads its list of pieces on demand.
 */
#include "net/records/tour_data.h"

#include "platform/runtime/json.h"

namespace Program::Model::Domain::Asset {

void TourPackData::JsonFields(Engine::JsonTable& table) {
    AssetData::JsonFields(table);
    table("n", name);
    table("i", imageUrl);
    table("u", unlockPrice);
    table("ea", newArrival);
    table.Alias("mi", musicId);
}

std::optional<std::vector<int64_t>> TourPackData::GetMusicIds() const {
    // Tests the raw text, not the parsed list: "[]" is not empty and goes on to ToArray.
    if (musicId.RawString().empty()) return std::nullopt;
    return musicId.ToArray();
}

}  // namespace Program::Model::Domain::Asset

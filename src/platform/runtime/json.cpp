#include "platform/runtime/json.h"

#include <algorithm>

#include "platform/runtime/error.h"
#include "platform/runtime/format.h"
#include "platform/runtime/utf8.h"

namespace Engine {

JsonTable::JsonTable() = default;
JsonTable::~JsonTable() = default;

JsonTable& JsonTable::Add(Entry entry) {
    entries_.push_back(std::move(entry));
    return *this;
}

const JsonTable::Entry* JsonTable::FindReadable(std::string_view key) const {
    const Entry* loose = nullptr;
    for (const Entry& entry : entries_) {
        if (entry.key.size() != key.size() || !(entry.read || entry.set)) continue;
        if (entry.key == key) return &entry;
        if (!loose && Utf8::EqualsIgnoreCase(entry.key, key)) loose = &entry;
    }
    return loose;
}

void JsonTable::Read(const Json& object) const {
    for (const auto& [key, value] : object.Members()) {
        const Entry* entry = FindReadable(key);
        if (!entry) continue;

        try {
            entry->read ? entry->read(value, entry->target) : entry->set(value);
        } catch (const Error& failure) {
            throw Error(Format("{0}, KEY:{1}", failure, key));
        }
    }
}

Json JsonTable::Write(JsonWriter& writer) const {
    Json object = Json::Object();
    for (const Entry& entry : entries_) {
        if (!entry.write && !entry.get) continue;

        try {
            object.Set(entry.key, entry.write ? entry.write(entry.target, writer) : entry.get(writer));
        } catch (const std::exception& failure) {
            if (!writer.settings_.onError) throw;
            writer.settings_.onError(failure);
        }
    }
    return object;
}

Json JsonWriter::WritePointee(const void* object, Json (*write)(const void*, JsonWriter&)) {
    if (std::ranges::find(pointees_, object) != pointees_.end()) throw Error("JSON:SELF_REFERENCE");

    pointees_.push_back(object);
    try {
        Json json = write(object, *this);
        pointees_.pop_back();
        return json;
    } catch (...) {
        pointees_.pop_back();
        throw;
    }
}

void Detail::ThrowJsonOutOfRange(int64_t value) {
    throw Error(Format("JSON:OUT_OF_RANGE:{0}", value));
}

DateTime Detail::ReadJsonDateTime(const Json& json) {
    if (const std::optional<DateTime> time = DateTime::TryParse(json.AsString())) return *time;
    throw Error("JSON:BAD_DATE:" + json.AsString());
}

Json Detail::WriteJsonDateTime(DateTime time) {
    std::string text = time.ToString("yyyy-MM-ddTHH:mm:ss");
    if (time.Ticks() % TimeSpan::TICKS_PER_SECOND != 0) text += time.ToString(".fffffff");
    return time.Kind() == DateTimeKind::Utc ? text + "Z" : text;
}

}  // namespace Engine

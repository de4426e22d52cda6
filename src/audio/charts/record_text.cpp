/*
 * Writes the native records as JSON text. Each ToString overload builds a JsonObject by chained
 * Add calls, often starting from a field helper that a runtime record shares with its description
 * form, then adding what only the runtime record has. Nested records and arrays become finished
 * JSON strings first and are inserted as they are. Counts stored in the records bound the array
 * reads, so a record has to be consistent before it is passed in.
 */
#include "audio/charts/record_text.h"

#include "audio/charts/helper.h"
#include "native/common/package.h"
#include "platform/runtime/format.h"

namespace Brevant::API {
namespace {

using Helper::ToArrayString;

// Collects members as text. The type of the value selects the overload, and every overload ends in
// the one that takes a JSON string.
class JsonObject {
public:
    // The constraint keeps pointers and strings out of this template. A bool is arithmetic too,
    // but the plain overload below is preferred for it, so it is written as a word and not as a
    // number.
    template <class Number>
        requires std::is_arithmetic_v<Number>
    JsonObject& Add(std::string_view key, Number value) {
        return Add(key, Engine::ToText(value));
    }

    // The explicit std::string matters: a bare character pointer would convert to const void* in
    // preference to std::string, and the address of the word would be written instead of the word.
    JsonObject& Add(std::string_view key, bool value) { return Add(key, std::string(value ? "true" : "false")); }
    // Writes an address as an integer without following the pointer, so a dangling one does no
    // harm here.
    JsonObject& Add(std::string_view key, const void* address) {
        return Add(key, reinterpret_cast<uintptr_t>(address));
    }
    JsonObject& Add(std::string_view key, const Option* option) {
        // Unlike other pointers, an option is followed and written in full. Both branches share
        // the type std::string, so "null" doesn't end up in the overload for addresses.
        return Add(key, option ? ToString(*option) : "null");
    }

    JsonObject& Add(std::string_view key, const std::string& json) {
        // The value goes in without quotes or escapes, so a caller with plain text has to quote it
        // first, as Location does. The separator depends on whether a member is already there:
        // adding tick 5 and then type 1 gives "tick": 5, "type": 1.
        members_ += Engine::Format("{0}\"{1}\": {2}", members_.empty() ? "" : ", ", key, json);
        return *this;
    }

    // The braces are added here and not stored, so a field helper's result can still take more
    // members. An object without members gives {}.
    std::string Text() const { return "{" + members_ + "}"; }

private:
    std::string members_;
};

// A record and its form in a chart description begin with the same fields.

JsonObject HeaderFields(const auto& header) {
    // Add returns a reference to the temporary object, and returning by value copies it out before
    // the temporary ends. The other field helpers rely on this too.
    return JsonObject()
        .Add("layoutVersion", header.layoutVersion)
        .Add("type", header.type)
        .Add("tempoCount", header.tempoCount)
        .Add("instrumentCount", header.instrumentCount)
        .Add("channelCount", header.channelCount)
        .Add("eventCount", header.eventCount)
        .Add("optionCount", header.optionCount)
        .Add("tickLength", header.tickLength)
        .Add("timeLength", header.timeLength)
        .Add("ticksPerBeat", header.ticksPerBeat)
        .Add("beatsPerTick", header.beatsPerTick);
}

JsonObject TempoFields(const auto& tempo) {
    return JsonObject()
        .Add("tick", tempo.tick)
        .Add("tickEnd", tempo.tickEnd)
        .Add("time", tempo.time)
        .Add("timeEnd", tempo.timeEnd)
        .Add("beat", tempo.beat)
        .Add("beatEnd", tempo.beatEnd)
        .Add("beatsPerMinute", tempo.beatsPerMinute)
        .Add("minutesPerBeat", tempo.minutesPerBeat)
        .Add("beatsPerSecond", tempo.beatsPerSecond)
        .Add("secondsPerBeat", tempo.secondsPerBeat)
        .Add("ticksPerSecond", tempo.ticksPerSecond)
        .Add("secondsPerTick", tempo.secondsPerTick);
}

JsonObject InstrumentFields(const auto& instrument) {
    return JsonObject()
        .Add("property", instrument.property)
        .Add("dataSize", instrument.dataSize)
        .Add("data", instrument.data);
}

JsonObject ChannelFields(const auto& channel) {
    return JsonObject().Add("eventCount", channel.eventCount).Add("property", channel.property);
}

// Holds just what a description also states about an event; the id, end tick, times and index in
// the channel are added by the overload for Event.
JsonObject EventFields(const auto& event) {
    return JsonObject()
        .Add("tick", event.tick)
        .Add("duration", event.duration)
        .Add("channelId", event.channelId)
        .Add("instrumentId", event.instrumentId)
        .Add("property", event.property);
}

// The lengths come from the header, not from the arrays, so each count must match its array. An
// array with a count of 0 is written as null and its pointer isn't read.
JsonObject ChartFields(const auto& chart) {
    return JsonObject()
        .Add("header", ToString(chart.header))
        .Add("tempos", ToArrayString(chart.header.tempoCount, chart.tempos))
        .Add("instruments", ToArrayString(chart.header.instrumentCount, chart.instruments))
        .Add("channels", ToArrayString(chart.header.channelCount, chart.channels))
        .Add("events", ToArrayString(chart.header.eventCount, chart.events));
}

// A channel holds pointers to events, so their ids are enough here; the chart's own "events" list
// has them in full. Events 3 and 7 give [3, 7], and none give null, as in ToArrayString.
std::string EventIds(const Channel& channel) {
    std::vector<int32_t> ids;
    for (const Event* event : std::span(channel.events, channel.eventCount)) ids.push_back(event->eventId);
    return ids.empty() ? "null" : "[" + Engine::Join(", ", ids) + "]";
}

std::string Location(const Stream& stream) {
    // The location of a memory stream is raw data, so its address is written as a number; for the
    // other types it is text and gets quotes.
    if (stream.type == stream::TYPE_MEMORY) return Engine::ToText(reinterpret_cast<uintptr_t>(stream.location));
    return Engine::Format("\"{0}\"", Native::TextIn(stream.location, stream.locSize));
}

}  // namespace

std::string ToString(const Result& result) {
    return JsonObject().Add("code", result.code).Add("data", result.data).Text();
}

std::string ToString(const Stream& stream) {
    return JsonObject()
        .Add("type", stream.type)
        .Add("locCopy", stream.locCopy)
        .Add("write", stream.write)
        .Add("offset", stream.offset)
        .Add("position", stream.position)
        .Add("size", stream.size)
        .Add("locSize", stream.locSize)
        .Add("location", Location(stream))
        .Add("data", stream.data)
        .Text();
}

std::string ToString(const Context& context) {
    return ChartFields(context).Text();
}

std::string ToString(const Header& header) {
    return HeaderFields(header).Add("option", header.option).Text();
}

std::string ToString(const Tempo& tempo) {
    return TempoFields(tempo).Add("tempoId", tempo.tempoId).Add("option", tempo.option).Text();
}

std::string ToString(const Instrument& instrument) {
    return InstrumentFields(instrument)
        .Add("instrumentId", instrument.instrumentId)
        .Add("option", instrument.option)
        .Text();
}

std::string ToString(const Channel& channel) {
    return ChannelFields(channel)
        .Add("channelId", channel.channelId)
        .Add("events", EventIds(channel))
        .Add("option", channel.option)
        .Text();
}

std::string ToString(const Event& event) {
    return EventFields(event)
        .Add("eventId", event.eventId)
        .Add("tickEnd", event.tickEnd)
        .Add("time", event.time)
        .Add("timeEnd", event.timeEnd)
        .Add("indexInChannel", event.indexInChannel)
        .Add("option", event.option)
        .Text();
}

std::string ToString(const Player& player) {
    // Held until the text is finished, so that code taking the same lock can't close the context
    // between the check and the reads. The lock is re-entrant, so a caller may already hold it.
    const Helper::ScopedLock lock;
    // This one check also decides whether the tempo pointer is followed. Once the context is gone,
    // both are written as null, while the player's own numbers still appear. With an open context
    // the text contains the whole chart, events included, and can be long.
    const bool hasChart = context::verify(player.context);
    return JsonObject()
        .Add("context", hasChart ? ToString(*player.context) : "null")
        .Add("tempo", hasChart ? ToString(*player.tempo) : "null")
        .Add("microseconds", player.microseconds)
        .Add("intervalPrev", player.intervalPrev)
        .Add("state", player.state)
        .Add("tick", player.tick)
        .Add("tickReal", player.tickReal)
        .Add("time", player.time)
        .Add("progress", player.progress)
        .Add("beat", player.beat)
        .Add("beat01", player.beat01)
        .Add("measure", player.measure)
        .Add("measure01", player.measure01)
        .Add("ticksInBeat", player.ticksInBeat)
        .Add("beatsInMeasure", player.beatsInMeasure)
        .Add("ticksInMeasure", player.ticksInMeasure)
        .Add("speed", player.speed)
        .Text();
}

std::string ToString(const Option& option) {
    return JsonObject()
        .Add("capacity", option.capacity)
        .Add("count", option.count)
        .Add("values", ToArrayString(option.count, option.values))
        .Text();
}

std::string ToString(const OptionData& entry) {
    return JsonObject().Add("category", entry.category).Add("id", entry.id).Add("list", &entry.list).Text();
}

std::string ToString(const OptionData::Value& value) {
    return JsonObject().Add("type", value.type).Add("value", value.value).Text();
}

std::string ToString(const Data& data) {
    // A description keeps its options in one list beside the chart, where runtime records each
    // point to their own.
    return ChartFields(data).Add("options", ToArrayString(data.header.optionCount, data.options)).Text();
}

std::string ToString(const HeaderData& header) {
    return HeaderFields(header).Text();
}

std::string ToString(const TempoData& tempo) {
    return TempoFields(tempo).Text();
}

std::string ToString(const InstrumentData& instrument) {
    return InstrumentFields(instrument).Text();
}

std::string ToString(const ChannelData& channel) {
    return ChannelFields(channel).Text();
}

std::string ToString(const EventData& event) {
    return EventFields(event).Text();
}

}  // namespace Brevant::API

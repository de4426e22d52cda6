#pragma once

#include <cstdint>

/// The records that the chart library shares with its callers, who read them in place. Times are seconds and beats are
/// counts, both from the start of the chart. layout.cpp pins every size and offset.
namespace Brevant::API {

/// The answer of an open call. `data` is the new handle, and means nothing when `code` is negative.
struct Result {
    int32_t code;
    void* data;
};

/// The options of one record of a chart description.
struct OptionData {
    static constexpr uint32_t BIND_HEADER = 0, BIND_TEMPO = 1, BIND_INSTRUMENT = 2, BIND_CHANNEL = 3, BIND_EVENT = 4;

    struct Value {
        uint32_t type;
        int32_t value;
    };

    struct List {
        uint32_t capacity, count;
        Value* values;
    };

    uint32_t category;  ///< The kind of record: one of the BIND constants.
    int32_t id;
    List list;
};

using Option = OptionData::List;

struct Header {
    uint32_t layoutVersion, type;
    uint32_t tempoCount, instrumentCount, channelCount, eventCount, optionCount;
    int32_t tickLength;
    double timeLength;
    int32_t ticksPerBeat;
    double beatsPerTick;
    const Option* option;
};

/// A stretch of the chart at one tempo.
struct Tempo {
    int32_t tick, tickEnd;
    double time, timeEnd, beat, beatEnd;
    double beatsPerMinute, minutesPerBeat, beatsPerSecond, secondsPerBeat, ticksPerSecond, secondsPerTick;
    int32_t tempoId;
    const Option* option;
};

struct Instrument {
    int32_t property;
    uint32_t dataSize;
    const char* data;  ///< UTF-8 text of `dataSize` bytes.
    int32_t instrumentId;
    const Option* option;
};

struct Event {
    int32_t tick, duration, channelId, instrumentId, property;
    alignas(8) int32_t eventId;  ///< The event's index in the chart; ids follow the ticks.
    int32_t tickEnd;
    double time, timeEnd;
    int32_t indexInChannel;
    const Option* option;
};

struct Channel {
    uint32_t eventCount;
    int32_t property, channelId;
    const Event* const* events;  ///< In tick order.
    const Option* option;
};

/// A parsed chart. The four arrays are counted by the header.
struct Context {
    Header header;
    const Tempo* tempos;
    const Instrument* instruments;
    const Channel* channels;
    const Event* events;
};

struct Stream {
    uint32_t type;
    bool locCopy, write;
    uint64_t offset, position, size, locSize;
    void* location;  ///< A path, or the bytes of a memory stream.
    void* data;
};

/// A clock over a chart. Every position field describes the same instant.
struct Player {
    const Context* context;
    const Tempo* tempo;
    uint64_t microseconds, intervalPrev;
    uint32_t state;
    int32_t tick;
    double tickReal, time, progress;
    double beat, beat01, measure, measure01, ticksInBeat, beatsInMeasure, ticksInMeasure;
    double speed;
};

// A chart described in memory, for brevant_context_open.

struct HeaderData {
    uint32_t layoutVersion, type;
    uint32_t tempoCount, instrumentCount, channelCount, eventCount, optionCount;
    int32_t tickLength;
    double timeLength;
    int32_t ticksPerBeat;
    double beatsPerTick;
};

struct TempoData {
    int32_t tick, tickEnd;
    double time, timeEnd, beat, beatEnd;
    double beatsPerMinute, minutesPerBeat, beatsPerSecond, secondsPerBeat, ticksPerSecond, secondsPerTick;
};

struct InstrumentData {
    int32_t property;
    uint32_t dataSize;
    const char* data;
};

struct ChannelData {
    uint32_t eventCount;
    int32_t property;
};

struct EventData {
    int32_t tick, duration, channelId, instrumentId, property;
};

/// The library copies a description and works out for itself whatever follows from the ticks and tempos. A channel's
/// id is its index in `channels`.
struct Data {
    HeaderData header;
    const TempoData* tempos;
    const InstrumentData* instruments;
    const ChannelData* channels;
    const EventData* events;
    const OptionData* options;
};

}  // namespace Brevant::API

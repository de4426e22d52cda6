// Callers read the records in place, so their layouts are part of the interface.

#include <bit>
#include <cstddef>

#include "native/brevant/records.h"

namespace Brevant::API {

// Offsets say nothing about byte order, so a matching layout alone would not make the numbers
// readable in place on a big-endian target.
static_assert(std::endian::native == std::endian::little);

// Four bytes of padding follow the code so that the pointer starts at 8. With 4-byte pointers the
// size would be 8, so a 32-bit build stops here.
static_assert(sizeof(Result) == 16 && offsetof(Result, data) == 8);

static_assert(sizeof(OptionData::Value) == 8 && offsetof(OptionData::Value, value) == 4);

static_assert(sizeof(Option) == 16 && offsetof(Option, count) == 4 && offsetof(Option, values) == 8);

// Two 4-byte fields fill the space before the list, which holds a pointer and needs 8-byte
// alignment: 8 + 16 = 24.
static_assert(sizeof(OptionData) == 24 && offsetof(OptionData, id) == 4 && offsetof(OptionData, list) == 8);

// Eight 4-byte fields take the first 32 bytes. The lone ticksPerBeat at 40 is followed by 4 bytes
// of padding, which puts beatsPerTick at 48.
static_assert(sizeof(Header) == 64 && offsetof(Header, type) == 4 && offsetof(Header, tempoCount) == 8 &&
              offsetof(Header, instrumentCount) == 12 && offsetof(Header, channelCount) == 16 &&
              offsetof(Header, eventCount) == 20 && offsetof(Header, optionCount) == 24 &&
              offsetof(Header, tickLength) == 28 && offsetof(Header, timeLength) == 32 &&
              offsetof(Header, ticksPerBeat) == 40 && offsetof(Header, beatsPerTick) == 48 &&
              offsetof(Header, option) == 56);

// Two ticks and ten doubles take 8 + 80 = 88 bytes, the same run of fields as TempoData. The id
// and its padding then push the option to 96.
static_assert(sizeof(Tempo) == 104 && offsetof(Tempo, tickEnd) == 4 && offsetof(Tempo, time) == 8 &&
              offsetof(Tempo, timeEnd) == 16 && offsetof(Tempo, beat) == 24 && offsetof(Tempo, beatEnd) == 32 &&
              offsetof(Tempo, beatsPerMinute) == 40 && offsetof(Tempo, minutesPerBeat) == 48 &&
              offsetof(Tempo, beatsPerSecond) == 56 && offsetof(Tempo, secondsPerBeat) == 64 &&
              offsetof(Tempo, ticksPerSecond) == 72 && offsetof(Tempo, secondsPerTick) == 80 &&
              offsetof(Tempo, tempoId) == 88 && offsetof(Tempo, option) == 96);

static_assert(sizeof(Instrument) == 32 && offsetof(Instrument, dataSize) == 4 && offsetof(Instrument, data) == 8 &&
              offsetof(Instrument, instrumentId) == 16 && offsetof(Instrument, option) == 24);

static_assert(sizeof(Channel) == 32 && offsetof(Channel, property) == 4 && offsetof(Channel, channelId) == 8 &&
              offsetof(Channel, events) == 16 && offsetof(Channel, option) == 24);

// Five 4-byte fields end at 20, and the alignas on eventId moves it to 24. Without it eventId
// would sit at 20 and tickEnd at 24, though the size would still be 64.
static_assert(sizeof(Event) == 64 && offsetof(Event, duration) == 4 && offsetof(Event, channelId) == 8 &&
              offsetof(Event, instrumentId) == 12 && offsetof(Event, property) == 16 &&
              offsetof(Event, eventId) == 24 && offsetof(Event, tickEnd) == 28 && offsetof(Event, time) == 32 &&
              offsetof(Event, timeEnd) == 40 && offsetof(Event, indexInChannel) == 48 && offsetof(Event, option) == 56);

// The header's 64 bytes come first, then four pointers: 64 + 32 = 96. A header that grows shifts
// all four.
static_assert(sizeof(Context) == 96 && offsetof(Context, tempos) == 64 && offsetof(Context, instruments) == 72 &&
              offsetof(Context, channels) == 80 && offsetof(Context, events) == 88);

// The two flags sit at 4 and 5, and two bytes of padding bring offset to 8.
static_assert(sizeof(Stream) == 56 && offsetof(Stream, locCopy) == 4 && offsetof(Stream, write) == 5 &&
              offsetof(Stream, offset) == 8 && offsetof(Stream, position) == 16 && offsetof(Stream, size) == 24 &&
              offsetof(Stream, locSize) == 32 && offsetof(Stream, location) == 40 && offsetof(Stream, data) == 48);

// State and tick share the eight bytes from 32 to 39, so the record has no padding: 40 bytes up to
// tickReal, then eleven doubles, make 128.
static_assert(sizeof(Player) == 128 && offsetof(Player, tempo) == 8 && offsetof(Player, microseconds) == 16 &&
              offsetof(Player, intervalPrev) == 24 && offsetof(Player, state) == 32 && offsetof(Player, tick) == 36 &&
              offsetof(Player, tickReal) == 40 && offsetof(Player, time) == 48 && offsetof(Player, progress) == 56 &&
              offsetof(Player, beat) == 64 && offsetof(Player, beat01) == 72 && offsetof(Player, measure) == 80 &&
              offsetof(Player, measure01) == 88 && offsetof(Player, ticksInBeat) == 96 &&
              offsetof(Player, beatsInMeasure) == 104 && offsetof(Player, ticksInMeasure) == 112 &&
              offsetof(Player, speed) == 120);

// Matches Header up to the option pointer, which a description lacks because its options come in a
// separate array: 64 - 8 = 56.
static_assert(sizeof(HeaderData) == 56 && offsetof(HeaderData, tickLength) == 28 &&
              offsetof(HeaderData, timeLength) == 32 && offsetof(HeaderData, ticksPerBeat) == 40 &&
              offsetof(HeaderData, beatsPerTick) == 48);

static_assert(sizeof(TempoData) == 88 && offsetof(TempoData, time) == 8 && offsetof(TempoData, beatsPerMinute) == 40 &&
              offsetof(TempoData, secondsPerTick) == 80);

static_assert(sizeof(InstrumentData) == 16 && offsetof(InstrumentData, dataSize) == 4 &&
              offsetof(InstrumentData, data) == 8);

static_assert(sizeof(ChannelData) == 8 && offsetof(ChannelData, property) == 4);

// With 4-byte fields only, entries follow each other every 20 bytes, while Event records are 64
// apart. An array of one can't be copied as a block into an array of the other.
static_assert(sizeof(EventData) == 20 && offsetof(EventData, channelId) == 8 && offsetof(EventData, property) == 16);

// The header here is the 56-byte HeaderData, so the five pointers start at 56 rather than at 64 as
// in Context.
static_assert(sizeof(Data) == 96 && offsetof(Data, tempos) == 56 && offsetof(Data, instruments) == 64 &&
              offsetof(Data, channels) == 72 && offsetof(Data, events) == 80 && offsetof(Data, options) == 88);

}  // namespace Brevant::API

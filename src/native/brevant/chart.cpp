/*
 * Checks a ChartSource and derives from it the linked records that a context hands out. The
 * constructor's order matters: events need the finished tempos for their times, channels need the
 * event lists that BuildEvents fills, and the context record takes its pointers once the arrays
 * have stopped growing. The records point into the chart's own vectors, maps and source, so none
 * of these may change afterwards. Later lookups only search the ordered arrays.
 */
#include "native/brevant/chart.h"

#include <algorithm>
#include <limits>

namespace Brevant::Library {
namespace {

using API::OptionData;

constexpr double SlowestTempo = 0.001, FastestTempo = 100000;

// Leaves the constructor by exception, so a refused chart never comes into being.
void Require(bool condition, int32_t error = API::ERROR_ILLEGAL) {
    if (!condition) throw BadChart{error};
}

void Check(const ChartSource& chart) {
    // The resolution is a divisor later on. The source's length starts at -1, so a text that
    // states none is refused here.
    Require(chart.ticksPerBeat > 0 && chart.tickLength >= 0);

    for (size_t i = 0; i < chart.tempos.size(); ++i) {
        const auto& tempo = chart.tempos[i];
        // The first tempo starts at tick 0 and the others rise strictly. The binary search in
        // InForce relies on this order.
        Require(i == 0 ? tempo.tick == 0 : tempo.tick > chart.tempos[i - 1].tick);
        // Written as two positive comparisons, so a NaN is refused as well. The lower bound keeps
        // the later divisions by the tempo finite.
        Require(tempo.beatsPerMinute >= SlowestTempo && tempo.beatsPerMinute <= FastestTempo);
    }

    int32_t earliest = 0;
    for (const auto& event : chart.events) {
        // Events may share a tick but not go back, and starting from 0 refuses negative ticks.
        Require(event.tick >= earliest && event.duration >= 0);
        // Tested by subtraction, since the sum itself could overflow. At tick 2147483000 a
        // duration of 647 passes and 648 fails. BuildEvents can then add the two freely.
        Require(event.duration <= std::numeric_limits<int32_t>::max() - event.tick, API::ERROR_OVERFLOW);
        earliest = event.tick;
    }
}

/// The last tempo that starts at or before a position, else the first.
template <class Field>
const API::Tempo& InForce(const std::vector<API::Tempo>& tempos, double position, Field API::Tempo::* start) {
    // The search skips the first tempo, so there is always one before the result; the list must
    // not be empty. With tempos at 0 and 768, position 768 finds the second, while 767.5 and -5
    // find the first.
    const auto next = std::partition_point(tempos.begin() + 1, tempos.end(),
                                           [&](const API::Tempo& tempo) { return tempo.*start <= position; });
    return *(next - 1);
}

}  // namespace

double TimeAt(const API::Tempo& tempo, double tick) {
    // At 768 ticks per second, tick 1152 of a tempo that starts at tick 0 and time 0 lies at 1.5
    // seconds.
    return tempo.time + (tick - tempo.tick) / tempo.ticksPerSecond;
}

double TickAt(const API::Tempo& tempo, double time) {
    // Callers truncate ticks, so the time of a whole tick must not come back a rounding error short of it.
    const double tick = tempo.tick + (time - tempo.time) * tempo.ticksPerSecond;
    // 767.9999999 becomes 768, while 767.99 is returned as it is.
    const double whole = std::round(tick);
    return std::abs(tick - whole) < 1e-6 ? whole : tick;
}

Chart::Chart(ChartSource source) : source_(std::move(source)) {
    Check(source_);
    BuildTempos();
    BuildInstruments();
    BuildEvents();
    BuildChannels();
    BuildRecord();
    // OptionsOf adds an entry for each option list that a record claims. A difference in size
    // means that some list names a record that does not exist, such as tempo 5 of a chart with
    // two. The test must follow all the build steps.
    Require(options_.size() == source_.options.size(), API::ERROR_NOTFOUND);
}

const API::Channel* Chart::FindChannel(int32_t channelId) const {
    // Relies on the rising ids of channels_; an unknown id gives null.
    const auto found = std::ranges::lower_bound(channels_, channelId, {}, &API::Channel::channelId);
    return found != channels_.end() && found->channelId == channelId ? &*found : nullptr;
}

const API::Tempo& Chart::TempoAtTick(double tick) const {
    return InForce(tempos_, tick, &API::Tempo::tick);
}

const API::Tempo& Chart::TempoAtTime(double time) const {
    return InForce(tempos_, time, &API::Tempo::time);
}

void Chart::BuildTempos() {
    // Works on a copy, so the default tempo does not enter the source and BuildRecord still
    // reports how many were stated.
    auto changes = source_.tempos;
    if (changes.empty()) changes.push_back({0, API::calc::DEFAULT_BEATS_PER_MINUTE});

    for (int32_t id = 0; id < std::ssize(changes); ++id) {
        API::Tempo tempo{.tick = changes[id].tick, .beatsPerMinute = changes[id].beatsPerMinute, .tempoId = id};
        tempo.minutesPerBeat = 1 / tempo.beatsPerMinute;
        tempo.beatsPerSecond = tempo.beatsPerMinute / 60;
        tempo.secondsPerBeat = 60 / tempo.beatsPerMinute;
        tempo.ticksPerSecond = source_.ticksPerBeat * tempo.beatsPerSecond;
        tempo.secondsPerTick = 1 / tempo.ticksPerSecond;

        // A tempo ends where the next one starts. The last runs to the chart's length, or has no
        // extent if it starts beyond that.
        tempo.tickEnd = id + 1 < std::ssize(changes) ? changes[id + 1].tick : std::max(tempo.tick, source_.tickLength);
        // Each tempo continues from the end of the one before. With 384 ticks per beat, 120 at
        // tick 0 and 60 at tick 768, the first ends at 1 second; with a length of 1536 the second
        // ends at 1 + 768 / 384 = 3. TimeAt needs both time and ticksPerSecond set beforehand.
        tempo.time = tempos_.empty() ? 0 : tempos_.back().timeEnd;
        tempo.timeEnd = TimeAt(tempo, tempo.tickEnd);
        tempo.beat = static_cast<double>(tempo.tick) / source_.ticksPerBeat;
        tempo.beatEnd = static_cast<double>(tempo.tickEnd) / source_.ticksPerBeat;
        tempo.option = OptionsOf(OptionData::BIND_TEMPO, id);
        tempos_.push_back(tempo);
    }
}

void Chart::BuildInstruments() {
    for (int32_t id = 0; const auto& [property, text] : source_.instruments) {
        // The size leaves out the terminating null, and an empty text is given as a null pointer.
        instruments_.push_back({.property = property,
                                .dataSize = static_cast<uint32_t>(text.size()),
                                .data = text.empty() ? nullptr : text.c_str(),
                                .instrumentId = id,
                                .option = OptionsOf(OptionData::BIND_INSTRUMENT, id)});
        ++id;
    }
}

void Chart::BuildEvents() {
    events_.reserve(source_.events.size());  // The channels point into it.
    for (int32_t id = 0; const API::EventData& event : source_.events) {
        // Creates the list at the channel's first event. Its size before the new event is added
        // serves as indexInChannel.
        auto& channel = channelEvents_[event.channelId];
        events_.push_back({.tick = event.tick,
                           .duration = event.duration,
                           .channelId = event.channelId,
                           .instrumentId = event.instrumentId,
                           .property = event.property,
                           .eventId = id,
                           .tickEnd = event.tick + event.duration,
                           .time = TickToTime(event.tick),
                           .timeEnd = TickToTime(event.tick + event.duration),
                           .indexInChannel = static_cast<int32_t>(channel.size()),
                           .option = OptionsOf(OptionData::BIND_EVENT, id)});
        channel.push_back(&events_.back());
        ++id;
    }
}

void Chart::BuildChannels() {
    // Gives declared channels without events an empty list, and leaves filled lists alone.
    for (const auto& [id, property] : source_.channelProperties) channelEvents_.try_emplace(id);

    // The map is walked by rising id, which is the order FindChannel needs.
    for (const auto& [id, events] : channelEvents_) {
        // Checked here because an id may come from a channel record or only from an event.
        Require(id >= 0 && id <= ChartSource::MaxChannelId);
        // A channel that only events mention gets property 0, which the map access inserts.
        channels_.push_back({.eventCount = static_cast<uint32_t>(events.size()),
                             .property = source_.channelProperties[id],
                             .channelId = id,
                             .events = events.data(),
                             .option = OptionsOf(OptionData::BIND_CHANNEL, id)});
    }
}

void Chart::BuildRecord() {
    // The option count is the number of owners with options, not of single values.
    record_.header = {.layoutVersion = API::data::layout_version(API::data::LAYOUT_SORTED, API::data::VERSION_LAST),
                      .type = source_.type,
                      .tempoCount = static_cast<uint32_t>(source_.tempos.size()),
                      .instrumentCount = static_cast<uint32_t>(instruments_.size()),
                      .channelCount = static_cast<uint32_t>(channels_.size()),
                      .eventCount = static_cast<uint32_t>(events_.size()),
                      .optionCount = static_cast<uint32_t>(source_.options.size()),
                      .tickLength = source_.tickLength,
                      .timeLength = TickToTime(source_.tickLength),
                      .ticksPerBeat = source_.ticksPerBeat,
                      .beatsPerTick = 1.0 / source_.ticksPerBeat,
                      .option = OptionsOf(OptionData::BIND_HEADER, 0)};
    record_.tempos = tempos_.data();
    record_.instruments = instruments_.data();
    record_.channels = channels_.data();
    record_.events = events_.data();
}

const API::Option* Chart::OptionsOf(uint32_t category, int32_t id) {
    // A record without options gets null. The returned address stays valid while later calls add
    // entries, because a std::map does not move its elements.
    const auto found = source_.options.find({category, id});
    if (found == source_.options.end()) return nullptr;

    const auto count = static_cast<uint32_t>(found->second.size());
    return &(options_[found->first] = {count, count, found->second.data()});
}

}  // namespace Brevant::Library

/*
 * Answers the library's calculation calls: powers of two, and conversions between ticks, seconds,
 * beats and measures. Some are plain arithmetic on their arguments. Those that take a context go
 * through WithChart, WithTempo or SearchTempo, which look the record up and keep the Locked object
 * alive until the result is computed. A failed lookup yields 0, or -1 for a tempo search, so 0
 * alone does not tell failure from a real zero.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "native/brevant/library.h"

using namespace Brevant;
using namespace Brevant::Library;

namespace {

template <class Integer>
bool IsPowerOfTwo(Integer value) {
    // The sign test must come first: the smallest int64_t, cast to unsigned, has exactly one bit
    // set and would pass.
    return value > 0 && std::has_single_bit(static_cast<uint64_t>(value));
}

template <class Integer>
Integer NextPowerOfTwo(Integer value) {
    // The largest power of two that fits the type: 127 / 2 + 1 = 64 for int8_t, 128 for uint8_t.
    // Anything above it has no answer and gives 0.
    constexpr Integer largest = std::numeric_limits<Integer>::max() / 2 + 1;
    if (value > largest) return 0;
    // Zero and negative values are raised to 1 before the cast, so they give 1; 5 gives 8, and 8
    // stays 8.
    return static_cast<Integer>(std::bit_ceil(static_cast<uint64_t>(std::max<Integer>(value, 1))));
}

template <class Conversion>
double WithChart(const API::Context* context, Conversion convert) {
    const Locked library;
    const Chart* chart = library->charts.Find(context);
    return chart ? convert(*chart) : 0;
}

template <class Conversion>
double WithTempo(const API::Context* context, int32_t tempoId, Conversion convert) {
    const Locked library;
    const API::Tempo* tempo = brevant_context_get_tempo(context, tempoId);
    return tempo ? convert(*tempo) : 0;
}

int32_t SearchTempo(const API::Context* context, const API::Tempo& (Chart::*search)(double) const, double position) {
    const Locked library;
    const Chart* chart = library->charts.Find(context);
    // The context is dereferenced only after it was found among the charts. A chart that states no
    // tempos still holds a default one, but its header counts 0, so the search reports -1.
    return chart && context->header.tempoCount > 0 ? (chart->*search)(position).tempoId : -1;
}

double Ratio(double part, double whole) {
    // A zero or negative whole gives 0 instead of an infinity or a reversed sign.
    return whole > 0 ? part / whole : 0;
}

}  // namespace

double brevant_calc_round_nano_digits(double time) {
    return std::round(time * 1e9) / 1e9;
}

// Defines the pair of exported functions for one integer type; the suffix keeps their names
// distinct.
#define BREVANT_POWERS_OF_TWO(suffix, Integer)                     \
    bool brevant_calc_is_power_of_2_##suffix(Integer value) {      \
        return IsPowerOfTwo(value);                                \
    }                                                              \
    Integer brevant_calc_next_power_of_2_##suffix(Integer value) { \
        return NextPowerOfTwo(value);                              \
    }

BREVANT_POWERS_OF_TWO(i8, int8_t)
BREVANT_POWERS_OF_TWO(u8, uint8_t)
BREVANT_POWERS_OF_TWO(i16, int16_t)
BREVANT_POWERS_OF_TWO(u16, uint16_t)
BREVANT_POWERS_OF_TWO(i32, int32_t)
BREVANT_POWERS_OF_TWO(u32, uint32_t)
BREVANT_POWERS_OF_TWO(i64, int64_t)
BREVANT_POWERS_OF_TWO(u64, uint64_t)

double brevant_calc_tick_in_tempo(const API::Context* context, int32_t tempoId, double tickReal) {
    // Negative before the tempo starts, and not limited by its end.
    return WithTempo(context, tempoId, [&](const API::Tempo& tempo) { return tickReal - tempo.tick; });
}

double brevant_calc_time_in_tempo(const API::Context* context, int32_t tempoId, double time) {
    return WithTempo(context, tempoId, [&](const API::Tempo& tempo) { return time - tempo.time; });
}

int32_t brevant_calc_search_tempo_by_tick(const API::Context* context, double tickReal) {
    return SearchTempo(context, &Chart::TempoAtTick, tickReal);
}

int32_t brevant_calc_search_tempo_by_time(const API::Context* context, double time) {
    return SearchTempo(context, &Chart::TempoAtTime, time);
}

double brevant_calc_convert_tick_to_time(const API::Context* context, double tickReal) {
    return WithChart(context, [&](const Chart& chart) { return chart.TickToTime(tickReal); });
}

double brevant_calc_convert_time_to_tick(const API::Context* context, double time) {
    return WithChart(context, [&](const Chart& chart) { return chart.TimeToTick(time); });
}

double brevant_calc_convert_tick_to_time_by_tempo(const API::Context* context, int32_t tempoId, double tickReal) {
    // The given tempo is applied even to ticks outside its own span.
    return WithTempo(context, tempoId, [&](const API::Tempo& tempo) { return TimeAt(tempo, tickReal); });
}

double brevant_calc_convert_time_to_tick_by_tempo(const API::Context* context, int32_t tempoId, double time) {
    return WithTempo(context, tempoId, [&](const API::Tempo& tempo) { return TickAt(tempo, time); });
}

double brevant_calc_time_to_tick_by_bpm(double time, int32_t ticksPerBeat, double beatsPerMinute) {
    // 2 seconds at 384 ticks per beat and 120 beats per minute are 2 * 384 * 120 / 60 = 1536
    // ticks.
    return time * ticksPerBeat * beatsPerMinute / 60;
}

double brevant_calc_tick_to_time_by_bpm(double tickReal, int32_t ticksPerBeat, double beatsPerMinute) {
    return Ratio(tickReal * 60, ticksPerBeat * beatsPerMinute);
}

double brevant_calc_tick_to_progress(double tickReal, double tickStart, double tickDuration) {
    // Tick 150 in a span from 100 lasting 200 gives 0.25. Positions outside are held at 0 or 1,
    // and an empty span gives 0.
    return std::clamp(Ratio(tickReal - tickStart, tickDuration), 0.0, 1.0);
}

double brevant_calc_time_to_progress(double time, double timeStart, double timeDuration) {
    // The ratio has no unit, so seconds can take the place of ticks.
    return brevant_calc_tick_to_progress(time, timeStart, timeDuration);
}

double brevant_calc_beat_count(double tickReal, int32_t ticksPerBeat) {
    return Ratio(tickReal, ticksPerBeat);
}

double brevant_calc_measure_count(double tickReal, int32_t ticksPerBeat) {
    return brevant_calc_measure_count_by_beat(brevant_calc_beat_count(tickReal, ticksPerBeat));
}

double brevant_calc_measure_count_by_beat(double beatCount) {
    // A measure has a fixed four beats, so 1536 ticks at 384 per beat make 4 beats and 1 measure.
    return beatCount / BeatsPerMeasure;
}

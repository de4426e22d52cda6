/*
 * Keeps a player's record in step with the clock. While playing, Update adds the time elapsed
 * since an anchor, scaled by speed, to the anchor's time, and MoveTo derives the other position
 * fields. Seek and changes of state or speed set a new anchor, so earlier spans are not counted
 * again.
 */
#include "native/brevant/chart_clock.h"

#include <algorithm>
#include <cmath>

#include "native/brevant/brevant.h"

namespace Brevant::Library {
namespace {

uint64_t Now() {
    return brevant_query(API::QUERY_MICROSECONDS);
}

double Fraction(double value) {
    // Floor keeps negative positions rising within the unit: -0.25 gives 0.75.
    return value - std::floor(value);
}

}  // namespace

// Only a reference to the chart is kept, so the chart must outlive the clock.
ChartClock::ChartClock(const Chart& chart, double tick) : chart_(chart) {
    record_.context = &chart.Record();
    record_.speed = 1;
    Seek(tick);
}

void ChartClock::Seek(double tick) {
    MoveTo(tick, chart_.TickToTime(tick));
    Anchor(Now());
}

void ChartClock::SetState(uint32_t state) {
    // Setting the same state again leaves the anchor alone.
    if (std::exchange(record_.state, state) != state) Anchor(Now());
}

void ChartClock::SetSpeed(double speed) {
    // Time already played must be counted at the old speed before the new one applies.
    Update();
    record_.speed = speed;
    Anchor(record_.microseconds);
}

void ChartClock::Update() {
    // Never steps back, so the unsigned interval cannot wrap.
    const uint64_t now = std::max(Now(), record_.microseconds);
    record_.intervalPrev = now - record_.microseconds;
    record_.microseconds = now;
    if (record_.state != API::player::STATE_PLAYING || record_.intervalPrev == 0) return;

    // Half a second, 500000 microseconds, at speed 2 advances the chart by 1 second.
    const double time = anchorTime_ + static_cast<double>(now - anchorMicroseconds_) / 1e6 * record_.speed;
    MoveTo(chart_.TimeToTick(time), time);
}

void ChartClock::MoveTo(double tick, double time) {
    using Limits = std::numeric_limits<int32_t>;
    const API::Header& header = chart_.Record().header;

    record_.tempo = &chart_.TempoAtTick(tick);
    // Converting a double outside the int32 range is undefined, hence the clamp.
    record_.tick = static_cast<int32_t>(std::clamp<double>(tick, Limits::min(), Limits::max()));
    record_.tickReal = tick;
    record_.time = time;
    record_.progress = brevant_calc_time_to_progress(time, 0, header.timeLength);

    record_.beat = tick / header.ticksPerBeat;
    record_.beat01 = Fraction(record_.beat);
    record_.measure = record_.beat / BeatsPerMeasure;
    record_.measure01 = Fraction(record_.measure);
    // At 384 ticks per beat, tick 2000 lies 80 ticks into its beat and 464 into its measure.
    record_.ticksInBeat = record_.beat01 * header.ticksPerBeat;
    record_.beatsInMeasure = record_.measure01 * BeatsPerMeasure;
    record_.ticksInMeasure = record_.beatsInMeasure * header.ticksPerBeat;
}

void ChartClock::Anchor(uint64_t now) {
    record_.microseconds = anchorMicroseconds_ = now;
    anchorTime_ = record_.time;
}

}  // namespace Brevant::Library

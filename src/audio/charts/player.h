#pragma once

#include "audio/charts/context.h"

namespace Brevant {

/// The clock of a play. Commands return the library's code; readings come straight from the native record, and throw
/// once the player or its context is disposed.
class Player
    : public HandleWrapper<Player, API::Player, brevant_player_verify, brevant_player_close, brevant_player_close_all> {
public:
    enum class State : uint32_t { Stopped, Playing, Paused };

    /// A stopped player at the tick.
    static Result<Player> Create(const Engine::Shared<Context>& context, double tickReal = 0);
    /// Without an open `context`, the player's own is looked up.
    static Engine::Shared<Player> ToObject(const API::Player* nativeHandle,
                                           const Engine::Shared<Context>& context = {});
    /// Empties and counts the wrappers of a context's players. Closing the context ends the native ones.
    static int32_t RemoveWithContext(const Context& context);

    /// Forgets the handle and the context, and closes nothing.
    void Reset();

    /// Starts or resumes.
    int32_t Play() { return API::player::play(UnsafeHandle()); }
    int32_t Pause() { return API::player::pause(UnsafeHandle()); }
    int32_t Stop() { return API::player::stop(UnsafeHandle()); }
    /// Advances a playing player by the real time that has passed.
    int32_t Update() { return API::player::update(UnsafeHandle()); }

    State GetState() const { return static_cast<State>(Record().state); }
    bool Playing() const { return GetState() == State::Playing; }
    bool Paused() const { return GetState() == State::Paused; }
    bool Stopped() const { return !Playing() && !Paused(); }
    bool Ended() const { return Tick() >= context_->TickLength(); }

    const Engine::Shared<Context>& GetContext() const { return context_; }
    const void* NativeTempo() const { return Record().tempo; }
    const API::Tempo* UnsafeTempo() const { return Record().tempo; }
    int32_t Tick() const { return Record().tick; }
    double TickReal() const { return Record().tickReal; }
    double Time() const { return Record().time; }
    double Progress() const { return Record().progress; }
    uint64_t Microseconds() const { return Record().microseconds; }
    double Beat() const { return Record().beat; }
    double Beat01() const { return Record().beat01; }
    double Measure() const { return Record().measure; }
    double Measure01() const { return Record().measure01; }
    double TickInBeat() const { return Record().ticksInBeat; }
    double BeatInMeasure() const { return Record().beatsInMeasure; }
    double TickInMeasure() const { return Record().ticksInMeasure; }
    double Speed() const { return Record().speed; }

    /// A seek keeps the state, and reads back at once.
    int32_t SetTick(double tickReal) { return API::player::seek(UnsafeHandle(), tickReal); }
    int32_t SetTickReal(double tickReal) { return SetTick(tickReal); }
    /// These two stay within the chart.
    int32_t SetTime(double seconds);
    int32_t SetProgress(double fraction);

    int32_t SetSpeed(double speed) { return API::player::set_speed(UnsafeHandle(), speed); }
    double IncreaseBpm(double baseBpm, double deltaBpm);
    double DecreaseBpm(double baseBpm, double deltaBpm);
    double TotalBpm() const { return API::player::get_total_bpm(UnsafeHandle()); }

private:
    Player(const API::Player* nativeHandle, Engine::Shared<Context> context);
    const API::Player& Record() const;

    Engine::Shared<Context> context_;
};

}  // namespace Brevant

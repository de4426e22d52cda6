/*
 * Opens clocks over charts and drives them by handle. Commands share one helper that locks the
 * library, finds the clock and reports an unknown handle as ERROR_INVALID. Results are not
 * returned by the commands: callers read them from the player record that the handle points to.
 */
#include <cmath>

#include "native/brevant/library.h"

using namespace Brevant;
using namespace Brevant::Library;
using namespace Brevant::API::player;

namespace {

template <class Command>
int32_t WithPlayer(const API::Player* handle, Command command) {
    const Locked library;
    ChartClock* clock = library->players.Find(handle);
    if (!clock) return brevant_error_raise(API::CATEGORY_PLAYER, API::ERROR_INVALID);
    command(*clock);
    return API::OK;
}

}  // namespace

API::Result brevant_player_open(const API::Context* context, double tickReal) {
    const Locked library;
    const Chart* chart = library->charts.Find(context);
    if (!chart) return Refuse(API::CATEGORY_PLAYER, API::ERROR_ARGUMENT_1);
    if (!std::isfinite(tickReal)) return Refuse(API::CATEGORY_PLAYER, API::ERROR_ARGUMENT_2);
    return library->players.Add(std::make_unique<ChartClock>(*chart, tickReal));
}

void brevant_player_close(const API::Player* player) {
    Locked()->players.Close(player);
}

void brevant_player_close_all() {
    Locked()->players.CloseAll();
}

void brevant_player_close_all_by_context(const API::Context* context) {
    // The context is only compared, never read, so this also works for a pointer that is no longer
    // open.
    Locked()->players.CloseIf([context](const API::Player& player) { return player.context == context; });
}

bool brevant_player_verify(const API::Player* player) {
    return Locked()->players.Find(player) != nullptr;
}

int32_t brevant_player_seek(const API::Player* player, double tickReal) {
    // Checked before the handle, so a bad number is reported even for an unknown player.
    if (!std::isfinite(tickReal)) return brevant_error_raise(API::CATEGORY_PLAYER, API::ERROR_ARGUMENT_2);
    return WithPlayer(player, [tickReal](ChartClock& clock) { clock.Seek(tickReal); });
}

int32_t brevant_player_play(const API::Player* player) {
    return WithPlayer(player, [](ChartClock& clock) { clock.SetState(STATE_PLAYING); });
}

int32_t brevant_player_stop(const API::Player* player) {
    return WithPlayer(player, [](ChartClock& clock) { clock.SetState(STATE_STOPPED); });
}

int32_t brevant_player_pause(const API::Player* player) {
    return WithPlayer(player, [](ChartClock& clock) { clock.SetState(STATE_PAUSED); });
}

int32_t brevant_player_update(const API::Player* player) {
    return WithPlayer(player, [](ChartClock& clock) { clock.Update(); });
}

int32_t brevant_player_set_speed(const API::Player* player, double speed) {
    if (!std::isfinite(speed) || speed <= 0) return brevant_error_raise(API::CATEGORY_PLAYER, API::ERROR_ARGUMENT_2);
    return WithPlayer(player, [speed](ChartClock& clock) { clock.SetSpeed(speed); });
}

// The change is a share of the base: 6 on a base of 120 adds 0.05 to the speed. A sum of zero or
// less is refused by the speed call, and the unchanged speed comes back. The outer lock keeps the
// player open between the lookup and the last read.
double brevant_player_increase_bpm(const API::Player* player, double baseBpm, double deltaBpm) {
    const Locked library;
    if (!library->players.Find(player)) return 0;
    if (baseBpm > 0) brevant_player_set_speed(player, player->speed + deltaBpm / baseBpm);
    return player->speed;
}

double brevant_player_decrease_bpm(const API::Player* player, double baseBpm, double deltaBpm) {
    return brevant_player_increase_bpm(player, baseBpm, -deltaBpm);
}

double brevant_player_get_total_bpm(const API::Player* player) {
    const Locked library;
    // A tempo of 150 at speed 1.5 gives 225; an unknown handle gives 0.
    return library->players.Find(player) ? player->tempo->beatsPerMinute * player->speed : 0;
}

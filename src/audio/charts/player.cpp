/*
 * Pairs a native player with a shared reference to its context, which supplies the conversion from
 * seconds to the ticks that the library seeks by. A seek by fraction goes through the seek by
 * time, and that one through the seek by tick.
 */
#include "audio/charts/player.h"

#include <algorithm>

namespace Brevant {

Player::Player(const API::Player* nativeHandle, Engine::Shared<Context> context)
    : HandleWrapper(nativeHandle), context_(std::move(context)) {}

Result<Player> Player::Create(const Engine::Shared<Context>& context, double tickReal) {
    return Adopt(API::player::open(Context::HandleOf(context), tickReal), API::CATEGORY_PLAYER, context);
}

Engine::Shared<Player> Player::ToObject(const API::Player* nativeHandle, const Engine::Shared<Context>& context) {
    return FindOrAdd(nativeHandle, [&] {
        // A context that is missing or no longer open gives way to the one named in the native
        // record; if that yields none either, the factory returns null.
        const auto owner = Context::HandleOf(context) ? context : Context::ToObject(nativeHandle->context);
        return owner ? new Player(nativeHandle, owner) : nullptr;
    });
}

// Matches on the identity of the context wrapper, not on its native handle.
int32_t Player::RemoveWithContext(const Context& context) {
    return RemoveIf([&](const Player& player) { return player.context_.get() == &context; });
}

void Player::Reset() {
    HandleWrapper::Reset();
    context_.reset();
}

int32_t Player::SetTime(double seconds) {
    if (!context_) return SetTick(0);  // Refused by the library, like any command to an emptied player.
    return SetTick(context_->TimeToTick(std::clamp(seconds, 0.0, context_->TimeLength())));
}

int32_t Player::SetProgress(double fraction) {
    // In a chart of 200 seconds, 0.25 seeks to second 50, and 1.5 is cut to 1 and seeks to second
    // 200.
    return SetTime(context_ ? std::clamp(fraction, 0.0, 1.0) * context_->TimeLength() : 0);
}

double Player::IncreaseBpm(double baseBpm, double deltaBpm) {
    return API::player::increase_bpm(UnsafeHandle(), baseBpm, deltaBpm);
}

double Player::DecreaseBpm(double baseBpm, double deltaBpm) {
    return API::player::decrease_bpm(UnsafeHandle(), baseBpm, deltaBpm);
}

const API::Player& Player::Record() const {
    if (!UnsafeHandle()) Engine::ThrowNull("Brevant::Player");
    return *UnsafeHandle();
}

}  // namespace Brevant

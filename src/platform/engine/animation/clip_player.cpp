/*
 * Keeps one state per named clip and moves the playing one on each frame. Play stops the state
 * that was playing before it starts another, so a player has at most one playing state. A static
 * function, hooked once into the world's Animate phase, walks a list shared by the players.
 * Enabling puts a player on that list, and the end of a pass drops it once it is gone or inactive;
 * listed_ mirrors that membership.
 */
#include "platform/engine/animation/clip_player.h"

#include "platform/engine/scene/time.h"
#include "platform/engine/scene/world.h"
#include "platform/runtime/log.h"

namespace Engine {
namespace {

/// Every player that is enabled, or was until this frame.
std::vector<Ref<ClipPlayer>>& Listed() {
    static std::vector<Ref<ClipPlayer>> players;
    return players;
}

}  // namespace

Clip& ClipPlayer::Add(std::string name) {
    // Lookups go by name and stop at the first match, so a second clip of that name would be out
    // of reach.
    if (State(name)) throw ArgumentError("There is already a clip named " + name);

    const auto clip = MakeShared<Clip>(std::move(name));
    if (states_.empty()) defaultClip_ = clip;
    states_.push_back(MakeShared<ClipState>(clip));
    return *clip;
}

Shared<ClipState> ClipPlayer::State(std::string_view name) const {
    const auto found = std::ranges::find(states_, name, &ClipState::Name);
    return found != states_.end() ? *found : nullptr;
}

Shared<ClipState> ClipPlayer::DefaultState() const {
    return defaultClip_ ? State(defaultClip_->Name()) : nullptr;
}

Shared<Clip> ClipPlayer::GetClip(std::string_view name) const {
    const auto state = State(name);
    return state ? state->GetClip() : nullptr;
}

Shared<ClipState> ClipPlayer::Playing() const {
    const auto found = std::ranges::find_if(states_, &ClipState::IsPlaying);
    return found != states_.end() ? *found : nullptr;
}

bool ClipPlayer::Play() {
    return defaultClip_ && Play(defaultClip_->Name());
}

bool ClipPlayer::Play(std::string_view name) {
    const auto state = State(name);
    if (!state) return false;

    // Stop also rewinds, so it must spare the requested state, which goes on from its own time.
    if (const auto other = Playing(); other && other != state) other->Stop();
    state->Play();
    return true;
}

bool ClipPlayer::Restart(std::string_view name) {
    if (!Play(name)) return false;
    Rewind();
    Sample();
    return true;
}

void ClipPlayer::Stop() {
    for (const auto& state : states_) state->Stop();
}

void ClipPlayer::Rewind() {
    for (const auto& state : states_) state->SetTime(0);
}

void ClipPlayer::Sample() {
    if (const auto state = IsPlaying() ? Playing() : DefaultState()) state->Apply();
}

bool ClipPlayer::IsPlaying() const {
    return Playing() != nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    const auto state = State(name);
    return state && state->IsPlaying();
}

void ClipPlayer::WhenEnabled() {
    auto& animate = World::On(World::Phase::Animate);
    if (!animate.Contains(&AdvanceAll)) animate.Add(&AdvanceAll);
    if (!std::exchange(listed_, true)) Listed().push_back(this);

    if (playsAutomatically_ && !IsPlaying() && Play()) Sample();
}

void ClipPlayer::WhenDisabled() {
    // IsEnabled still holds when it was the node that went inactive; a component switched off by
    // itself keeps its clip and time.
    if (IsEnabled()) Stop();
}

void ClipPlayer::AdvanceAll() {
    auto& players = Listed();

    // By index: a mark may enable further players, which start with the next frame.
    for (size_t i = 0, count = players.size(); i < count; ++i) {
        if (!players[i] || !players[i]->IsActiveAndEnabled()) continue;
        // The shared pointer keeps the state alive should a mark destroy its player.
        if (const auto state = players[i]->Playing()) Log::Guard([&] { state->Advance(Time::Delta()); });
    }

    std::erase_if(players, [](const Ref<ClipPlayer>& player) {
        // The flag is cleared together with the entry, so that WhenEnabled can list the player
        // again without ever listing it twice.
        if (player) player->listed_ = player->IsActiveAndEnabled();
        return !player || !player->listed_;
    });
}

}  // namespace Engine

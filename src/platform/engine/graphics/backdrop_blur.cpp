/*
 * Lists the enabled effects in order, so that disabling the last makes the one enabled before it
 * current again.
 */
#include "platform/engine/graphics/backdrop_blur.h"

#include <vector>

namespace Engine {
namespace {

constinit std::vector<BackdropBlur*> enabledEffects;

}  // namespace

Ref<BackdropBlur> BackdropBlur::Current() {
    return enabledEffects.empty() ? nullptr : enabledEffects.back();
}

void BackdropBlur::WhenEnabled() {
    enabledEffects.push_back(this);
}

void BackdropBlur::WhenDisabled() {
    std::erase(enabledEffects, this);
}

std::optional<BlurSettings> BlurredBackdrop::Settings() const {
    // A chosen effect counts even while it is off, so switching it off does not fall back on the
    // current one.
    const Ref<BackdropBlur> followed = effect ? effect : BackdropBlur::Current();
    if (!followed) return BlurSettings{};
    if (!followed->IsActiveAndEnabled()) return std::nullopt;
    return followed->settings;
}

}  // namespace Engine

#pragma once

#include <cstdint>

#include "foundation/events/broadcast_tunnel.h"

namespace Program::View {

/// Where each overlay announces, under its own SCREEN_LOCK id, that it begins (true) or ends (false) blocking the
/// screen.
using ScreenLockChannel = Ext::Event::BroadcastTunnel<int32_t, bool>;

}  // namespace Program::View

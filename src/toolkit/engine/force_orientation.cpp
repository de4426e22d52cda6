/*
 * Looks the present screen orientation up in a fixed table of preferences and turns to the first
 * entry of its row that may be used.
 */
#include "toolkit/engine/force_orientation.h"

#include <algorithm>
#include <array>

#include "platform/services/device.h"

namespace Ext::Quelt3D::ForceOrientation {

namespace Device = Engine::Device;

namespace {

using enum Device::Orientation;
using Preference = std::array<Device::Orientation, 4>;

/// Each row begins with the orientation that it is for.
constexpr std::array<Preference, 4> PREFERENCES{{
    {Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight},
    {PortraitUpsideDown, Portrait, LandscapeLeft, LandscapeRight},
    {LandscapeLeft, LandscapeRight, Portrait, PortraitUpsideDown},
    {LandscapeRight, LandscapeLeft, Portrait, PortraitUpsideDown},
}};

}  // namespace

void Update() {
    const Device::Orientation current = Device::GetOrientation();
    const auto row = std::ranges::find(PREFERENCES, current, [](const Preference& order) { return order.front(); });
    // An orientation without a row of its own leaves the screen as it is.
    if (row == PREFERENCES.end()) return;

    // The present orientation leads its row, so it wins whenever it is allowed, and then nothing
    // is set.
    const auto allowed = std::ranges::find_if(*row, Device::MayRotateTo);
    if (allowed != row->end() && *allowed != current) Device::SetOrientation(*allowed);
}

}  // namespace Ext::Quelt3D::ForceOrientation

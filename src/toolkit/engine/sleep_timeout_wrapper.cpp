/*
 * Delays the return from a screen kept awake to the system's sleep setting. A request stores a
 * flag and its start time, and the per-frame update completes it. Asking for a wakeful screen
 * again clears the flag, so the old request never fires.
 */
#include "toolkit/engine/sleep_timeout_wrapper.h"

#include "platform/engine/scene/time.h"
#include "platform/services/device.h"

namespace Ext::Quelt3D::SleepTimeoutWrapper {

namespace Device = Engine::Device;

namespace {

constexpr float RETURN_SECONDS = 15;

bool activate = false;
// Holds the moment of the request, not a duration.
float delay = 0;

}  // namespace

void SetNeverSleep() {
    Device::SetSleepTimeout(Device::SleepTimeout::Never);
    activate = false;
}

void SetSystemSetting() {
    // Without a wakeful screen there is nothing to return from.
    if (activate || Device::GetSleepTimeout() != Device::SleepTimeout::Never) return;

    activate = true;
    delay = Engine::Time::RealNow();
}

void UpdateSystemSetting() {
    // A request made at 100 still waits at 115 and completes on the first update after that.
    if (!activate || Engine::Time::RealNow() - delay <= RETURN_SECONDS) return;

    activate = false;
    Device::SetSleepTimeout(Device::SleepTimeout::SystemSetting);
}

bool Active() {
    return activate;
}

void SetActive(bool value) {
    activate = value;
}

float Delay() {
    return delay;
}

void SetDelay(float value) {
    delay = value;
}

}  // namespace Ext::Quelt3D::SleepTimeoutWrapper

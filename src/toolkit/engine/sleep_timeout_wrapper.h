#pragma once

/// Keeps the screen awake on request, and lets it sleep again only after a delay, so that a short visit to a menu
/// between two plays does not dim it.
namespace Ext::Quelt3D::SleepTimeoutWrapper {

/// Also cancels a pending return.
void SetNeverSleep();
/// Asks for the system's setting to return. A second request keeps the time of the first.
void SetSystemSetting();
/// Call every frame: completes a return that was asked for more than 15 real seconds ago.
void UpdateSystemSetting();

/// Whether a return is pending.
bool Active();
void SetActive(bool value);
/// The real time since start-up at which it was asked for, in seconds.
float Delay();
void SetDelay(float value);

}  // namespace Ext::Quelt3D::SleepTimeoutWrapper

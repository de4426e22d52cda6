#pragma once

#include <string_view>

#include "platform/services/device.h"

namespace AndroidRotationLockUtil {

/// Whether the system's auto-rotate switch is on.
inline bool AllowAutorotation() {
    return Engine::Device::IsAutoRotateSwitchOn();
}

}  // namespace AndroidRotationLockUtil

/// Keeps files out of a device's backup. This platform has none, so nothing is excluded and the answer is false.
namespace IOSExcludeBackup {

inline bool SetDocument() {
    return false;
}

inline bool SetPath(std::string_view) {
    return false;
}

}  // namespace IOSExcludeBackup

namespace QueltNativeWin {

/// Prepares a platform's native window; this one needs nothing.
inline void Setup() {}

}  // namespace QueltNativeWin

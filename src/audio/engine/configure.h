#pragma once

#include <cstdint>
#include <string_view>

/// Gives the audio engine the application package, which on the desktop is the folder of built-in files.
namespace Vrin::Quelt::Configure {

/// Call before mounting. Failures are logged; the activity's name only appears in that log.
void OpenJni(std::string_view activityClassPath = {});
/// Call after unmounting.
void CloseJni();

/// A phone's low-latency device if the list has one, else 0; -1 when the list cannot be read.
int32_t GetRecommandedDeviceIndex();

}  // namespace Vrin::Quelt::Configure

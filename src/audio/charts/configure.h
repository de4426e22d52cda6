#pragma once

#include <string_view>

#include "native/brevant/brevant.h"

/// Gives the chart library the application package, which on the desktop is the folder of built-in files.
namespace Brevant::Quelt::Configure {

namespace AndroidAssetStream {
inline constexpr auto& manager_open_from_java = brevant_stream_aasset_manager_open_from_java;
inline constexpr auto& manager_close = brevant_stream_aasset_manager_close;
}  // namespace AndroidAssetStream

/// Call before Helper::Open. Failures are logged; the activity's name only appears in that log.
void OpenJni(std::string_view activityClassPath = {});
/// Call after Helper::Close.
void CloseJni();

}  // namespace Brevant::Quelt::Configure

/*
 * Opens and closes the native library's access to Android assets, and recommends an output device
 * by its name. Error codes from opening and exceptions from the device search are logged, so
 * callers don't have to handle them.
 */
#include "audio/engine/configure.h"

#include <algorithm>

#include "audio/engine/log.h"
#include "platform/engine/scene/resources.h"

namespace Vrin::Quelt::Configure {

using Log = VrinAudio::Log;

void OpenJni(std::string_view activityClassPath) {
    Log::Guard("VRIN:CONFIG:OPENJNI_EXCEPT:{0}", [&] {
        const std::string folder = Engine::Resources::Folder();
        const int32_t ret = vrin_aasset_openFromNative(folder.c_str(), nullptr);
        // The class path plays no part in opening; it just appears in the error line.
        if (ret >= 0) return;
        Log::Print(LogType::Error,
                   "VRIN:CONFIG.OPENJNI_ERROR:RET:{0}, ASSETMANAGERJOBJ:{1}, ASSETMANAGER:{2}, CONTEXT:{3}, "
                   "ACTIVITY:{4}, QUELTPLAYER_CLASS:{5}",
                   ret, folder, folder, nullptr, nullptr, activityClassPath);
    });
}

void CloseJni() {
    Log::Guard("VRIN:CONFIG:CLOSEJNI_EXCEPT:{0}", vrin_aasset_closeFromNative);
}

int32_t GetRecommandedDeviceIndex() {
    try {
        int32_t defaultIdx = 0;
        const auto names = VrinAudio::GetDeviceList(defaultIdx);
        // The order here decides, not the order of the devices: with "Android Legacy" at 1 and
        // "OpenSL" at 2, the result is 2.
        for (const std::string_view preferred : {"OpenSL", "Android Legacy"}) {
            const auto found = std::ranges::find(names, preferred);
            if (found != names.end()) return static_cast<int32_t>(found - names.begin());
        }
        // Falls back to the first index, not to the default that the device list reported; -1 is
        // kept for an exception.
        return 0;
    } catch (const std::exception& exception) {
        Log::Print(LogType::Error, "VRIN:CONFIG:GET_RECOMMANDED_DEVICE_INDEX_EXCEPT:{0}", exception);
        return -1;
    }
}

}  // namespace Vrin::Quelt::Configure

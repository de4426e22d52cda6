/*
 * Passes the folder of built-in files to the library's asset manager and releases the manager
 * again. Standard exceptions end here as log entries, so a caller gets no sign of failure.
 */
#include "audio/charts/configure.h"

#include "platform/engine/scene/resources.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"

namespace Brevant::Quelt::Configure {

using Engine::Format;

void OpenJni(std::string_view activityClassPath) {
    try {
        const std::string folder = Engine::Resources::Folder();
        const int32_t code = AndroidAssetStream::manager_open_from_java(folder.c_str());
        // Zero and positive codes both count as success; only a negative one is logged.
        if (code >= 0) return;
        // The folder fills both asset manager fields, and the two null pointers fill CONTEXT and
        // ACTIVITY.
        Engine::Log::Info(
            Format("BREVANT:CONFIG.OPENJNI_ERROR:RET:{0}, ASSETMANAGERJOBJ:{1}, ASSETMANAGER:{2}, CONTEXT:{3}, "
                   "ACTIVITY:{4}, QUELTPLAYER_CLASS:{5}",
                   code, folder, folder, nullptr, nullptr, activityClassPath));
    } catch (const std::exception& exception) {
        Engine::Log::Error(Format("BREVANT:CONFIG:OPENJNI_EXCEPT:{0}", exception));
    }
}

void CloseJni() {
    try {
        AndroidAssetStream::manager_close();
    } catch (const std::exception& exception) {
        Engine::Log::Error(Format("BREVANT:CONFIG:CLOSEJNI_EXCEPT:{0}", exception));
    }
}

}  // namespace Brevant::Quelt::Configure

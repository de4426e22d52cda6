#include "foundation/system/build_config.h"

#include "platform/engine/scene/resources.h"
#include "platform/runtime/json.h"

namespace Ext::Build {

BuildConfig BuildConfig::Load() {
    const std::optional<std::string> text = Engine::Resources::LoadText("Data/build");
    return text ? Engine::ParseJson<BuildConfig>(*text) : BuildConfig();
}

void BuildConfig::JsonFields(Engine::JsonTable& table) {
    table("buildNumber", buildNumber)("versionBuiltIn", versionBuiltIn)("versionApi", versionApi);
    table("manifestBaseUrl", manifestBaseUrl)("channel", channel)("channelString", channelString);
    table.Alias("cipherKey", cipherKey);
}

}  // namespace Ext::Build

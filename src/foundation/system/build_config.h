#pragma once

#include <string>

namespace Engine {
class JsonTable;
}

namespace Ext::Build {

/// The settings that a build ships with.
struct BuildConfig {
    int buildNumber = 0;
    int versionBuiltIn = 1;
    int versionApi = 1;
    std::string manifestBaseUrl;
    int channel = 0;
    std::string channelString = "0";
    std::string cipherKey;  ///< Of the request cipher. Read, but never written, so that no log shows it.

    /// From the built-in text "Data/build"; the defaults without it. Throws when it is malformed.
    static BuildConfig Load();

    void JsonFields(Engine::JsonTable& table);
};

}  // namespace Ext::Build

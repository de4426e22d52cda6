#pragma once

#include <string>
#include <string_view>

#include "core/singleton/singleton.h"
#include "foundation/system/build_config.h"
#include "platform/runtime/delegate.h"

namespace Program::Core {

/// The build's settings and the application's version. Changes last until the settings are next loaded.
class Versions : public InternalSingleton<Versions> {
public:
    class _Singleton;
    static Engine::Shared<ISingleton> NewSingleton();

    struct Hooks {
        /// Amends the settings after every load, as with the address of a server that is only known at run time.
        Engine::Delegate<void(Ext::Build::BuildConfig&)> amendConfig;
        /// Tells the CDN cache which content version is built in.
        Engine::Delegate<void(int)> setBuiltInVersion;
    };
    static Hooks& GetHooks();

    /// "major.minor.patch"
    static const std::string& Version();

    static int Build();
    static void SetBuild(int number);
    static int BuiltIn();
    static void SetBuiltIn(int version);
    static int Api();
    static void SetApi(int version);

    /// 0 common, 1 app store, 2 Google Play.
    static int Channel();
    static void SetChannel(int channel);
    static const std::string& ChannelString();
    static void SetChannelString(std::string channel);

    static const std::string& ManifestBaseUrl();
    static void SetManifestBaseUrl(std::string url);
    static bool IsEmptyManifest();
    static void ClearManifestUrl();

    static void Load();
    static Ext::Build::BuildConfig& Config();
    /// The settings as indented JSON.
    static std::string ToString();

    /// 1 when `r` is the newer, -1 when `l` is, else 0; by the first three parts, a missing one being 0. Throws on a
    /// part that is no number. Works while the service is closed.
    static int CompareVersion(std::string_view l, std::string_view r);
};

}  // namespace Program::Core

/*
 * Serves the build settings and the application's version through static calls on one singleton.
 * The settings are read when the singleton opens, or by the first Config() that finds none, and
 * pass through the amendConfig hook on each load. Getters and setters all work on that one copy in
 * memory, so a reload discards what the setters changed.
 */
#include "core/versions/versions.h"

#include <array>
#include <optional>

#include "platform/runtime/json.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/utf8.h"
#include "platform/services/device.h"

using namespace Engine;
using Ext::Build::BuildConfig;

namespace Program::Core {

namespace {

std::array<int, 3> VersionParts(std::string_view version) {
    const std::vector<std::string> texts = Utf8::Split(version, ".");

    std::array<int, 3> parts{};
    for (size_t i = 0; i < parts.size() && i < texts.size(); ++i) parts[i] = ParseNumber<int>(texts[i]);
    return parts;
}

}  // namespace

class Versions::_Singleton : public ISingleton {
public:
    std::optional<BuildConfig> config;
    std::string versionStr = Device::AppVersion();

    void OpenSingleton() override {
        // Loading comes first so that the hook is told the built-in version as amendConfig left
        // it.
        Load();
        GetHooks().setBuiltInVersion(BuiltIn());
    }

    // The next Config() call finds no settings and loads them anew.
    void CloseSingleton() override { config.reset(); }
};

Shared<ISingleton> Versions::NewSingleton() {
    return MakeShared<_Singleton>();
}

Versions::Hooks& Versions::GetHooks() {
    static Hooks hooks;
    return hooks;
}

const std::string& Versions::Version() {
    return Singleton().versionStr;
}

int Versions::Build() {
    return Config().buildNumber;
}

void Versions::SetBuild(int number) {
    Config().buildNumber = number;
}

int Versions::BuiltIn() {
    return Config().versionBuiltIn;
}

void Versions::SetBuiltIn(int version) {
    Config().versionBuiltIn = version;
}

int Versions::Api() {
    return Config().versionApi;
}

void Versions::SetApi(int version) {
    Config().versionApi = version;
}

int Versions::Channel() {
    return Config().channel;
}

void Versions::SetChannel(int channel) {
    Config().channel = channel;
}

const std::string& Versions::ChannelString() {
    return Config().channelString;
}

void Versions::SetChannelString(std::string channel) {
    Config().channelString = std::move(channel);
}

const std::string& Versions::ManifestBaseUrl() {
    return Config().manifestBaseUrl;
}

void Versions::SetManifestBaseUrl(std::string url) {
    Config().manifestBaseUrl = std::move(url);
}

bool Versions::IsEmptyManifest() {
    return ManifestBaseUrl().empty();
}

void Versions::ClearManifestUrl() {
    SetManifestBaseUrl({});
}

void Versions::Load() {
    // Replaces the settings in place, which ends the strings that ChannelString() and
    // ManifestBaseUrl() returned by reference before. They are in place before the hook runs, so a
    // hook that calls Config() does not start another load.
    BuildConfig& config = Singleton().config.emplace(BuildConfig::Load());
    GetHooks().amendConfig(config);
}

BuildConfig& Versions::Config() {
    if (!Singleton().config) Load();
    return *Singleton().config;
}

std::string Versions::ToString() {
    return ToJsonText(Config(), JsonLayout::Indented, {.onError = [](const std::exception&) {}});
}

int Versions::CompareVersion(std::string_view l, std::string_view r) {
    const auto left = VersionParts(l);
    const auto right = VersionParts(r);
    if (left == right) return 0;
    // Parts compare as numbers from the left: "1.2.0" against "1.10.0" gives 1, since 2 is below
    // 10.
    return left < right ? 1 : -1;
}

}  // namespace Program::Core

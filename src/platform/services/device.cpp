/*
 * Answers the game's questions about its device from the environment, system files and system
 * calls, while the orientation and sleep settings live in one process-wide record that starts from
 * its defaults in each run. The device id outlives the run, in a file in the state folder. Of the
 * settings, only the sleep timeout reaches the system, through SDL.
 */
#include "platform/services/device.h"

#include <cstdlib>
#include <random>
#include <set>

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/engine/scene/world.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/runtime/utf8.h"

namespace Engine {

std::string RandomHex(int bytes) {
    std::random_device source;
    std::string text;
    // The mask keeps one byte of each draw and the padding its leading zero: 10 becomes "0a", so
    // the text is exactly twice `bytes` long.
    for (int i = 0; i < bytes; ++i) text += fmt::format("{:02x}", source() & 0xff);
    return text;
}

namespace Device {
namespace {

struct Settings {
    SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
    Orientation orientation = Orientation::LandscapeLeft;
    std::set<Orientation> allowed = {Orientation::LandscapeLeft, Orientation::LandscapeRight};
    bool autoRotateSwitch = true;
};

Settings& Current() {
    static Settings settings;
    return settings;
}

/// The parts of a locale such as "pt_BR.UTF-8": {"pt", "BR"}.
std::vector<std::string> LocaleParts() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, so the next one is tried.
        if (!value || !value[0]) continue;

        // Cuts off the encoding and the modifier: "de_DE.UTF-8" leaves "de_DE", and "C.UTF-8"
        // leaves "C".
        const std::string_view name = std::string_view(value).substr(0, std::strcspn(value, ".@"));
        // The first variable that is set decides: LC_ALL=C gives "en" even when LANG names another
        // language.
        if (name == "C" || name == "POSIX") break;
        return Utf8::Split(name, "_");
    }
    return {"en"};
}

}  // namespace

std::string Language() {
    return Utf8::ToLower(LocaleParts().front());
}

std::string Region() {
    const auto parts = LocaleParts();
    // The fallback {"en"} has one part, so it gives no region.
    return parts.size() > 1 ? Utf8::ToUpper(parts[1]) : "";
}

std::string Id() {
    const std::string path = Folders::State() + "/device-id";
    // An empty file counts as no id and is replaced by a new one.
    if (const auto id = ReadWholeFile(path); id && !id->empty()) return *id;

    const std::string id = RandomHex(16);
    ReplaceWholeFile(path, id);
    return id;
}

std::string Model() {
    const std::string name(Utf8::Trim(ReadWholeFile("/sys/class/dmi/id/product_name").value_or("")));
    return name.empty() ? "Desktop" : name;
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;

    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        reachable |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    // The list belongs to the caller once getifaddrs has succeeded.
    freeifaddrs(interfaces);
    return reachable;
}

SleepTimeout GetSleepTimeout() {
    return Current().sleepTimeout;
}

void SetSleepTimeout(SleepTimeout timeout) {
    Current().sleepTimeout = timeout;
    // Any value but Never, SystemSetting included, lets the screen saver run again.
    if (timeout == SleepTimeout::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

Orientation GetOrientation() {
    return Current().orientation;
}

void SetOrientation(Orientation orientation) {
    Current().orientation = orientation;
}

bool MayRotateTo(Orientation orientation) {
    return Current().allowed.contains(orientation);
}

void SetMayRotateTo(Orientation orientation, bool allowed) {
    if (allowed)
        Current().allowed.insert(orientation);
    else
        Current().allowed.erase(orientation);
}

bool IsAutoRotateSwitchOn() {
    return Current().autoRotateSwitch;
}

void SetAutoRotateSwitch(bool on) {
    Current().autoRotateSwitch = on;
}

std::string AppVersion() {
    return VELMARTO_VERSION;
}

std::string AppIdentifier() {
    return "game.velmarto";
}

void Quit() {
    World::RequestQuit();
}

}  // namespace Device
}  // namespace Engine

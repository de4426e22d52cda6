#include "platform/services/simulated/records.h"

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"
#include "platform/services/device.h"

namespace Engine::Simulated::Records {
namespace {

std::string Path() {
    return Folders::State() + "/simulated-services.json";
}

}  // namespace

std::string Read(std::string_view key) {
    return KeyValues::Load(Path()).Get(key, std::string());
}

void Write(std::string_view key, const std::string& value) {
    KeyValues records = KeyValues::Load(Path());
    if (value.empty())
        records.Delete(key);
    else
        records.Set(key, value);
    records.Save(Path());
}

std::string UserId(const std::string& service) {
    const std::string key = service + ".user";
    if (Read(key).empty()) Write(key, service + "-" + RandomHex(12));
    return Read(key);
}

}  // namespace Engine::Simulated::Records

/*
 * Keeps all records in one file of keys and values, which each call loads afresh, so a read sees
 * what any service wrote before it.
 */
#include "platform/services/simulated/records.h"

#include <unistd.h>

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"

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
    // For the system's user 1000, "apple" gives "apple-1000".
    return service + "-" + std::to_string(getuid());
}

}  // namespace Engine::Simulated::Records

#include "platform/engine/storage/preferences.h"

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"

namespace Engine::Preferences {
namespace {

struct Loaded {
    std::string folder;
    KeyValues values, saved;
    std::error_code saveError;

    std::string Path() const { return folder + "/preferences.json"; }
    void Read() {
        values = saved = KeyValues::Load(Path());
        saveError.clear();
    }
};

Loaded& Current() {
    static Loaded loaded;
    if (loaded.folder != Folders::State()) {
        loaded.folder = Folders::State();
        loaded.Read();
    }
    return loaded;
}

}  // namespace

bool Has(std::string_view key) {
    return Current().values.Has(key);
}

int GetInt(std::string_view key, int fallback) {
    return Current().values.Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Current().values.Get(key, fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Current().values.Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Current().values.Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Current().values.Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Current().values.Set(key, std::string(value));
}

void Delete(std::string_view key) {
    Current().values.Delete(key);
}

void DeleteAll() {
    Current().values = {};
}

bool Save() {
    Loaded& loaded = Current();
    if (loaded.values == loaded.saved) {
        loaded.saveError.clear();
        return true;
    }
    if (!loaded.values.Save(loaded.Path(), &loaded.saveError)) return false;
    loaded.saved = loaded.values;
    return true;
}

std::error_code SaveError() {
    return Current().saveError;
}

void Reload() {
    Current().Read();
}

}  // namespace Engine::Preferences

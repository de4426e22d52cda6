#include "platform/engine/storage/preferences.h"

#include "platform/engine/scene/world.h"
#include "platform/engine/storage/background_save.h"
#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"

namespace Engine::Preferences {
namespace {

BackgroundSave& Writer() {
    static BackgroundSave writer;
    return writer;
}

struct Loaded {
    std::string folder;
    KeyValues values;
    KeyValues saved;   ///< What the file holds, as far as the writes that have finished tell.
    KeyValues handed;  ///< What the file will hold once the writes under way have finished.
    bool changed = false;
    KeyValues::Found found = KeyValues::Found::Nothing;
    std::error_code saveError;

    std::string Path() const { return folder + "/preferences.json"; }

    /// A write still under way must not land on the file after it was read.
    void Read() {
        Writer().Wait();
        Writer().TakeFinished();
        values = saved = handed = KeyValues::Load(Path(), &found);
        changed = false;
        saveError.clear();
    }

    void TakeFinishedWrite() {
        auto outcome = Writer().TakeFinished();
        if (!outcome) return;
        saveError = outcome->error;
        if (!outcome->error) saved = std::move(outcome->values);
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

/// At the end of a frame: all that changed in it goes to the disk in one write, off the main thread.
void SaveChanges() {
    Loaded& loaded = Current();
    loaded.TakeFinishedWrite();
    if (!std::exchange(loaded.changed, false) || loaded.values == loaded.handed) return;
    loaded.handed = loaded.values;
    Writer().Start(loaded.Path(), loaded.values);
}

KeyValues& Change() {
    Loaded& loaded = Current();
    loaded.changed = true;
    Listeners<>& frameEnd = World::On(World::Phase::Draw);
    if (!frameEnd.Contains(&SaveChanges)) frameEnd.Add(&SaveChanges);
    return loaded.values;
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
    Change().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Change().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Change().Set(key, std::string(value));
}

void Delete(std::string_view key) {
    Change().Delete(key);
}

void DeleteAll() {
    Change() = {};
}

bool Save() {
    Loaded& loaded = Current();
    Writer().Wait();
    loaded.TakeFinishedWrite();
    loaded.changed = false;
    if (loaded.values == loaded.saved) {
        loaded.saveError.clear();
        return true;
    }
    loaded.handed = loaded.values;
    if (!loaded.values.Save(loaded.Path(), &loaded.saveError)) return false;
    loaded.saved = loaded.values;
    return true;
}

std::error_code SaveError() {
    Loaded& loaded = Current();
    loaded.TakeFinishedWrite();
    return loaded.saveError;
}

bool WereReset() {
    return Current().found == KeyValues::Found::Damaged;
}

bool WereMissing() {
    return Current().found == KeyValues::Found::Nothing;
}

void Reload() {
    Current().Read();
}

}  // namespace Engine::Preferences

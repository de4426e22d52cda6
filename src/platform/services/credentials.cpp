#include "platform/services/credentials.h"

#include "platform/engine/storage/folders.h"
#include "platform/engine/storage/key_values.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/runtime/log.h"
#include "platform/services/keyring.h"

namespace Engine::Credentials {
namespace {

enum class Place { File, Keyring, UnreadKeyring };

struct Loaded {
    std::string folder;
    Place place = Place::File;
    KeyValues values, saved;
    bool damaged = false;
    std::error_code commitError;

    std::string FilePath() const { return folder + "/credentials.json"; }
    std::string GoodCopyPath() const { return FilePath() + ".good"; }
    /// Exists once the folder's credentials are in the keyring, and holds the name of their item.
    std::string MarkPath() const { return folder + "/" + std::string(Folders::KEYRING_MARK); }
    std::string ItemName() const { return ReadWholeFile(MarkPath()).value_or(folder); }

    /// The last good copy alone says so too: the file's load puts it back in the file's place.
    bool UsesFile() const {
        return !std::filesystem::exists(MarkPath()) &&
               (std::filesystem::exists(FilePath()) || std::filesystem::exists(GoodCopyPath()));
    }

    void Read();
    KeyValues ParseItem(const std::string& secret);
    bool Write();
};

void Loaded::Read() {
    const bool choseKeyring = std::filesystem::exists(MarkPath());
    const auto secret = UsesFile() ? std::nullopt : Keyring::Read(ItemName());

    damaged = false;
    commitError.clear();
    if (secret) {
        place = Place::Keyring;
        values = choseKeyring ? ParseItem(*secret) : KeyValues();
    } else if (choseKeyring) {
        Log::Warning("The keyring that holds the saved sign-ins cannot be reached; none is read or saved in this run");
        place = Place::UnreadKeyring;
        values = {};
    } else {
        place = Place::File;
        KeyValues::Found found = KeyValues::Found::Nothing;
        values = KeyValues::Load(FilePath(), &found);
        damaged = found == KeyValues::Found::Damaged;
    }
    saved = values;
}

/// A damaged item is kept beside the one that the next commit writes.
KeyValues Loaded::ParseItem(const std::string& secret) {
    if (auto values = KeyValues::Parse(secret)) return *values;

    damaged = true;
    if (secret.empty()) {
        Log::Warning("The saved sign-ins are missing from the keyring");
        return {};
    }
    Log::Warning("The saved sign-ins in the keyring cannot be read; they are kept aside");
    try {
        Keyring::Write(ItemName() + ".damaged", secret);
    } catch (const std::exception& error) {
        // Not kept aside, so never written over in this run.
        Log::Warning(error.what());
        place = Place::UnreadKeyring;
    }
    return {};
}

bool Loaded::Write() try {
    commitError.clear();
    if (place == Place::File || UsesFile()) return values.Save(FilePath(), &commitError);
    // What could not be read is never written over: it may be a guest's only way back into the account.
    if (place == Place::UnreadKeyring) return false;

    Keyring::Write(ItemName(), values.Serialize());
    ReplaceWholeFile(MarkPath(), ItemName());
    return true;
} catch (const std::exception& error) {
    Log::Warning(error.what());
    // A keyring that has never taken this folder's credentials is as good as none.
    if (!std::filesystem::exists(MarkPath())) return values.Save(FilePath(), &commitError);

    const auto* system = dynamic_cast<const std::system_error*>(&error);
    commitError = system ? system->code() : std::make_error_code(std::errc::io_error);
    return false;
}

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

std::string GetString(std::string_view key, std::string_view fallback) {
    return Current().values.Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Current().values.Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Current().values.Set(key, std::string(value));
}

void Delete(std::string_view key) {
    Current().values.Delete(key);
}

bool Commit() {
    Loaded& loaded = Current();
    if (loaded.values == loaded.saved) {
        loaded.commitError.clear();
        return true;
    }
    if (!loaded.Write()) return false;
    loaded.saved = loaded.values;
    loaded.damaged = false;
    return true;
}

std::error_code CommitError() {
    return Current().commitError;
}

void Reload() {
    Current().Read();
}

bool IsDamaged() {
    return Current().damaged;
}

bool IsKeyringUnreachable() {
    return Current().place == Place::UnreadKeyring;
}

}  // namespace Engine::Credentials

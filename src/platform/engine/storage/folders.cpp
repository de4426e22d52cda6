#include "platform/engine/storage/folders.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "platform/engine/scene/resources.h"
#include "platform/engine/storage/key_values.h"
#include "platform/engine/storage/whole_file.h"
#include "platform/runtime/log.h"

namespace Engine::Folders {
namespace {

namespace fs = std::filesystem;

struct Layout {
    std::string documents, temporary, state;
};

Layout& Chosen() {
    static Layout layout;
    return layout;
}

fs::path XdgFolder(const char* variable, const char* belowHome) {
    if (const char* value = std::getenv(variable); value && value[0] == '/') return fs::path(value) / "velmarto";
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) throw std::runtime_error("HOME is not set; name a folder with --data-dir");
    return fs::path(home) / belowHome / "velmarto";
}

std::string MakeWritable(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw NotWritable(folder, error.message());
    return fs::canonical(folder);
}

struct ScratchFolder {
    ScratchFolder() {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a folder like " + path);
    }

    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    std::string path = fs::temp_directory_path() / "velmarto-XXXXXX";
};

const Layout& Current() {
    if (Chosen().state.empty()) {
        static const ScratchFolder scratch;
        Open(scratch.path);
    }
    return Chosen();
}

bool IsOwnFile(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.symlink_status(error).type() == fs::file_type::regular;
}

bool IsStagedSave(const std::string& name) {
    return name.size() > STAGED_SUFFIX.size() && name.ends_with(STAGED_SUFFIX);
}

/// mkstemp's letters follow the infix.
bool IsStagedDownload(const std::string& name) {
    constexpr size_t LETTERS = 6;
    const size_t infix = name.rfind(DOWNLOAD_STAGE_INFIX);
    if (infix == std::string::npos || infix == 0) return false;
    const std::string_view letters = std::string_view(name).substr(infix + DOWNLOAD_STAGE_INFIX.size());
    return letters.size() == LETTERS &&
           std::ranges::all_of(letters, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

/// A staged save of preferences, credentials or the keyring's mark that reads whole. One cut off at its rename is: a
/// kill there leaves it written and synced, and it may hold what the server answered, such as a new guest's only
/// sign-in.
bool IsWhole(const fs::path& staged) {
    const std::string target = staged.stem().string();
    const auto bytes = ReadWholeFile(staged);
    if (!bytes) return false;
    // The mark is only ever written with the name of its item, which a commit reads from the mark itself or, for the
    // first, takes from the folder. A mark cut short names another item, whose credentials a start would never find.
    if (target == KEYRING_MARK) return *bytes == ReadWholeFile(staged.parent_path() / target).value_or(State());
    return (target.ends_with(".json") || target.ends_with(".json.good")) && KeyValues::Parse(*bytes);
}

/// The staged save takes the place of a file that is missing or older: the rename that it was waiting for.
bool Adopt(const fs::path& staged) {
    fs::path target = staged;
    target.replace_extension();
    std::error_code error;
    const auto stagedTime = fs::last_write_time(staged, error);
    const bool older = !fs::exists(target, error) || fs::last_write_time(target, error) < stagedTime;
    if (error || !older || !IsWhole(staged)) return false;

    fs::rename(staged, target, error);
    if (error) return false;
    Log::Warning("Adopted " + staged.string() + ", whole but left by a write that was cut off at its rename");
    return true;
}

void Remove(const fs::path& file) {
    std::error_code error;
    if (fs::remove(file, error))
        Log::Info("Removed " + file.string() + ", left by a write that did not finish");
    else if (error)
        Log::Warning("cannot remove " + file.string() + ": " + error.message());
}

}  // namespace

void Open(const std::optional<fs::path>& dataFolder) {
    const fs::path data = dataFolder ? *dataFolder : XdgFolder("XDG_DATA_HOME", ".local/share");
    const fs::path cache = dataFolder ? *dataFolder : XdgFolder("XDG_CACHE_HOME", ".cache");

    Layout layout{MakeWritable(data / "documents"), MakeWritable(cache / "temporary"), MakeWritable(data / "state")};
    fs::permissions(layout.state, fs::perms::owner_all);
    Chosen() = std::move(layout);
}

std::string Documents() {
    return Current().documents;
}

std::string Temporary() {
    return Current().temporary;
}

const std::string& State() {
    return Current().state;
}

void SweepLeftovers(std::span<const std::string> ownedElsewhere) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(State(), error)) {
        const std::string name = entry.path().filename();
        if (IsOwnFile(entry) && IsStagedSave(name) && std::ranges::find(ownedElsewhere, name) == ownedElsewhere.end() &&
            !Adopt(entry.path()))
            Remove(entry.path());
    }
    for (const std::string& folder : {Documents(), Temporary()}) {
        auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (IsOwnFile(*entry) && IsStagedDownload(entry->path().filename())) Remove(entry->path());
        }
    }
}

std::string Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string BuiltIn() {
    return Resources::Folder();
}

}  // namespace Engine::Folders

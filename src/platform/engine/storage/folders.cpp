#include "platform/engine/storage/folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "platform/engine/scene/resources.h"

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
    if (error) throw std::runtime_error("cannot write to " + folder.string() + ": " + error.message());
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

std::string Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string BuiltIn() {
    return Resources::Folder();
}

}  // namespace Engine::Folders

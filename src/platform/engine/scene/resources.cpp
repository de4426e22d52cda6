/*
 * Reads built-in text files from a folder that can be set, and keeps a process-wide map from path
 * to prefab.
 */
#include "platform/engine/scene/resources.h"

#include <fstream>
#include <iterator>
#include <map>

#include "platform/runtime/heap.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

fs::path& TheFolder() {
    static fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "builtin";
    return folder;
}

std::map<std::string, Shared<Prefab>, std::less<>>& Prefabs() {
    static auto& prefabs = *new std::map<std::string, Shared<Prefab>, std::less<>>;
    return prefabs;
}

}  // namespace

const fs::path& Folder() {
    return TheFolder();
}

void SetFolder(fs::path folder) {
    TheFolder() = std::move(folder);
}

std::optional<std::string> LoadText(std::string_view path) {
    // The bare path is tried first, so "Data/build" can fall through to "Data/build.json" and then
    // "Data/build.txt". A file that cannot be opened also passes to the next form.
    for (const char* extension : {"", ".json", ".txt"}) {
        const fs::path file = Folder() / (std::string(path) + extension);
        std::error_code error;
        if (!fs::is_regular_file(file, error)) continue;
        if (std::ifstream stream{file, std::ios::binary})
            return std::string(std::istreambuf_iterator<char>(stream), {});
    }
    return std::nullopt;
}

void RegisterPrefab(std::string path, Recipe recipe) {
    // "Prefab/Popup/InputPopup" gives the name "InputPopup", taken before the path is moved into
    // the map. Registering a path again replaces its prefab.
    Shared<Prefab> prefab = MakePrefab(fs::path(path).filename().string(), std::move(recipe));
    Prefabs().insert_or_assign(std::move(path), std::move(prefab));
}

Shared<Prefab> LoadPrefab(std::string_view path) {
    const auto found = Prefabs().find(path);
    return found == Prefabs().end() ? nullptr : found->second;
}

void ForgetPrefabs() {
    Prefabs().clear();
}

void ReleaseUnused() {
    // Listeners run first, so that the memory they free can be among the pages returned.
    OnReleaseUnused()();
    ReturnFreePages();
}

Listeners<>& OnReleaseUnused() {
    static auto& listeners = *new Listeners<>;
    return listeners;
}

}  // namespace Engine::Resources

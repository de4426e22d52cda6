/*
 * Turns a path type and a name into a file name, and finds the folder a path belongs to. The
 * constructor brings the folders into one form, with forward slashes and a closing separator, and
 * Find and ToFilename rely on it: one compares prefixes, the other simply joins the parts. Folder
 * wraps the same logic for plain lists of paths.
 */
#include "audio/players/base_paths.h"

#include <algorithm>

#include "platform/runtime/error.h"

namespace Vrin::Wrapper {
namespace {

std::string WithForwardSlashes(std::string_view path) {
    std::string result(path);
    std::ranges::replace(result, '\\', '/');
    return result;
}

std::optional<std::vector<BasePaths::Element>> AsFolders(const std::optional<std::vector<std::string>>& paths) {
    if (!paths) return std::nullopt;

    std::vector<BasePaths::Element> elements;
    // The BasePaths constructor accepts ':' as an ending, so the slash has to be added here:
    // "disk:" becomes "disk:/".
    for (const std::string& path : *paths) elements.push_back({path.ends_with(':') ? path + '/' : path});
    return elements;
}

}  // namespace

BasePaths::BasePaths(std::optional<std::vector<Element>> elements) {
    if (!elements) throw Engine::ArgumentError("FOLDER:PATHS_IS_NULL");

    elems_ = std::move(*elements);
    for (Element& element : elems_) {
        element.path = WithForwardSlashes(element.path);
        // The closing separator keeps Find from taking "bgm2/a" for a file in "bgm".
        if (!element.path.ends_with('/') && !element.path.ends_with(':')) element.path += '/';
    }
}

int32_t BasePaths::Find(std::string_view path) const {
    const std::string wanted = WithForwardSlashes(path);
    const auto found =
        std::ranges::find_if(elems_, [&](const Element& element) { return wanted.starts_with(element.path); });
    return found != elems_.end() ? static_cast<int32_t>(found - elems_.begin()) : -1;
}

std::string BasePaths::GetFilenameWithoutDirectory(std::string_view filename) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, so the whole name is
    // returned.
    return std::string(filename.substr(filename.find_last_of("/\\") + 1));
}

std::string BasePaths::ToFilename(int32_t pathType, std::string_view name, std::string_view ext) const {
    const Element& element = elems_.at(pathType);
    if (ext.empty()) ext = element.ext;

    std::string filename;
    filename.reserve(element.path.size() + name.size() + ext.size());
    filename.append(element.path).append(name).append(ext);
    return filename;
}

Folder::Folder(const std::optional<std::vector<std::string>>& paths) : paths_(AsFolders(paths)) {}

std::string Folder::GetFileName(std::string_view filePath) {
    return BasePaths::GetFilenameWithoutDirectory(filePath);
}

}  // namespace Vrin::Wrapper

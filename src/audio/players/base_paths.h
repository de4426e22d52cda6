#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vrin::Wrapper {

/// The folders in which sounds are looked for. A path type is an index into them.
class BasePaths {
public:
    struct Element {
        std::string path;
        std::string ext;  ///< Appended to names that are given none.
    };

    /// Stores each path with forward slashes, ending in '/' or ':'. Throws when there is no list at all.
    explicit BasePaths(std::optional<std::vector<Element>> elements);

    const std::vector<Element>& Elements() const { return elems_; }

    /// The first folder that `path` starts with, or -1.
    int32_t Find(std::string_view path) const;
    static std::string GetFilenameWithoutDirectory(std::string_view filename);
    /// Throws for a path type without a folder.
    std::string ToFilename(int32_t pathType, std::string_view name, std::string_view ext = {}) const;

    void Dispose() { elems_.clear(); }

private:
    std::vector<Element> elems_;
};

/// Base paths without extensions, each ending in '/'.
class Folder {
public:
    /// Throws when there is no list at all.
    explicit Folder(const std::optional<std::vector<std::string>>& paths);

    int32_t Find(std::string_view filePath) const { return paths_.Find(filePath); }
    static std::string GetFileName(std::string_view filePath);
    std::string GetPath(int32_t pathType, std::string_view name) const { return paths_.ToFilename(pathType, name); }

    void Dispose() { paths_.Dispose(); }

private:
    BasePaths paths_;
};

}  // namespace Vrin::Wrapper
